// The part of a detail popup or a development panel that shows the card or piece itself: face, level, stats,
// experience.
#pragma once

#include "engine/ui/Widget.h"
#include "ui/growth/develop/GrowthFacts.h"

namespace kx {

class CardSprite;

/// "CD" or "ED" and the rest of a widget's name.
std::string widgetName(GrowableKind kind, std::string_view rest);
/// A face that takes no touches and shows no name.
CardSprite* createStillFace(const std::string& id, GrowableKind kind);
void redrawStillFace(CardSprite* face, const std::string& id, GrowableKind kind);

/// Fills the widgets of GrowthSheets.json below `root`.
class GrowthSheet : public Object {
public:
    enum class Tense {
        Present,
        AfterLevelUp,
        AfterStrengthening,
    };

    GrowthSheet(GrowableKind kind, ui::Widget* root, const std::string& placeholderId);
    ~GrowthSheet() override;

    /// False for a piece whose base stats are not two; it is shown only as far as its level.
    bool show(const GrowthFacts& facts);
    /// Only what fodder changes. What is to come stands out in colour.
    bool showValues(const GrowthFacts& facts, Tense tense);
    void hideExperience();

private:
    std::string named(std::string_view rest) const { return widgetName(kind_, rest); }
    void showFace(const GrowthFacts& facts);
    void showFeed(const GrowthFacts& facts);
    void showLevel(const GrowthFacts& facts, Color color);
    void showSkill(const GrowthFacts& facts, Color color);
    void showStats(const GrowthFacts& facts, Color color, Color growthColor);
    void showExperience(const GrowthFacts& facts, Tense tense, Color color);
    /// Puts a label just after the text of another, on its own line.
    void follow(std::string_view name, std::string_view leader, float gap);

    GrowableKind kind_;
    Ref<ui::Widget> root_;
    Ref<CardSprite> face_;
};

}  // namespace kx
