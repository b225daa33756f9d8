/*
 * Loads an entity's animations and texture sheets on demand, separately for each variant, and
 * raises them to the detail asked for. A preload reads the animations and only sets the sheets
 * aside in preloadLoaders; a real load passes sheets to start, which registers the record with the
 * TextureLoaderManager and sets them loading. unload drops the sheets and resets the level but
 * keeps the animations. The state sits in variants_, which const methods change too.
 */
#include "data/EntityDescribe.h"

#include <fmt/format.h>

#include "core/app/TextureLoader.h"
#include "core/app/TextureLoaderManager.h"
#include "data/SkillTables.h"
#include "data/Table.h"
#include "engine/io/Files.h"

namespace kx {
namespace {

/// A variant is a fashion id, which the server or another player may have sent.
int validVariant(int variant) {
    // The result is used as an index into variants_, so a number outside the range falls back to
    // variant 0.
    return variant >= 0 && variant < EntityDescribe::kVariants ? variant : 0;
}

Vec2 readPoint(const Json::Value& row, std::string_view x, std::string_view y) {
    return {JsonUtil::getFloatValue(row, x), JsonUtil::getFloatValue(row, y)};
}

Size readSize(const Json::Value& row, std::string_view width, std::string_view height) {
    return {JsonUtil::getFloatValue(row, width), JsonUtil::getFloatValue(row, height)};
}

/// In the file the anchor's position accumulates from frame to frame, and every x includes it.
EntityAnimate readAnimate(const Json::Value& rows) {
    EntityAnimate animate;
    Vec2 previousAnchor;
    for (const Json::Value& row : JsonUtil::elements(rows)) {
        const Vec2 anchor = readPoint(row, "new_pos_x", "new_pos_y");
        // Taking off the anchor's x makes positions relative to the entity: with the anchor at 25,
        // a body_x of 40 becomes 15. y stays as it is in the file.
        const Vec2 shift{anchor.x, 0};
        animate.frames.push_back({
            .index = JsonUtil::getIntValue(row, "index"),
            .last = JsonUtil::getIntValue(row, "last"),
            .bodyRect = {readPoint(row, "body_x", "body_y") - shift, readSize(row, "body_w", "body_h")},
            .attackRect = {readPoint(row, "attack_x", "attack_y") - shift, readSize(row, "attack_w", "attack_h")},
            .event = JsonUtil::getIntValue(row, "event"),
            .spriteId = JsonUtil::getStringValue(row, "spriteId"),
            .effectId = JsonUtil::getStringValue(row, "effectId"),
            .effectBId = JsonUtil::getStringValue(row, "effectBId"),
            .spritePos = readPoint(row, "spriteX", "spriteY") - shift,
            .effectPos = readPoint(row, "effectX", "effectY") - shift,
            .effectBPos = readPoint(row, "effectBX", "effectBY") - shift,
            .move = anchor - previousAnchor,
            .hq1Pos = readPoint(row, "hq1_pos_x", "hq1_pos_y"),
            .hq2Pos = readPoint(row, "hq2_pos_x", "hq2_pos_y"),
        });
        // Each move is the step from the previous frame's anchor: after an anchor at x 10, one at
        // 25 gives a move of 15.
        previousAnchor = anchor;
    }
    return animate;
}

/// Null unless both of the sheet's files exist.
TextureLoader* makeLoader(const std::string& stem) {
    if (!Files::exists(stem + ".plist") || !Files::exists(stem + ".png")) return nullptr;
    TextureLoader* loader = TextureLoader::create();
    loader->initLoader(stem + ".plist", stem + ".png");
    return loader;
}

}  // namespace

void EntityDescribe::load(int detail, bool real, int variant) const {
    variant = validVariant(variant);
    Variant& state = variants_[variant];
    if (state.detailLevel < detail) {
        // A preload has nothing to add to a variant that is in use, and must leave the raising to the real load.
        if (!keyName.empty() && (real || !state.isStarted)) raiseDetail(detail, real, variant);
    } else if (real && state.isPreloaded) {
        logLine("Animate real load %s %d", keyName.c_str(), variant);
        state.isPreloaded = false;
        // The level was already reached by a preload, so the sheets it set aside are started
        // without another search. The exchange leaves preloadLoaders empty.
        start(std::exchange(state.preloadLoaders, {}), variant);
    }
}

void EntityDescribe::raiseDetail(int detail, bool real, int variant) const {
    Variant& state = variants_[variant];
    // Recorded before the skills below are loaded: if one of them leads back to this variant, load
    // finds the level reached and does not raise it again.
    state.detailLevel = detail;
    logLine(real ? "Animate load %s %d" : "Animate preload %s %d", keyName.c_str(), variant);

    // Renders point into the animations, so they are read once and never replaced.
    if (state.animations.empty()) readAnimations(variant);
    if (detail == kDetailFull) {
        for (const int skillId : state.events) SkillLib::getSkillDescWithLoad(skillId, real);
    }

    state.isPreloaded = !real;
    if (real) {
        // Sheets set aside for a lower detail are dropped, as the search on the next line finds
        // those for the new one.
        state.preloadLoaders.clear();
        start(findSheets(detail, variant), variant);
    } else {
        state.preloadLoaders = findSheets(detail, variant);
    }
}

std::string EntityDescribe::fileStem(int variant) const {
    // Folder and file share the name: "hero" in variant 2 gives "hero_2/hero_2" under the root,
    // and variant 0 has no suffix.
    const std::string name = variant == 0 ? keyName : fmt::format("{}_{}", keyName, variant);
    return fmt::format("{}{}/{}", getRootDir(), name, name);
}

void EntityDescribe::readAnimations(int variant) const {
    Variant& state = variants_[variant];
    for (const Json::Value& row : readRows(fileStem(variant) + ".json", "")) {
        const int animation = getState(JsonUtil::getStringValue(row, "name"));
        // Rows whose name getState does not know are skipped, together with their events.
        if (animation == -1) continue;
        const EntityAnimate& animate = state.animations[animation] = readAnimate(JsonUtil::member(row, "data"));
        for (const AnimateFrame& frame : animate.frames) {
            // A frame's event is the id of a skill, which raiseDetail loads at full detail; 0
            // means none.
            if (frame.event != 0) state.events.push_back(frame.event);
        }
    }
}

std::vector<Ref<TextureLoader>> EntityDescribe::findSheets(int detail, int variant) const {
    const std::string stem = fileStem(variant);
    std::vector<Ref<TextureLoader>> sheets;
    // Reduced detail takes the single "_min" sheet where the entity has one. Otherwise sheets are
    // numbered from 0 and the search ends at the first gap: with 0, 1 and 3 present, only 0 and 1
    // are found.
    if (detail == kDetailReduced && hasReducedSheet()) {
        if (TextureLoader* sheet = makeLoader(stem + "_min")) sheets.emplace_back(sheet);
        return sheets;
    }
    while (TextureLoader* sheet = makeLoader(stem + std::to_string(sheets.size()))) sheets.emplace_back(sheet);
    return sheets;
}

void EntityDescribe::start(const std::vector<Ref<TextureLoader>>& sheets, int variant) const {
    Variant& state = variants_[variant];
    // The exchange returns the old flag, so raising the detail of a started variant adds sheets
    // without registering the record again.
    if (!std::exchange(state.isStarted, true)) TextureLoaderManager::sharedManager().addDesc(this);
    for (const Ref<TextureLoader>& sheet : sheets) {
        state.textureLoaders.push_back(sheet);
        sheet->load(false);
    }
}

void EntityDescribe::finishLoading() const {
    for (const Variant& state : variants_) {
        for (const Ref<TextureLoader>& sheet : state.textureLoaders) {
            // Only sheets handed to start are visited; those set aside by a preload stay
            // untouched.
            if (!sheet->isLoaded()) sheet->load(true);
        }
    }
}

EntityDescribe::~EntityDescribe() {
    // A table loaded again frees its records while the world may still be loading or showing their sheets.
    TextureLoaderManager& manager = TextureLoaderManager::sharedManager();
    if (!manager.tracks(this)) return;
    std::vector<Ref<TextureLoader>> sheets;
    // The references move to the manager through forget, so the sheets outlive this record.
    for (Variant& state : variants_) std::ranges::move(state.textureLoaders, std::back_inserter(sheets));
    manager.forget(this, std::move(sheets));
}

void EntityDescribe::unload() const {
    for (Variant& state : variants_) {
        for (const Ref<TextureLoader>& sheet : state.textureLoaders) sheet->unload();
        state.textureLoaders.clear();
        state.isStarted = false;
        // Back at 0, the next load raises the detail again and finds the sheets anew.
        state.detailLevel = 0;
    }
    logLine("EntityDescribe unload %s", keyName.c_str());
}

bool EntityDescribe::isLoadComplete(int variant) const {
    const auto hasArrived = [](const Variant& state) {
        return std::ranges::all_of(state.textureLoaders, [](const TextureLoader* sheet) { return sheet->isLoaded(); });
    };
    // This comparison has to come before validVariant, which expects a single variant. A variant
    // without sheets passes all_of, so variants that were never started do not hold up the answer
    // for all.
    if (variant == kAllVariants) return std::ranges::all_of(variants_, hasArrived);
    const Variant& state = variants_[validVariant(variant)];
    // For a single variant an empty list is not enough: it must have been started as well.
    return state.isStarted && hasArrived(state);
}

const EntityAnimate* EntityDescribe::getAnimate(int state, int variant) const {
    const auto& animations = variants_[validVariant(variant)].animations;
    const auto found = animations.find(state);
    // Null means that the variant has no such animation or that its animations have not been read
    // yet.
    return found == animations.end() ? nullptr : &found->second;
}

}  // namespace kx
