/*
 * Loads the skill table from JSON, turns its type names into enums and serves skills by id.
 * SkillLib::initialize fills the table, handing cells that need more than a plain copy to reader
 * functions; the nested add-on has a column list of its own. Loading a skill at full detail runs
 * through SkillLib again for each skill it spawns, so load and getSkillDescWithLoad call each
 * other, and a flag in the record stops cycles.
 */
#include "data/SkillTables.h"

#include "core/app/KASound.h"
#include "data/NameTable.h"
#include "data/RoleState.h"
#include "data/Table.h"

namespace kx {
namespace {

// The names a skill's type column may hold. A new SkillType needs an entry here, or its name is
// logged as unknown and read as None.
constexpr Named<SkillType> kSkillTypes[] = {
    {"hurt", SkillType::Hurt},          {"desc", SkillType::Desc},
    {"quake", SkillType::Quake},        {"fly", SkillType::Fly},
    {"special_1", SkillType::Special1}, {"special_2", SkillType::Special2},
    {"special_3", SkillType::Special3}, {"special_4", SkillType::Special4},
    {"special_5", SkillType::Special5},
};
// The enum values are not consecutive, since Control1 is 100, so names are paired with values
// explicitly and not by position.
constexpr Named<HurtType> kHurtTypes[] = {
    {"normal", HurtType::Normal},
    {"strikeOut", HurtType::StrikeOut},
    {"noEffect", HurtType::NoEffect},
    {"control_1", HurtType::Control1},
};
constexpr Named<FlyType> kFlyTypes[] = {{"byFrame", FlyType::ByFrame}, {"byCycle", FlyType::ByCycle}};

void readFlyType(SkillAddOn& addOn, const Json::Value& cell) {
    // An unknown or empty name gives None without a log line, unlike the skill and hurt types.
    addOn.flyType = codeOf(kFlyTypes, JsonUtil::asString(cell)).value_or(FlyType::None);
}

const Columns<SkillAddOn> kAddOnColumns{{"offsetX", &SkillAddOn::offsetX},
                                        {"offsetY", &SkillAddOn::offsetY},
                                        {"delay", &SkillAddOn::delay},
                                        {"canFlyOut", &SkillAddOn::canFlyOut},
                                        {"offsetXArr", &SkillAddOn::offsetXArr},
                                        {"offsetYArr", &SkillAddOn::offsetYArr},
                                        {"delayArr", &SkillAddOn::delayArr},
                                        {"canFlyOutArr", &SkillAddOn::canFlyOutArr},
                                        {"bodyPercent", &SkillAddOn::bodyPercent},
                                        {"flyFrame", &SkillAddOn::flyFrame},
                                        {"flyCycle", &SkillAddOn::flyCycle},
                                        {"flySpeedX", &SkillAddOn::flySpeedX},
                                        {"flySpeedY", &SkillAddOn::flySpeedY},
                                        {"yb", &SkillAddOn::yb},
                                        {"flyType", readFlyType}};

void readAddOn(SkillDescribe& skill, const Json::Value& cell) {
    // The cell is itself an object, so it is read like a row, with its own columns.
    fillRecord(skill.skillAddOn, kAddOnColumns, cell);
}

void readType(SkillDescribe& skill, const Json::Value& cell) {
    // An empty name leaves the default None. getSkillType would return the same value for it, but
    // would also log it as unknown.
    if (const std::string name = JsonUtil::asString(cell); !name.empty()) skill.type = SkillLib::getSkillType(name);
}

void readHurtType(SkillDescribe& skill, const Json::Value& cell) {
    // Same rule as for the type: an empty name keeps Normal and stays out of the log.
    if (const std::string name = JsonUtil::asString(cell); !name.empty()) skill.hurtType = SkillLib::getHurtType(name);
}

void playIfSet(const std::string& sound) {
    if (!sound.empty()) KASound::playEffectSound(sound);
}

}  // namespace

void SkillDescribe::playBeginSnd() const {
    playIfSet(beginSnd);
}
void SkillDescribe::playFlySnd() const {
    playIfSet(flySnd);
}
void SkillDescribe::playBombSnd() const {
    playIfSet(bombSnd);
}

int SkillDescribe::getState(std::string_view name) const {
    return SkillStateUtil::getState(name);
}

void SkillDescribe::load(int detail, bool real, int /*variant*/) const {
    // Marks the skill as being loaded and returns if it already was. If skill 7 spawns 8 and 8
    // spawns 7, loading 7 loads 8, which asks for 7 again and gets straight back; without the flag
    // the calls would never end. The flag is mutable because load is const.
    if (std::exchange(isLoading_, true)) return;  // Skills may name each other.
    EntityDescribe::load(detail, real, 0);
    // At lower detail only the skill's own animations are requested.
    if (detail == kDetailFull) {
        // Each spawned skill is loaded at full detail with the same `real`, so the whole chain
        // follows. An id without a record is logged and skipped, and the rest still load.
        for (const int spawned : effectId) SkillLib::getSkillDescWithLoad(spawned, real);
    }
    // The flag covers only a load in progress, not a finished one, so a later call, perhaps with
    // another detail, goes through again.
    isLoading_ = false;
}

decltype(SkillLib::skillDescs) SkillLib::skillDescs;

void SkillLib::initialize() {
    using Row = SkillDescribe;
    const Columns<Row> columns{{"skillId", &Row::skillId},
                               {"keyName", &Row::keyName},
                               {"type", readType},
                               {"hurtType", readHurtType},
                               {"flySpeedH", &Row::flySpeedH},
                               {"flySpeedX", &Row::flySpeedX},
                               {"hitSpeedA", &Row::hitSpeedA},
                               {"hitSpeedX", &Row::hitSpeedX},
                               {"attackOnAir", &Row::attackOnAir},
                               {"attackOnAirSpeed", &Row::attackOnAirSpeed},
                               {"relativeSkill", &Row::relativeSkill},
                               {"attackFramePercent", &Row::attackFramePercent},
                               {"attackedHitRecover", &Row::attackedHitRecover},
                               {"attackerHitRecover", &Row::attackerHitRecover},
                               {"hasCreateState", &Row::hasCreateState},
                               {"hasEffectState", &Row::hasEffectState},
                               {"attackAreaY", &Row::attackAreaY},
                               {"isblack", &Row::isblack},
                               {"effectId", &Row::effectId},
                               {"skillAddOn", readAddOn},
                               {"beginSnd", &Row::beginSnd},
                               {"flySnd", &Row::flySnd},
                               {"bombSnd", &Row::bombSnd}};
    // Records are keyed by skillId, which is also the number that effectId lists refer to.
    loadTable(skillDescs, &Row::skillId, {"desc/skillDesc.json", "SkillDesc begin parse", "SkillDesc init complete"},
              columns);
}

const SkillDescribe* SkillLib::getSkillDesc(int skillId) {
    return findOrLog(skillDescs, skillId, "Unknown skill id:%d");
}

const SkillDescribe* SkillLib::getSkillDescWithLoad(int skillId, bool real) {
    const SkillDescribe* skill = getSkillDesc(skillId);
    // The detail is fixed at full, which is what makes load go on to the spawned skills.
    if (skill) skill->load(kDetailFull, real);
    return skill;
}

SkillType SkillLib::getSkillType(const std::string& name) {
    // Kept as an optional so that an unknown name can be logged before it falls back to None.
    const std::optional<SkillType> type = codeOf(kSkillTypes, name);
    if (!type) logLine("Unknown skill type %s", name.c_str());
    return type.value_or(SkillType::None);
}

HurtType SkillLib::getHurtType(const std::string& name) {
    const std::optional<HurtType> type = codeOf(kHurtTypes, name);
    if (!type) logLine("Unknown skill hurttype %s", name.c_str());
    // An unknown name acts as an ordinary hit, and getSkillMold then gives 1, as it does for
    // everything but Control1.
    return type.value_or(HurtType::Normal);
}

}  // namespace kx
