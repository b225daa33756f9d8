/*
 * Fills the static tables of roles, traps, NPCs and pet stages from JSON and answers lookups in
 * them. Each library's initialize must run before its getters can find a record; column lists pair
 * column names with members, and the table helpers apply them to a row. Professions and monsters
 * share one table built from two sources in a fixed order, and traps reuse the monsters' level-row
 * reader. The loading getters pass the found pointer through one helper, which skips a miss. The
 * play methods turn a combatant's stored or composed sound names into KASound calls.
 */
#include "data/RoleTables.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "data/NameTable.h"
#include "data/RoleState.h"
#include "data/Table.h"

namespace kx {
namespace {

// The highest number looked for in the attack columns, att1_snd to att4_snd; a sound for a fifth
// step would not be read unless this grows.
constexpr int kAttackSounds = 4;
constexpr int kSkillSounds = 10;

const Columns<CombatantDescribe> kCombatantColumns{
    {"roleId", &CombatantDescribe::roleId},         {"moveSpeedX", &CombatantDescribe::moveSpeedX},
    {"moveSpeedY", &CombatantDescribe::moveSpeedY}, {"maxCombo", &CombatantDescribe::maxCombo},
    {"keyName", &CombatantDescribe::keyName},       {"isExplosive", &CombatantDescribe::isExplosive},
    {"hit_snd", &CombatantDescribe::hit_snd},       {"dead_snd", &CombatantDescribe::dead_snd},
    {"injure_snd", &CombatantDescribe::injure_snd}, {"step_snd", &CombatantDescribe::step_snd}};

const Columns<CombatantDescribe::Level> kLevelColumns{{kPlainStats, &CombatantDescribe::Level::prop},
                                                      {"showLevel", &CombatantDescribe::Level::showLevel},
                                                      {"bloodNum", &CombatantDescribe::Level::bloodNum},
                                                      {"isShow", &CombatantDescribe::Level::isShow}};

// Builds the column name from kind and number, so "skill" and 3 give "skill3_snd". A column that
// is absent adds no entry, so the map may have gaps and its keys still match the step or skill
// number.
std::map<int, std::string> readNumberedSounds(const Json::Value& row, std::string_view kind, int count) {
    std::map<int, std::string> sounds;
    for (int number = 1; number <= count; ++number) {
        const Json::Value* sound = JsonUtil::find(row, fmt::format("{}{}_snd", kind, number));
        if (sound) sounds[number] = JsonUtil::asString(*sound);
    }
    return sounds;
}

void readCombatant(CombatantDescribe& desc, const Json::Value& row) {
    fillRecord(desc, kCombatantColumns, row);
    desc.attSounds = readNumberedSounds(row, "att", kAttackSounds);
    desc.skillSounds = readNumberedSounds(row, "skill", kSkillSounds);
}

/// Monsters and traps have a row for each level; the first one also gives what all levels share.
template <class Record>
void addLevelRow(OrderedMap<int, Record>& table, const Json::Value& row, const Columns<Record>& ownColumns = {}) {
    const int roleId = JsonUtil::getIntValue(row, "roleId");
    // Only the row that creates the record fills the shared and own columns. Later rows of the
    // same id add just their level, so differing sounds or speeds in them have no effect.
    Record* desc = table.find(roleId);
    if (!desc) {
        desc = &table.set(roleId, {});
        readCombatant(*desc, row);
        fillRecord(*desc, ownColumns, row);
    } else if (desc->levels.empty()) {
        // A record made below gets a level at once, so one without levels must have come from the
        // profession pass. The row is dropped whole.
        return;  // The id belongs to a profession.
    }
    // Two rows with the same id and level leave the later one in place.
    desc->levels[JsonUtil::getIntValue(row, "level")] = readRecord(kLevelColumns, row);
}

// Returns a pointer into the record's own map, or null for a level without a row; each caller
// picks its own fallback.
const CombatantDescribe::Level* findLevel(const CombatantDescribe& desc, int level) {
    const auto row = desc.levels.find(level);
    return row == desc.levels.end() ? nullptr : &row->second;
}

// Passes null through, so a getter can wrap its lookup in this without a test. Loading works on a
// const record because the tables hand out const pointers.
template <class Record>
const Record* loaded(const Record* desc, int detail, bool real, int variant = 0) {
    if (desc) desc->load(detail, real, variant);
    return desc;
}

void playEffect(const std::string& sound) {
    if (!sound.empty()) KASound::playEffectSound(sound);
}

// A number without an entry is silent, as is an entry that holds an empty name.
void playEffect(const std::map<int, std::string>& sounds, int number) {
    if (sounds.contains(number)) playEffect(sounds.at(number));
}

// Composes the sound name from the id: role 3 with the line "skill_2" plays "charactor3_skill_2".
// For ids above 99 it does nothing, so callers need no test of their own.
void speak(const CombatantDescribe& desc, std::string_view line) {
    if (desc.isPlayerRole()) KASound::playDialogueSound(fmt::format("charactor{}_{}", desc.roleId, line));
}

}  // namespace

PropertyStruct CombatantDescribe::getProp(int level) const {
    // Leaves before the lookup, so asking for a player role's stats writes nothing to the log,
    // while a missing level of a monster or trap does.
    if (isPlayerRole()) return {};
    if (const Level* row = findLevel(*this, level)) return row->prop;
    logLine("role %d has no lv.%d", roleId, level);
    return {};
}

int CombatantDescribe::getShowLevel(int level) const {
    const Level* row = findLevel(*this, level);
    return row ? row->showLevel : level;
}

int CombatantDescribe::getBloodNum(int level) const {
    const Level* row = findLevel(*this, level);
    // The fallback differs from the field's default of 0, so a result of 0 can come only from a
    // row.
    return row ? row->bloodNum : 1;
}

bool RoleDescribe::getIsShow(int level) const {
    const Level* row = findLevel(*this, level);
    // A missing row hides the role even though isShow itself defaults to true.
    return row && row->isShow;
}

void CombatantDescribe::playAttSnd(int step) const {
    playEffect(attSounds, step);
}
void CombatantDescribe::playHitSnd() const {
    playEffect(hit_snd);
}
void CombatantDescribe::playInjureSnd() const {
    playEffect(injure_snd);
}
void CombatantDescribe::playDeadSnd() const {
    playEffect(dead_snd);
}
void CombatantDescribe::playStepSnd() const {
    playEffect(step_snd);
}

// The two parts are independent: a monster skips the cry but still plays its effect, and a hero
// without an entry for the skill still speaks.
void CombatantDescribe::playSkillSnd(int skill) const {
    playSkillDialogue(skill);
    playEffect(skillSounds, skill);
}

void CombatantDescribe::playSkillDialogue(int skill) const {
    speak(*this, fmt::format("skill_{}", skill));
}
void CombatantDescribe::playStartDialogue() const {
    speak(*this, "start");
}
void CombatantDescribe::playWinDialogue() const {
    speak(*this, "win");
}
void CombatantDescribe::playLoseDialogue() const {
    speak(*this, "lose");
}
void CombatantDescribe::playComboDialogue(int step) const {
    speak(*this, fmt::format("hit{}", step));
}

void CombatantDescribe::playBossDialogue() const {
    // The key name itself is the dialogue's name here, unlike the heroes' lines, which are
    // composed from the role id.
    if (!isPlayerRole()) KASound::playDialogueSound(keyName);
}

int CombatantDescribe::getState(std::string_view name) const {
    return RoleStateUtil::getState(name);
}

decltype(RoleDescLib::roleDescs) RoleDescLib::roleDescs;

void RoleDescLib::initialize() {
    // Without this, a second run would find the old monsters and refresh only their levels,
    // leaving their speeds and sounds as they were.
    roleDescs.clear();
    forEachRow({"desc/roleDesc.json", "RoleDesc begin parse", nullptr}, [](const Json::Value& row) {
        RoleDescribe& desc = roleDescs.set(JsonUtil::getIntValue(row, "roleId"), {});
        readCombatant(desc, row);
        desc.sex = JsonUtil::getIntValue(row, "sex");
    });
    // Must follow the professions, which addLevelRow recognises by their lack of levels. Read
    // first, a monster row with a profession's id would create a record instead of being dropped.
    forEachRow({"desc/monster_roleDesc.json", nullptr, "RoleDesc init complete"},
               [](const Json::Value& row) { addLevelRow(roleDescs, row); });
}

const RoleDescribe* RoleDescLib::getRoleDesc(int roleId) {
    return findOrLog(roleDescs, roleId, "Unknown role id:%d");
}

const RoleDescribe* RoleDescLib::getRoleDescWithLoad(int roleId, int detail, bool real, int variant) {
    return loaded(getRoleDesc(roleId), detail, real, variant);
}

decltype(TrapDescLib::trapDescs) TrapDescLib::trapDescs;

// No professions enter this table, so each record starts from a level row. The three extra columns
// are shared by all levels of a trap and come from its first row.
void TrapDescLib::initialize() {
    const Columns<TrapDescribe> columns{{"damagedBlood", &TrapDescribe::damagedBlood},
                                        {"isFall", &TrapDescribe::isFall},
                                        {"isOnLand", &TrapDescribe::isOnLand}};
    trapDescs.clear();
    forEachRow({"desc/trap.json", "TrapDesc begin parse", "TrapDesc init complete"},
               [&](const Json::Value& row) { addLevelRow(trapDescs, row, columns); });
}

const TrapDescribe* TrapDescLib::getRoleDesc(int roleId) {
    return findOrLog(trapDescs, roleId, "Unknown role id:%d");
}

const TrapDescribe* TrapDescLib::getRoleDescWithLoad(int roleId, int detail, bool real) {
    return loaded(getRoleDesc(roleId), detail, real);
}

int NpcDescribe::getState(std::string_view name) const {
    return NpcStateUtil::getState(name);
}

decltype(NpcDescLib::npcDescs) NpcDescLib::npcDescs;

void NpcDescLib::initialize() {
    using Row = NpcDescribe;
    // A column may name a function instead of a member; this one turns the cell's text into an
    // NpcType.
    const auto readType = [](Row& npc, const Json::Value& cell) { npc.type = getNpcType(JsonUtil::asString(cell)); };
    const Columns<Row> columns{{"npcId", &Row::npcId}, {"keyName", &Row::keyName}, {"type", readType}};
    loadTable(npcDescs, &Row::npcId, {"desc/npcDesc.json", "NpcDesc begin parse", "NpcDesc init complete"}, columns);
}

const NpcDescribe* NpcDescLib::getNpcDesc(int npcId) {
    // Unlike the role, trap and pet lookups, a miss here returns null without a log line.
    return npcDescs.find(npcId);
}

const NpcDescribe* NpcDescLib::getNpcDescWithLoad(int npcId) {
    return loaded(getNpcDesc(npcId), kDetailFull, true);
}

NpcType NpcDescLib::getNpcType(std::string_view name) {
    static constexpr Named<NpcType> kTypes[] = {
        {"quest", NpcType::Quest}, {"pve", NpcType::Pve}, {"map", NpcType::Map}};
    // A name outside the list becomes Unknown silently.
    return codeOf(kTypes, name).value_or(NpcType::Unknown);
}

int GodDesc::getState(std::string_view name) const {
    return RoleStateUtil::getState(name);
}

decltype(GodDescLib::godDescs) GodDescLib::godDescs;

void GodDescLib::initialize() {
    using Row = GodDesc;
    const Columns<Row> columns{
        {"id", &Row::id},        {"level", &Row::level},         {"evolutionLevel", &Row::evolutionLevel},
        {"color", &Row::color},  {"keyName", &Row::keyName},     {"needFeedLevel", &Row::needFeedLevel},
        {"coin", &Row::coin},    {"materials", &Row::materials}, {"_base", &Row::baseProps},
        {"_adv", &Row::advProps}};
    // The evolution level is the table's key, so getGodDesc looks up by it and ignores the pet id.
    // The base and per-level stats stay apart in the record: with a base of 100 and 10 per level,
    // GodDesc::getProp(5) gives 150.
    loadTable(godDescs, &Row::evolutionLevel, {"desc/god.json", "GodDesc init begin", "GodDesc init complete"},
              columns);
}

const GodDesc* GodDescLib::getGodDesc(int /*petId*/, int evolutionLevel) {
    return findOrLog(godDescs, evolutionLevel, "Unknown godDesc evolutionLevel:%d");
}

const GodDesc* GodDescLib::getGodDescWithLoad(int petId, int evolutionLevel, int detail) {
    return loaded(getGodDesc(petId, evolutionLevel), detail, true);
}

}  // namespace kx
