/*
 * Builds the journal's rows and the slots for a quest's rewards. No shared pointer to the chosen
 * row is kept: the row that takes the focus flags itself and posts "SkillExchange", and a row on
 * stage that hears it stays focused only if its own flag is set. Hearing it also clears the flag.
 */
#include "ui/social/tasks/TaskCells.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "data/ItemTables.h"
#include "ui/growth/develop/DetailInfo.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/RichLabel.h"
#include "ui/kit/UITools.h"

namespace kx {

bool TaskTableCell::init() {
    setPictures("renwu-dt001.png", "renwu-dt002.png");
    sliceTo({374, 56});
    return true;
}

void TaskTableCell::onEnter() {
    Button::onEnter();
    // A row can be given the focus before it is on stage, where no observer clears the flag; left
    // set, it would keep this row lit when another is tapped.
    justTapped_ = false;
    observeOnStage("SkillExchange", [this] { setFocused(std::exchange(justTapped_, false)); });
}

void TaskTableCell::tabeleCellLoadData(const TaskStructure& task, const TaskDescribe& quest) {
    constexpr float kLineLeft = -170;
    constexpr float kLineRoom = 255;
    setName(fmt::format("task:{}", quest.id));
    addChildAt(ui::ImageView::create(fmt::format("renwu-tb00{}.png", quest.type)), {126, 0});
    if (const std::string text = questStateLine(quest, task.state); !text.empty()) {
        RichLabel* line = addChild(RichLabel::getRichLabel(text, 0xFFFFFF, 24));
        const float shownWidth = std::min(line->width(), kLineRoom);
        line->setScale(shownWidth / line->width());
        line->centreOn({kLineLeft + shownWidth / 2, 0});
    }
    if (quest.type == TaskKind::kSide && !task.seen) {
        newMark_ = addChild(ui::ImageView::create("zhucheng-tb001.png"), 3);
        newMark_->setX((width() - newMark_->width()) / 2);
    }
}

void TaskTableCell::takeFocus() {
    justTapped_ = true;
    setFocused(true);
    postNotification("SkillExchange");
}

void TaskTableCell::setTipShow(bool shown) {
    if (!newMark_) return;
    postNotification("onTaskChange");
    newMark_->setVisible(shown);
}

void TaskScrollCell::setInfo(const QuestReward& reward) {
    removeAllChildren();
    if (!ItemLib::getItemDesc(reward.code)) return;
    ItemIcon* slot = addChild(ItemIcon::create());
    slot->SetInfo(reward.code);
    slot->SetNameAndNumPos(reward.amount, 0);
    // The code is copied, since the reward may be gone by the time of a tap.
    slot->SetCallBack([code = reward.code] {
        KASound::PlayOtherBtnSound();
        showItemPreview(windowHost(), code);
    });
}

}  // namespace kx
