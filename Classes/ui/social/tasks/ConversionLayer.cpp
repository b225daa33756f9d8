/*
 * Plays a quest's script line by line on two boards, one for the hero and one for the NPC, and
 * then asks the server to take or close the quest. Each tap moves on by a line, and a tap on the
 * last one sends the request. The layer then stays until a reply arrives, which removes it.
 */
#include "ui/social/tasks/ConversionLayer.h"

#include <fmt/format.h>

#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "core/player/TaskManager.h"
#include "engine/base/Log.h"
#include "ui/kit/Blockers.h"
#include "ui/social/tasks/ConversionBoard.h"
#include "ui/social/tasks/TaskListLayer.h"

namespace kx {
namespace {

constexpr int kHero = 0;

}  // namespace

// The layer joins the parent before it gets its script, since an empty script sends its request at
// once and it is the reply that closes the layer.
void ConversionLayer::play(Node& parent, int taskId, Script script, EndAction end) {
    ConversionLayer* dialogue = parent.addChild(create());
    dialogue->setBoardPostion(parent.size());
    dialogue->setTaskId(taskId, script, end);
}

bool ConversionLayer::init() {
    setOpacity(80);
    setZOrder(NpcTalk::kZOrder);
    setTouchPriority(NpcTalk::kTouchPriority);
    setTouchEnabled(true);
    for (Ref<ConversionBoard>* board : {&heroBoard_, &npcBoard_}) {
        *board = addChild(ConversionBoard::create());
        (*board)->setVisible(false);
    }
    return true;
}

void ConversionLayer::onEnter() {
    ColorLayer::onEnter();
    for (const char* replyName : {"MissionReceive", "MissionSubmit"}) {
        observeOnStage(replyName, [this](ResponseData* reply) {
            if (reply && end_ == EndAction::HandInOnArrival) postNotification("onTaskChange", TaskChange::kNewTask);
            TapGuard::raise();
            removeFromParent();
        });
    }
    postNotification("ChangeGuideIndex", NpcTalk::kGuideInDialogue);
}

void ConversionLayer::onExit() {
    ColorLayer::onExit();
    postNotification("ChangeGuideIndex", NpcTalk::kGuideInCity);
}

void ConversionLayer::setBoardPostion(Size screen) {
    for (ConversionBoard* board : {heroBoard_.get(), npcBoard_.get()}) {
        board->stretchTo(screen.width);
        board->setPosition({screen.width / 2, 0});
    }
}

void ConversionLayer::setTaskId(int taskId, Script script, EndAction end) {
    taskId_ = taskId;
    end_ = end;
    // Quest 1203 with HandIn reads the lines under "D12031".
    TextManager::getTaskArray(fmt::format("D{}{}", taskId, static_cast<int>(script)), lines_);
    if (lines_.empty()) return finish();
    showInfo();
}

void ConversionLayer::showInfo() {
    const TalkAtt& line = lines_[line_];
    const RoleProfile& role = currentRole();
    const bool byHero = line.role == kHero;
    heroBoard_->setVisible(byHero);
    npcBoard_->setVisible(!byHero);
    (byHero ? heroBoard_ : npcBoard_)
        ->setInfo(byHero ? line.text : "    " + line.text, Speech::bustOf(byHero ? role.profession : line.role),
                  line.pos, byHero ? role.roleName : Speech::npcName(line.role));
}

void ConversionLayer::onTouchEnded(const Touch& /*touch*/) {
    // Of three lines, taps at 0 and 1 advance and the tap at 2 finishes. Adding to line_ rather
    // than subtracting from the size keeps an empty list from wrapping round.
    if (line_ + 1 >= lines_.size()) return finish();
    ++line_;
    showInfo();
}

void ConversionLayer::finish() {
    // Taking the value and leaving None lets the request go out once, however often the player
    // taps while the reply is on its way.
    const EndAction end = std::exchange(end_, EndAction::None);
    if (end == EndAction::None) return;
    logLine("coversion end");
    if (end == EndAction::Accept) return KAAction::SendMissionReceive(taskId_);
    KAAction::SendMissionSubMit(taskId_);
    currentRole().taskScreenFlag = true;
}

}  // namespace kx
