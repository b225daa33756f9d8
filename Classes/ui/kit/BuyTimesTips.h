// The dialog of every question and offer. It is modal, and "closeTip" closes it.
#pragma once

#include "ui/kit/UITools.h"

namespace kx {

enum class DialogType {
    UpgradeVip = 1,
    Recharge = 2,
    Confirm = 3,  ///< OK, and a cross in the corner.
    OkOnly = 4,
    CancelOrOk = 5,
};

/// What the confirm button does when the caller has no handler of its own.
enum class ConfirmValue {
    OpenRecharge = 1,
    RechargeInCity = 2,  ///< From another scene: goes to the city first.
    Close = 3,
};

struct DialogOptions {
    /// The confirm button takes this name and calls `onConfirm`. The dialog stays until "closeTip" or `RemoveSelf`.
    std::string confirmName = "Button_comfirm";
    std::function<void()> onConfirm;
    std::string text;
    DialogType type = DialogType::Confirm;
    bool rich = false;
    /// With a handler the cancel button likewise takes this name, and no longer closes the dialog.
    std::string cancelName = "Button_cancel";
    std::function<void()> onCancel;
    std::string picture;
    std::string countText;
};

class BuyTimesTips : public Layer {
public:
    /// The tag of the child that takes the buttons' touches.
    static constexpr int kButtonLayerTag = 1016;

    static BuyTimesTips* create() { return make<BuyTimesTips>(); }
    /// Shows a question on the window host. Confirming closes it and calls the handler.
    static BuyTimesTips* ask(std::string text, std::string confirmName, std::function<void()> onConfirm,
                             DialogType type = DialogType::Confirm);
    /// Shows an offer or a notice on the window host.
    static BuyTimesTips* offer(const std::string& text, DialogType type,
                               ConfirmValue value = ConfirmValue::OpenRecharge, Node* owner = nullptr);

    bool init() override;
    void onEnter() override;

    /// Confirming removes the `owner` together with the dialog; cancelling keeps it.
    void SetInfo(const std::string& text, DialogType type, ConfirmValue value, Node* owner = nullptr);
    void SetInfo(DialogOptions options);
    /// Puts the dialog at this touch priority, its buttons still ahead of it.
    void raiseTo(int touchPriority);
    void RemoveSelf();

private:
    bool initLayer();
    void addButtons(DialogType type);
    void showRichText(const std::string& text);
    void confirm();
    void cancel();

    Ref<ui::Layout> root_;
    Ref<ui::Widget> confirmButton_;
    Ref<ui::Widget> cancelButton_;
    WeakRef<Node> owner_;
    ConfirmValue value_ = ConfirmValue::Close;
};

}  // namespace kx
