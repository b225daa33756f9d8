/*
 * Writes the facts of one card or piece into the widgets of a loaded layout. A full show picks the
 * normal or the feed half of the layout, moves the single face there and, unless it is feed, goes
 * on to the values. Those can also be written alone, with a tense that tells present values from a
 * preview and so decides the colours and how the experience bar treats the level limit. Labels
 * that stand in a row are placed from the left, each after its leader has its text.
 */
#include "ui/growth/develop/GrowthSheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/TextManager.h"
#include "engine/base/Log.h"
#include "ui/growth/cards/CardSprite.h"
#include "ui/kit/Quality.h"

namespace kx {
namespace {

// A piece must have exactly this many base stats, or its values are not shown; extra stats may be
// fewer than their places.
constexpr size_t kBaseStatCount = 2;
constexpr size_t kExtraStatCount = 3;
constexpr Color kGrowthColor{0, 255, 0};

/// What the two kinds do not share.
struct SheetStyle {
    // Whole widget names, because the two kinds differ here in more than the "CD" or "ED" in
    // front.
    const char* strength;
    const char* levelSign;
    const char* levelLimit;
    // The type's number is added to this: type 3 of a card looks up "equipAera.skillType_3".
    const char* typeKey;
    const char* feedKey;
    Color previewColor;
};
constexpr SheetStyle kCardStyle{"CDStrengthLevel",      "CDLevelSignOne",        "CDMaxLevelLabel",
                                "equipAera.skillType_", "equipAera.equipAera_8", {255, 255, 0}};
constexpr SheetStyle kEquipStyle{"EDStrengthNum",         "EDSignOne",   "EDMaxLevel", "equipAera.equipType_",
                                 "equipAera.equipAera_7", {255, 220, 80}};

const SheetStyle& styleOf(GrowableKind kind) {
    return kind == GrowableKind::Card ? kCardStyle : kEquipStyle;
}

std::string typeName(GrowableKind kind, const GrowthFacts& facts) {
    return tr(styleOf(kind).typeKey + std::to_string(facts.type));
}

}  // namespace

std::string widgetName(GrowableKind kind, std::string_view rest) {
    return fmt::format("{}{}", kind == GrowableKind::Card ? "CD" : "ED", rest);
}

CardSprite* createStillFace(const std::string& id, GrowableKind kind) {
    CardSprite* face = CardSprite::createWithCardID(id, kind);
    face->SetBossVisible(true);
    face->SetTouchEnabled(false);
    face->SetCardNameVisible(false);
    return face;
}

// Draws another id into the same sprite, so the sheet can keep one face for its whole life.
void redrawStillFace(CardSprite* face, const std::string& id, GrowableKind kind) {
    face->initWithCardID(id, kind);
    face->SetCardNameVisible(false);
}

GrowthSheet::GrowthSheet(GrowableKind kind, ui::Widget* root, const std::string& placeholderId)
    : kind_(kind), root_(root), face_(createStillFace(placeholderId, kind)) {
    // The placeholder only fills the place until the first `show`, which redraws it with the real
    // id.
    if (Node* place = root_->find(named("Picture"))) place->addChild(face_);
}

GrowthSheet::~GrowthSheet() = default;

bool GrowthSheet::show(const GrowthFacts& facts) {
    root_->show(named("DesPanel"), !facts.isFeed);
    root_->show(named("DesPanel_exp"), facts.isFeed);
    showFace(facts);
    // Feed has no stats to show, so it returns before the check on base stats and counts as shown.
    if (facts.isFeed) {
        showFeed(facts);
        return true;
    }
    // The name must be written before the values, since the strength label is placed by the name's
    // width.
    root_->setText(named("NameLabel"), facts.name, qualityColor(facts.color));
    root_->setText(named("CardTypeLabel"), typeName(kind_, facts));
    return showValues(facts, Tense::Present);
}

void GrowthSheet::showFace(const GrowthFacts& facts) {
    redrawStillFace(face_, facts.id, kind_);
    Node* place = root_->find(named(facts.isFeed ? "Picture_exp" : "Picture"));
    // Without the wanted place the face stays where it is, and a face already there is not added
    // twice.
    if (!place || face_->parent() == place) return;
    // The sheet's own reference keeps the face alive while it has no parent.
    face_->detachFromParent();
    place->addChild(face_);
}

void GrowthSheet::showFeed(const GrowthFacts& facts) {
    root_->setText(named("NameLabel_exp"), facts.name, qualityColor(facts.color));
    root_->setText(named("TypeDetail_exp"), typeName(kind_, facts));
    root_->setText(named("BaseDescriInfo"), tr(styleOf(kind_).feedKey, {{"num", facts.exp}}));
}

bool GrowthSheet::showValues(const GrowthFacts& facts, Tense tense) {
    const SheetStyle& style = styleOf(kind_);
    const Color color = tense == Tense::Present ? kWhite : style.previewColor;

    root_->show(style.strength, facts.strength > 0);
    root_->setText(style.strength, fmt::format("+{}", facts.strength), kGrowthColor);
    follow(style.strength, named("NameLabel"), 10);
    // Strengthening does not touch the level, so in that preview the level stays white.
    showLevel(facts, tense == Tense::AfterLevelUp ? color : kWhite);

    if (kind_ == GrowableKind::Card) {
        showSkill(facts, color);
    } else if (facts.baseStats.size() == kBaseStatCount) {
        // The growth is green beside white present values; in a preview both take the preview
        // colour, as both are to come.
        showStats(facts, color, tense == Tense::Present ? kGrowthColor : color);
    } else {
        // By now strength and level are written, while the stats and the experience bar keep what
        // they showed before.
        logLine("Basic Attr is %d", static_cast<int>(facts.baseStats.size()));
        return false;
    }
    showExperience(facts, tense, color);
    return true;
}

void GrowthSheet::showLevel(const GrowthFacts& facts, Color color) {
    const SheetStyle& style = styleOf(kind_);
    root_->setText(named("LevelLabel"), std::to_string(facts.level), color);
    root_->setText(style.levelLimit, std::to_string(facts.levelLimit), color);
    // The sign must be placed first, as the limit is placed from it. With the level at x = 100 and
    // 20 wide, the sign goes to 122; if that is 8 wide, the limit goes to 132.
    follow(style.levelSign, named("LevelLabel"), 2);
    follow(style.levelLimit, style.levelSign, 2);
}

void GrowthSheet::showSkill(const GrowthFacts& facts, Color color) {
    root_->setText("CDDesriTexA", facts.description, color);
    const bool strengthened = !facts.strengthStats.empty();
    for (const char* name : {"CDStrengthAttriLabel", "CDStrengthAttri", "CDStrengthAttriValue"})
        root_->show(name, strengthened);
    if (!strengthened) return;
    // The layout has room for one line, so only the first strength stat is shown.
    const auto& [stat, value] = facts.strengthStats.front();
    root_->setText("CDStrengthAttri", stat, color);
    root_->setText("CDStrengthAttriValue", std::to_string(value), color);
}

void GrowthSheet::showStats(const GrowthFacts& facts, Color color, Color growthColor) {
    // Widgets count from 1: index 0 of "EDAttri" fills "EDAttriName1" and "EDAttriValue1". A line
    // without a stat is hidden, so nothing remains of the piece shown before.
    const auto showLine = [&](std::string_view family, const StatLines& lines, size_t index) {
        const std::string name = fmt::format("{}Name{}", family, index + 1);
        const std::string value = fmt::format("{}Value{}", family, index + 1);
        root_->show(name, index < lines.size());
        root_->show(value, index < lines.size());
        if (index >= lines.size()) return;
        root_->setText(name, lines[index].first);
        root_->setText(value, std::to_string(lines[index].second), color);
    };
    for (size_t index = 0; index < kBaseStatCount; ++index) {
        showLine("EDAttri", facts.baseStats, index);
        const std::string growth = fmt::format("EDAttriValueByStrength{}", index + 1);
        // Growth is matched to the base stats by position, so both lists must be in the same
        // order.
        const bool grown = index < facts.strengthStats.size();
        root_->show(growth, grown);
        if (grown) root_->setText(growth, fmt::format("+{}", facts.strengthStats[index].second), growthColor);
    }
    root_->show("EDEvolutionAttri", !facts.extraStats.empty());
    for (size_t index = 0; index < kExtraStatCount; ++index) showLine("EDEvolutionAttri", facts.extraStats, index);
}

void GrowthSheet::showExperience(const GrowthFacts& facts, Tense tense, Color color) {
    // A piece at its limit gets the sign in place of the bar, but a level-up preview keeps the bar
    // to show it filling. The test on the span also keeps the division below from meeting zero.
    const bool atTop = facts.levelSpan <= 0 || (facts.isAtLevelLimit() && tense != Tense::AfterLevelUp);
    root_->show(named("_MAX_LEVEL"), atTop);
    for (const char* part : {"ExpBKImg", "Exploading", "LevelDescLabel"}) root_->show(named(part), !atTop);
    if (atTop) return;

    // A preview that reaches the limit shows a full bar, not the experience that would go beyond it.
    const bool fillsUp = facts.isAtLevelLimit() && (kind_ == GrowableKind::Equip || tense == Tense::AfterLevelUp);
    // A preview at the limit with 340 experience in the level reads "340/max"; below the limit, 30
    // of 120 reads "30/120" and fills a quarter of the bar.
    root_->setText(
        named("LevelDescLabel"),
        fillsUp ? fmt::format("{}/max", facts.expInLevel) : fmt::format("{}/{}", facts.expInLevel, facts.levelSpan),
        color);
    root_->setPercent(named("Exploading"), fillsUp ? 100 : std::min(100.f, 100.f * facts.expInLevel / facts.levelSpan));
}

void GrowthSheet::hideExperience() {
    // The sign for the top level is left as it was.
    for (const char* part : {"ExpBKImg", "Exploading", "LevelDescLabel"}) root_->hide(named(part));
}

void GrowthSheet::follow(std::string_view name, std::string_view leader, float gap) {
    // Measures the leader as it is now, so it must run after the leader's text has been set and
    // the leader itself placed. If either widget is absent, nothing moves.
    Node* label = root_->find(name);
    const Node* before = root_->find(leader);
    if (label && before) label->setX(before->x() + before->width() + gap);
}

}  // namespace kx
