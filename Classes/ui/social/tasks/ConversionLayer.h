// The dialogue of a quest: a tap shows the next line, and the last one takes the quest or hands it in.
#pragma once

#include "data/TextManager.h"
#include "engine/scene/Layer.h"

namespace kx {

class ConversionBoard;

class ConversionLayer : public ColorLayer {
public:
    /// The last digit of the script's key.
    enum class Script { Accept = 0, HandIn = 1 };
    /// A hand-in starts either as the role arrives at the NPC, or from the NPC's list.
    enum class EndAction { None = -1, Accept = 1, HandInOnArrival = 2, HandIn = 3 };

    static ConversionLayer* create() { return make<ConversionLayer>(); }
    /// Starts one that covers the parent.
    static void play(Node& parent, int taskId, Script script, EndAction end);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;

    void setBoardPostion(Size screen);
    /// A script without lines ends at once.
    void setTaskId(int taskId, Script script, EndAction end);

private:
    void showInfo();
    void finish();

    Ref<ConversionBoard> heroBoard_;
    Ref<ConversionBoard> npcBoard_;
    std::vector<TalkAtt> lines_;
    size_t line_ = 0;
    int taskId_ = -1;
    EndAction end_ = EndAction::None;
};

}  // namespace kx
