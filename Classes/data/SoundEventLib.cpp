/*
 * Maps an animation's key name, state and frame to a sound and plays it. Rows are resolved to
 * numeric states once, in initialize, so playing a frame takes only map lookups. The pointers that
 * the getters return point into the table and last only until the next initialize.
 */
#include "data/SoundEventLib.h"

#include "core/app/KASound.h"
#include "data/RoleState.h"
#include "data/Table.h"
#include "engine/base/StringMap.h"

namespace kx {
namespace {

constexpr int kRoleState = 0;
constexpr int kSkillState = 1;

// Role and skill states share the inner key; the row's type is not part of it.
StringMap<std::unordered_map<int, SoundEventDesc>> descs;  // By key name, then by state.

void addRow(const Json::Value& row) {
    SoundEventDesc desc{.keyName = JsonUtil::getStringValue(row, "keyName")};
    const int type = JsonUtil::getIntValue(row, "type");
    // Checked first because the type decides which set of state names applies.
    if (type != kRoleState && type != kSkillState) {
        logLine("SoundEventDesc of %s has unknown type %d", desc.keyName.c_str(), type);
        return;
    }
    const std::string state = JsonUtil::getStringValue(row, "state");
    desc.state = type == kRoleState ? RoleStateUtil::getState(state) : SkillStateUtil::getState(state);
    const std::vector<int> frames = JsonUtil::getIntArray(row, "frames");
    const std::vector<std::string> sounds = JsonUtil::getStringArray(row, "sound");
    // Pairs the lists up to the shorter one: frames 3, 7, 9 with two sounds fill 3 and 7 only. A
    // repeated frame keeps its last sound.
    for (size_t i = 0; i < std::min(frames.size(), sounds.size()); ++i) desc.frameSounds[frames[i]] = sounds[i];
    SoundEventDesc& stored = descs[desc.keyName][desc.state];
    // A later row with the same key name and state replaces the earlier one whole; their frames
    // are not merged.
    stored = std::move(desc);
}

}  // namespace

void SoundEventLib::initialize() {
    descs.clear();
    forEachRow({"desc/SoundEventDesc.json", "SoundEventDesc begin parse", "SoundEventDesc init complete"}, addRow);
}

const SoundEventDesc* SoundEventLib::getSoundEventDesc(std::string_view keyName, int state) {
    const auto states = descs.find(keyName);
    if (states == descs.end()) return nullptr;
    const auto desc = states->second.find(state);
    return desc == states->second.end() ? nullptr : &desc->second;
}

const std::string* SoundEventLib::getSound(std::string_view keyName, int state, int frame) {
    const SoundEventDesc* desc = getSoundEventDesc(keyName, state);
    if (!desc) return nullptr;
    const auto sound = desc->frameSounds.find(frame);
    return sound == desc->frameSounds.end() ? nullptr : &sound->second;
}

bool SoundEventLib::playSoundEvent(std::string_view keyName, int state, int frame) {
    const std::string* sound = getSound(keyName, state, frame);
    if (sound) KASound::playEffectSound(*sound);
    return sound != nullptr;
}

}  // namespace kx
