#include "core/app/ReturnKeyLayer.h"

#include "data/TextManager.h"
#include "engine/scene/Director.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/TouchPriority.h"

namespace kx {

void ReturnKeyLayer::onBackKey() {
    if (!enabled_ || (dialog_ && dialog_->isOnStage())) return;
    // It may have been left behind on a scene that will be shown again.
    if (dialog_) dialog_->removeFromParent();

    dialog_ = BuyTimesTips::create();
    if (!dialog_) return;
    dialog_->raiseTo(TouchPriority::kSystemDialog);
    dialog_->SetInfo({.confirmName = "exit", .onConfirm = [this] { onBtnClick(); }, .text = tr("prompt.P91")});
    Director::instance().runningScene()->addChild(dialog_, std::numeric_limits<int>::max());
}

void ReturnKeyLayer::onBtnClick() {
    dialog_->removeFromParent();
    dialog_ = nullptr;
    Director::instance().end();
}

}  // namespace kx
