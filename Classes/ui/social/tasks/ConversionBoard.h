// One speaker's board in a dialogue, and the pieces that an NPC's greeting shares with it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widgets.h"

namespace kx {

class RichLabel;

/// Measured from the side of the screen on which the speaker stands.
namespace Speech {
constexpr Vec2 kBustCorner{48, 22};
constexpr float kMargin = 48;
constexpr float kGapAfterBust = 28;
constexpr float kNameY = 253;

/// A speaker is an NPC's id or, for the bust, a hero's profession.
std::string bustOf(int speaker);
std::string npcName(int npcId);
/// Wrapped to the width that a bust leaves.
RichLabel* words(const std::string& text, int fontSize, float screenWidth, float bustWidth);
}  // namespace Speech

/// Its position is the middle of the screen's bottom edge.
class ConversionBoard : public Layer {
public:
    static constexpr int kRightSide = 1;

    static ConversionBoard* create() { return make<ConversionBoard>(); }
    bool init() override;

    void stretchTo(float screenWidth);
    /// Without a bust only the name is shown.
    void setInfo(const std::string& text, const std::string& bustName, int side, const std::string& speakerName);

private:
    Ref<ui::ImageView> background_;
    Ref<ui::ImageView> bust_;
    Ref<ui::Label> name_;
    Ref<RichLabel> text_;
};

}  // namespace kx
