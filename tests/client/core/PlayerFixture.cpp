/*
 * Sets up a small game world and feeds the client replies as if a server had sent them. The
 * constructor fixes the time zone and clock, writes the table files, lets the libraries read them,
 * and then adds rows straight to the tables that have no file here. Logins and syncs go through
 * NetworkManager without a request, and Heard turns the notifications that follow into short
 * strings for a test to compare.
 */
#include "tests/client/core/PlayerFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "data/CardTables.h"
#include "data/EquipTables.h"
#include "data/ItemTables.h"
#include "data/LevelTables.h"
#include "data/RewardTables.h"
#include "data/TaskTables.h"
#include "data/TextManager.h"
#include "engine/base/WallClock.h"

namespace kx {
namespace {

// These must be written before the libraries initialize, as that is when they are read.
constexpr std::pair<const char*, const char*> kFiles[] = {
    {"desc/level.json", R"({"data": [{"level": 1, "expirence": 0}, {"level": 2, "expirence": 100},
        {"level": 3, "expirence": 250}, {"level": 20, "expirence": 9000}]})"},
    {"desc/equipExp.json", R"({"data": [{"id": 1, "exp_1": 0, "exp_2": 0}, {"id": 2, "exp_1": 100, "exp_2": 100},
        {"id": 3, "exp_1": 250, "exp_2": 250}]})"},
    {"desc/cardExp.json",
     R"({"data": [{"id": 1, "exp_1_1": 0}, {"id": 2, "exp_1_1": 100}, {"id": 3, "exp_1_1": 250}]})"},
    {"desc/text_cn.xml", R"(<root><array><month>January;;February;;March</month>
        <week>Sunday;;Monday;;Tuesday</week><shortWeek>Sun;;Mon;;Tue</shortWeek></array></root>)"},
    {"pics/UI/UILoading.json", R"({"children": [{"panel": "wheel"}],
        "actions": {"Animation0": {"loop": true, "tracks": {"wheel": [{"t": 0, "rotate": 0}, {"t": 1, "rotate": 360}]}}}})"},
};

// The type_identity_t keeps the id out of template deduction: Key comes from the table alone, and
// a literal such as "Mdust" then converts to it.
template <class Key, class Row>
Row& addRow(OrderedMap<Key, Row>& table, const std::type_identity_t<Key>& id) {
    Row& row = table.set(id, {});
    row.id = id;
    return row;
}

void addItem(const char* id, const char* type, int color = 1) {
    ItemDesc& item = addRow(ItemLib::descs, id);
    item.type = type;
    item.color = color;
}

// A piece needs two rows under one id, one among the items and one among the equipment. The limit
// of 3 is the last level in equipExp.json.
EquipDesc& addPiece(const char* id, int position, int color, int type = 1) {
    addItem(id, "equip", color);
    EquipDesc& piece = addRow(EquipLib::descs, id);
    piece.position = position;
    piece.type = type;
    piece.levelLimit = 3;
    return piece;
}

void addStone(const char* id, int position, int level) {
    addItem(id, "magicStone");
    MagicStoneDescribe& stone = addRow(MagicStoneDeslib::descs, id);
    stone.position = position;
    stone.level = level;
}

// Unlike a piece, a card gets no row among the items. Its defaults suit any profession and stop at
// level 2, one below the last level in cardExp.json.
CardDescribe& addCard(const char* id, int type, int color, int settingType) {
    CardDescribe& card = addRow(CardLib::descs, id);
    card.type = type;
    card.color = color;
    card.settingType = settingType;
    card.profession = CardDescribe::kAnyProfession;
    card.levelLimit = 2;
    return card;
}

// The digit at the end of a piece's id is its color: Esword1 has color 1 and Eboots2 has color 2.
// Only Esword1 has an evolution, which needs two Mdust and leads to Esword4.
void fillBagTables() {
    EquipDesc& sword = addPiece("Esword1", 1, 1);
    sword.quality2 = 1;
    // Lower than the 3 that addPiece gives, so this piece reaches its limit at 100 experience
    // while the table goes on to 250.
    sword.levelLimit = 2;
    sword.evolutionNeed = {{"Mdust", 2}};
    sword.strengthEquip = {"Esword4"};
    addPiece("Esword4", 1, 4);
    addPiece("Esword5", 1, 5);
    addPiece("Eboots2", 3, 2);
    addPiece("Efeed2", 0, 2, EquipDesc::kFeedType);
    addPiece("Efeed5", 1, 5, EquipDesc::kFeedType);
    addItem("Mdust", "material");
    addItem("Mshard", "fragment");
    addRow(FragmentDescLib::descs, "Mshard").num = 3;
    addStone("Mstone", 2, 2);
    addStone("Mstray", 99, 1);
}

// Card ids end in their color as well. Cslash1 needs one Mdust to become Cslash3, the one card
// here that is bound to a profession.
void fillCardTables() {
    CardDescribe& slash = addCard("Cslash1", CardType::Fight, 1, 1);
    slash.quality2 = 1;
    slash.evolutionNeed = {{"Mdust", 1}};
    slash.strengthCard = {"Cslash3"};
    addCard("Cslash3", CardType::Fight, 3, 1).profession = 2;
    addCard("Crage2", CardType::Rage, 2, 2);
    addCard("Cassist1", CardType::Assist, 1, 3);
    addCard("Cfeed3", CardType::Feed, 3, 0);
    addCard("Cfeed5", CardType::Feed, 5, 0);
}

void fillQuestsAndActivities() {
    // Only the rows of the fixture: a test before it may have loaded the sample pack.
    TaskDescribeLib::taskDescs.clear();
    ActivityLib::descs.clear();
    DayRewardLib::descs.clear();
    DayRewardLib::idVect.clear();
    // Tasks 1 to 9 get type 2, and 10 to 12 get type 1.
    for (int id = 1; id <= 12; ++id) addRow(TaskDescribeLib::taskDescs, id).type = id <= 9 ? 2 : 1;
    // Relies on the loop above having added row 10, since the result of find is used unchecked.
    TaskDescribeLib::taskDescs.find(10)->targetId = "skillLayer";
    // The negative rank makes order by rank the reverse of order by id: 99 has the lowest rank,
    // -99, and 1 the highest.
    for (const int id : {1, 2, 3, 5, 6, 99}) addRow(ActivityLib::descs, id).rank = -id;
    ActivityLib::descs.find(99)->vipList0 = {3, 7};
    ActivityLib::descs.find(99)->vipList1 = {1, 2};
}

}  // namespace

// Each observer keeps its own copy of the name, because the list's strings do not outlive the
// constructor, and a pointer to this object, which must therefore stay where it is.
Heard::Heard(std::initializer_list<const char*> names) {
    for (const std::string name : names) {
        observers_.add(name, [this, name](const Payload& payload) {
            std::string detail = payload.text();
            // A reply is looked for first and replaces whatever text the payload gave.
            if (const auto* reply = payload.as<ResponseData>()) {
                detail = fmt::format("{} {}", reply->ret, JsonUtil::write(reply->data));
                // Takes off the last character of the written JSON, so that an entry ends with the
                // value itself, as in "name:2000 {}".
                detail.pop_back();
            } else if (detail.empty() && !payload.isNothing()) {
                // Reached by a payload that holds something but has no text; one that holds
                // nothing is recorded by its name alone.
                detail = std::to_string(payload.number());
            }
            posts_.push_back(detail.empty() ? name : name + ':' + detail);
        });
    }
}

PlayerFixture::PlayerFixture() {
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new TZ before any local time is worked out.
    tzset();
    // The clock is set in milliseconds. 1709636400 * 1000 does not fit in a 32-bit int, hence the
    // 64-bit factor.
    WallClock::set(kNow * int64_t{1000});

    for (const auto& [name, text] : kFiles) files_.write(name, text);
    LevelLib::getInstance()->initialize();
    EquipLevelLibs::initialize();
    CardLevelLibs::initialize();
    TextManager::initialize();
    fillBagTables();
    fillCardTables();
    fillQuestsAndActivities();
    // Comes last, when the tables are complete.
    PlayerManager::sharedManager().initialize();
}

void PlayerFixture::logInAccount(std::string_view pid) {
    // Doubled braces are literal ones to fmt, so "12" gives {"pid": "12"}. The pid goes in
    // unescaped and must not contain quotes.
    NetworkManager::dataHandler(ResultCode::kSuccess, "LoginUser", json(fmt::format(R"({{"pid": "{}"}})", pid)));
}

// The account is logged in before its role is chosen. The argument is JSON text, put in as it is,
// so the default gives {"player": {}}.
void PlayerFixture::logIn(std::string_view player) {
    logInAccount();
    NetworkManager::dataHandler(ResultCode::kSuccess, "LoginChoose", json(fmt::format(R"({{"player": {}}})", player)));
}

bool PlayerFixture::logged(std::string_view part) const {
    return std::ranges::any_of(log.lines(), [part](const std::string& line) { return line.find(part) != line.npos; });
}

}  // namespace kx
