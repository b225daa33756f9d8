/*
 * Reads key and value rows into the static settings of SysConfig. A table pairs each key with a
 * reader function, and initialize looks up the reader for a row and calls it. Most readers are
 * template instances bound to one setting, while the server address and two nested lists have
 * their own. Settings are shared by the whole program and hold their defaults until initialize has
 * run.
 */
#include "data/SysConfig.h"

#include <algorithm>
#include <iterator>

#include "core/net/NetworkManager.h"
#include "data/NameTable.h"
#include "data/Table.h"
#include "engine/shell/Runtime.h"

namespace kx {
namespace {

/// Reads the value of the row whose key is `key`. A value of the wrong type is logged, and reads as 0 or empty.
using Reader = void (*)(const Json::Value& value, std::string_view key);

// The setting is a template argument, so each one gets its own function of the same Reader
// signature and the table can hold ordinary function pointers. The setting's type decides how the
// cell is read.
template <auto& Setting>
void plain(const Json::Value& value, std::string_view key) {
    assignCell(Setting, value, key);
}

/// A value that is not above 0 would break the game, so it is logged and the setting keeps its default.
template <auto& Setting>
void positive(const Json::Value& value, std::string_view key) {
    // Tested before anything is assigned, so a rejected value never reaches the setting, not even
    // briefly.
    if (JsonUtil::asDouble(value) > 0) return plain<Setting>(value, key);
    logMisfit("positive number", key);
}

template <float& Setting>
void percentage(const Json::Value& value, std::string_view key) {
    assignCell(Setting, value, key);
    // The file's 30 becomes 0.3. The fresh value is assigned first, so a second run divides the
    // file's number again and not the earlier fraction.
    Setting /= 100;
}

void readMainServer(const Json::Value& value, std::string_view key) {
    assignCell(SysConfig::pubServer, value, key);
    // A pack that names no public server uses the one the game was told to ask for the resource list, which is a
    // public server itself; so one option moves the whole game to another server.
    const std::string& base = SysConfig::pubServer.empty() ? Runtime::options().resourceUrl : SysConfig::pubServer;
    // Runs only when the file has a mainServer row with a value, even an empty one; no other
    // reader here sets the public base URL.
    NetworkManager::getInstance().setBaseUrl(ServerGroup::Public, base);
}

void readFirstAreaSkill(const Json::Value& value, std::string_view key) {
    constexpr size_t kProfessions = 3;
    // The misfit is logged, but the function goes on and still clears the earlier cards.
    if (!value.isArray()) logMisfit("list", key);
    SysConfig::firstAreaSkill.clear();
    for (const Json::Value& cards : JsonUtil::elements(value)) {
        // Entries beyond the third are ignored.
        if (SysConfig::firstAreaSkill.size() == kProfessions) break;
        // The entry is added before its cards are read, so a malformed one leaves an empty list
        // and the professions after it keep their index.
        assignCell(SysConfig::firstAreaSkill.emplace_back(), cards, key);
    }
}

// Expects a pair of lists, days and then items: [[3, 7], ["a", "b"]] makes "a" the reward for 3
// and "b" the one for 7.
void readTotalSignRewards(const Json::Value& value, std::string_view key) {
    if (!value.isArray()) logMisfit("list", key);
    std::vector<int> days;
    std::vector<std::string> items;
    // Either list may be left out.
    if (const Json::Value& cell = JsonUtil::element(value, 0); !cell.isNull()) assignCell(days, cell, key);
    if (const Json::Value& cell = JsonUtil::element(value, 1); !cell.isNull()) assignCell(items, cell, key);
    // Appends instead of replacing, so several rows with this key add up. That is why initialize
    // empties both lists first.
    std::ranges::copy(days, std::back_inserter(SysConfig::totalSignDays));
    std::ranges::copy(items, std::back_inserter(SysConfig::totalSignRewards));
}

// A new setting needs its member and an entry here, since a key without one is skipped. Key and
// member names may differ, as with "survivalShow", which fills dropItems.
constexpr Named<Reader> kSettings[] = {
    {"mainServer", readMainServer},
    {"firstAreaSkill", readFirstAreaSkill},
    {"totalSignRewards", readTotalSignRewards},
    {"potionLife", percentage<SysConfig::potionLife>},
    {"potionEnergy", percentage<SysConfig::potionEnergy>},
    {"gravity", positive<SysConfig::gravity>},
    {"xMoveFrontV", plain<SysConfig::xMoveFrontV>},
    {"xMoveBackV", plain<SysConfig::xMoveBackV>},
    {"hitsLevel", plain<SysConfig::hitsLevel>},
    {"Rage", plain<SysConfig::Rage>},
    {"attackRage", plain<SysConfig::attackRage>},
    {"hitRage", plain<SysConfig::hitRage>},
    {"potionCD", plain<SysConfig::potionCD>},
    {"reduceHp", plain<SysConfig::reduceHp>},
    {"reduceHpX", plain<SysConfig::reduceHpX>},
    {"reduceHpY", plain<SysConfig::reduceHpY>},
    {"replyHp", plain<SysConfig::replyHp>},
    {"replyHpC", plain<SysConfig::replyHpC>},
    {"pvpWin", plain<SysConfig::pvpWin>},
    {"pvpLose", plain<SysConfig::pvpLose>},
    {"firstAreaProperty", plain<SysConfig::firstAreaProperty>},
    {"firstFallCard", plain<SysConfig::firstFallCard>},
    {"cardGrooveOpen", plain<SysConfig::cardGrooveOpen>},
    {"cardGrooveLevel", plain<SysConfig::cardGrooveLevel>},
    {"hookLevel", plain<SysConfig::hookLevel>},
    {"reviveCoinPrice", plain<SysConfig::reviveCoinPrice>},
    {"tiantiChange", plain<SysConfig::tiantiChange>},
    {"survivalShow", plain<SysConfig::dropItems>},
    {"restTime", plain<SysConfig::restTime>},
    {"buyRest", plain<SysConfig::buyRest>},
    {"cardCoinPercent", plain<SysConfig::cardCoinPercent>},
    {"popularityCDMoney", plain<SysConfig::popularityCDMoney>},
    {"friendPointOpen", plain<SysConfig::friendPointOpen>},
    {"friendPointTop", plain<SysConfig::friendPointTop>},
    {"daysQuestUpdate", plain<SysConfig::daysQuestUpdate>},
    {"daysQuestFinish", plain<SysConfig::daysQuestFinish>},
    {"luckyNumReward", plain<SysConfig::luckyNumReward>},
    {"resign", plain<SysConfig::resign>},
    {"resignMoney", plain<SysConfig::resignMoney>},
    {"payExtra", plain<SysConfig::payExtra>},
};

}  // namespace

// Members declared inline in the header have their definition and default there and need no line
// here.
const std::string SysConfig::defaulFont = "fonts/DroidSansFallback.ttf";
std::string SysConfig::pubServer;
std::string SysConfig::luckyNumReward;
std::string SysConfig::resign;
std::vector<int> SysConfig::hitsLevel;
std::vector<int> SysConfig::attackRage;
std::vector<int> SysConfig::pvpWin;
std::vector<int> SysConfig::pvpLose;
std::vector<int> SysConfig::cardGrooveOpen;
std::vector<int> SysConfig::cardGrooveLevel;
std::vector<int> SysConfig::restTime;
std::vector<int> SysConfig::totalSignDays;
std::vector<std::string> SysConfig::dropItems;
std::vector<std::string> SysConfig::firstFallCard;
std::vector<std::string> SysConfig::totalSignRewards;
std::vector<std::vector<std::string>> SysConfig::firstAreaSkill;
// Kept as raw JSON, so its structure is not checked when the settings are read.
Json::Value SysConfig::firstAreaProperty;

void SysConfig::initialize() {
    // Only the two lists that grow by appending are cleared. Any other setting keeps its previous
    // value when its row is absent.
    totalSignDays.clear();
    totalSignRewards.clear();
    forEachRow({"desc/configuration.json", nullptr, nullptr}, [](const Json::Value& row) {
        const std::string key = JsonUtil::getStringValue(row, "key");
        const std::optional<Reader> read = codeOf(kSettings, key);
        const Json::Value* value = JsonUtil::find(row, "value");
        // An unknown key, or a known one without a value, is passed over without a log line.
        if (read && value) (*read)(*value, key);
    });
}

}  // namespace kx
