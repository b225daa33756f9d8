/*
 * Builds the dialog from its layout, then fills in text and buttons to suit the dialog type. The
 * buttons first get the default handlers, and a caller's own handler replaces them afterwards. The
 * default confirm closes the dialog and may lead on to the recharge screen, as the stored confirm
 * value decides. Closing goes through one method, which also takes the owner along unless the
 * owner was let go before.
 */
#include "ui/kit/BuyTimesTips.h"

#include "core/app/KASound.h"
#include "core/app/SceneManager.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/RichLabel.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/hud/MainLayer.h"

namespace kx {
namespace {

constexpr int kDialogZ = 2002;
constexpr float kButtonY = -53;
constexpr float kPairedButtonX = 130;
constexpr Vec2 kCorner{225, 95};

std::string_view confirmTitleOf(DialogType type) {
    if (type == DialogType::UpgradeVip) return "shengjivip_bwb001.png";
    return type == DialogType::Recharge ? "chongzhi_wb001.png" : "queding_bwb001.png";
}

// Without a handler the button keeps its default name and action. With one, the default action is
// gone, so closing the dialog is left to the handler.
void takeOver(ui::Widget* button, std::string name, std::function<void()> handler) {
    if (!button || !handler) return;
    button->setName(std::move(name));
    button->onTap([handler = std::move(handler)] {
        KASound::PlayOtherBtnSound();
        handler();
    });
}

}  // namespace

BuyTimesTips* BuyTimesTips::ask(std::string text, std::string confirmName, std::function<void()> onConfirm,
                                DialogType type) {
    BuyTimesTips* dialog = create();
    if (!dialog) return nullptr;
    // "closeTip" goes out before the handler runs. Sent afterwards, it would also close a new
    // dialog that the handler had opened, since each one on stage listens for it.
    const auto closeThenAct = [onConfirm = std::move(onConfirm)] {
        postNotification("closeTip");
        onConfirm();
    };
    dialog->SetInfo(
        {.confirmName = std::move(confirmName), .onConfirm = closeThenAct, .text = std::move(text), .type = type});
    return showWindow(dialog);
}

BuyTimesTips* BuyTimesTips::offer(const std::string& text, DialogType type, ConfirmValue value, Node* owner) {
    BuyTimesTips* dialog = create();
    if (dialog) dialog->SetInfo(text, type, value, owner);
    return showWindow(dialog);
}

bool BuyTimesTips::init() {
    setName("dialog");
    setZOrder(kDialogZ);
    setTouchPriority(TouchPriority::kDialog);
    setTouchEnabled(true);
    return initLayer();
}

bool BuyTimesTips::initLayer() {
    root_ = UITools::addLayout(this, "UIDoubleBtnTip.json", TouchPriority::kDialogButtons, 10);
    if (root_) root_->parent()->setTag(kButtonLayerTag);
    // Creation fails when the panel or the text label is missing, because `addButtons` and
    // `SetInfo` use both without a check.
    return root_ && root_->find("ImageView_77926") && root_->find("lb_content");
}

void BuyTimesTips::onEnter() {
    Layer::onEnter();
    // Closing this way counts as confirming for the owner: it is still set, so it goes together
    // with the dialog.
    observeOnStage("closeTip", [this] { RemoveSelf(); });
}

void BuyTimesTips::raiseTo(int touchPriority) {
    setTouchPriority(touchPriority);
    root_->parent()->setTouchPriority(touchPriority);
}

void BuyTimesTips::SetInfo(const std::string& text, DialogType type, ConfirmValue value, Node* owner) {
    // Set before `addButtons`, which overrides it with `Close` for an OK-only dialog. Call
    // `SetInfo` once per dialog, as `addButtons` adds new buttons each time and removes none.
    value_ = value;
    owner_ = owner;
    addButtons(type);
    root_->setText("lb_content", text);
    if (type == DialogType::UpgradeVip || type == DialogType::Recharge) KASound::PlayNotEnoughSound();
}

void BuyTimesTips::SetInfo(DialogOptions options) {
    SetInfo(options.text, options.type, ConfirmValue::Close);
    // An OK-only dialog keeps its own button name and merely closes; `onConfirm` is not used for
    // it.
    if (options.type != DialogType::OkOnly) takeOver(confirmButton_, options.confirmName, options.onConfirm);
    takeOver(cancelButton_, options.cancelName, options.onCancel);
    if (options.rich) showRichText(options.text);
    if (!options.picture.empty()) {
        root_->setPicture("lb_ItemImg", options.picture);
        root_->show("lb_ItemImg");
    }
    root_->setText("lb_ItemNum", options.countText);
}

// A paired dialog has its buttons side by side, at x -130 and 130. The other types have the
// confirm button in the middle, at x 0, and a cross in the corner in place of the cancel button.
void BuyTimesTips::addButtons(DialogType type) {
    ui::Widget* panel = root_->find("ImageView_77926");
    const bool paired = type == DialogType::CancelOrOk;
    const auto add = [panel](const char* name, KAButton* button, Vec2 position) {
        button->setName(name);
        return panel->addChildAt(button, position, button->zOrder());
    };

    const auto onCancel = [this] { cancel(); };
    cancelButton_ =
        paired
            ? add("Button_cancel", KAButton::createWithTitle("quxiao_mwb001.png", KAButtonType::LargePlain, onCancel),
                  {-kPairedButtonX, kButtonY})
            : add("Button_cancel", KAButton::createWithTitle({}, KAButtonType::Close, onCancel), kCorner);
    // The cross is made for an OK-only dialog too and just hidden, so `cancelButton_` is set for
    // every type.
    cancelButton_->setVisible(type != DialogType::OkOnly);

    if (type == DialogType::OkOnly) value_ = ConfirmValue::Close;
    confirmButton_ =
        add(type == DialogType::OkOnly ? "btn_toDefault" : "Button_comfirm",
            KAButton::createWithTitle(confirmTitleOf(type), KAButtonType::LargeGold, [this] { confirm(); }),
            {paired ? kPairedButtonX : 0, kButtonY});
}

void BuyTimesTips::showRichText(const std::string& text) {
    ui::Widget* plain = root_->find("lb_content");
    plain->setText({});
    RichLabel* rich = RichLabel::getRichLabel(text, 0xFFDC50, 30, RichLabel::kPlain, 400);
    // Shrinks text that is too tall and never enlarges it: 120 of rich text for a label 90 high
    // gives 0.75. The lower bound of 1 prevents a division by zero.
    rich->setScale(std::min(1.0f, plain->height() / std::max(rich->height(), 1.0f)));
    rich->centreOn(plain->position());
    plain->parent()->addChild(rich, 200);
}

void BuyTimesTips::confirm() {
    KASound::PlaySureBtnSound();
    RemoveSelf();
    if (value_ == ConfirmValue::Close) return;
    if (value_ == ConfirmValue::OpenRecharge) postNotification("CloseAllLayer");
    // The city is entered only when its HUD is not on stage already; the recharge notification
    // follows in both cases.
    if (value_ == ConfirmValue::RechargeInCity && !(cityHud() && cityHud()->isOnStage())) SceneManager::backToCity();
    postNotification("OpenRechargeSurface");
}

void BuyTimesTips::cancel() {
    KASound::PlayCancleBtnSound();
    // Let go first, because `RemoveSelf` would otherwise remove the owner as well.
    owner_ = nullptr;
    RemoveSelf();
}

void BuyTimesTips::RemoveSelf() {
    removeFromParent();
    // Emptied before the owner is removed, so a repeated call finds no owner left.
    if (Node* owner = std::exchange(owner_, nullptr)) owner->removeFromParent();
}

}  // namespace kx
