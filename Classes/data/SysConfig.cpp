#include "data/SysConfig.h"

#include "core/net/NetworkManager.h"
#include "data/NameTable.h"
#include "data/Table.h"
#include "engine/shell/Runtime.h"

namespace kx {
namespace {

using Reader = void (*)(const Json::Value& value);

template <auto& Setting>
void plain(const Json::Value& value) {
    JsonUtil::assign(Setting, value);
}

template <float& Setting>
void percentage(const Json::Value& value) {
    Setting = JsonUtil::asFloat(value) / 100;
}

void readMainServer(const Json::Value& value) {
    SysConfig::pubServer = JsonUtil::asString(value);
    // A pack that names no public server uses the one the game was told to ask for the resource list, which is a
    // public server itself; so one option moves the whole game to another server.
    const std::string& base = SysConfig::pubServer.empty() ? Runtime::options().resourceUrl : SysConfig::pubServer;
    NetworkManager::getInstance().setBaseUrl(ServerGroup::Public, base);
}

void readFirstAreaSkill(const Json::Value& value) {
    constexpr size_t kProfessions = 3;
    SysConfig::firstAreaSkill.clear();
    for (const Json::Value& cards : JsonUtil::elements(value)) {
        if (SysConfig::firstAreaSkill.size() == kProfessions) break;
        SysConfig::firstAreaSkill.push_back(JsonUtil::asStringArray(cards));
    }
}

void readTotalSignRewards(const Json::Value& value) {
    for (const int days : JsonUtil::asIntArray(JsonUtil::element(value, 0))) SysConfig::totalSignDays.push_back(days);
    for (const std::string& item : JsonUtil::asStringArray(JsonUtil::element(value, 1))) {
        SysConfig::totalSignRewards.push_back(item);
    }
}

constexpr Named<Reader> kSettings[] = {
    {"mainServer", readMainServer},
    {"firstAreaSkill", readFirstAreaSkill},
    {"totalSignRewards", readTotalSignRewards},
    {"potionLife", percentage<SysConfig::potionLife>},
    {"potionEnergy", percentage<SysConfig::potionEnergy>},
    {"gravity", plain<SysConfig::gravity>},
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
Json::Value SysConfig::firstAreaProperty;

void SysConfig::initialize() {
    totalSignDays.clear();
    totalSignRewards.clear();
    for (const Json::Value& row : readRows("desc/configuration.json")) {
        const std::optional<Reader> read = codeOf(kSettings, JsonUtil::getStringValue(row, "key"));
        const Json::Value* value = JsonUtil::find(row, "value");
        if (read && value) (*read)(*value);
    }
}

}  // namespace kx
