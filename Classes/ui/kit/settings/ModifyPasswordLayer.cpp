/*
 * Shows a form with three password fields and sends what was typed to the server. Confirming
 * compares the new password with its repetition and makes the request only if they match. The
 * dialog then waits for the "UpdatePwd" reply: success removes it, and a refusal leaves it open
 * for another try.
 */
#include "ui/kit/settings/ModifyPasswordLayer.h"

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/util/EncodeUtil.h"
#include "engine/ui/TextField.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/UITools.h"

namespace kx {
namespace {

// The suffixes do not follow the order of use: the name without one is the new password.
constexpr const char* kOldField = "TextField_22482_0";
constexpr const char* kNewField = "TextField_22482";
constexpr const char* kRepeatField = "TextField_22482_1";

}  // namespace

bool ModifyPasswordLayer::init() {
    setZOrder(13);
    setTouchPriority(TouchPriority::kWindow);
    setTouchEnabled(true);
    layout_ = UITools::addLayout(this, "UIChangePassword.json", TouchPriority::kWindowFrame);
    if (!layout_) return false;
    for (const char* name : {kOldField, kNewField, kRepeatField}) {
        if (auto* field = layout_->find<ui::TextField>(name)) field->setPassword(true);
    }
    layout_->onTap("btn_close", [this] {
        KASound::PlayCancleBtnSound();
        removeFromParent();
    });
    layout_->onTap("btn_comfirm", [this] { confirm(); });
    return true;
}

void ModifyPasswordLayer::onEnter() {
    Layer::onEnter();
    observeOnStage("UpdatePwd", [this](const ResponseData& reply) {
        if (reply.ok()) removeFromParent();
    });
}

// Gives an empty string when the layout lacks the field.
std::string ModifyPasswordLayer::typedIn(std::string_view field) const {
    const auto* widget = layout_->find<ui::TextField>(field);
    return widget ? EncodeUtil::utf8ToAscii(widget->text()) : std::string();
}

// Compares only the two new entries, after conversion; the old password is sent along without a
// check here.
bool ModifyPasswordLayer::canCallServer() const {
    return typedIn(kNewField) == typedIn(kRepeatField);
}

void ModifyPasswordLayer::confirm() {
    KASound::PlaySureBtnSound();
    // Entries that differ send nothing, and the dialog stays as it is.
    if (canCallServer()) KAAction::SendModifyPassword(typedIn(kOldField), typedIn(kNewField), typedIn(kRepeatField));
}

}  // namespace kx
