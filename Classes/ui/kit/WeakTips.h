// Toasts: short texts that rise over the running scene and go by themselves.
#pragma once

#include "data/TextManager.h"
#include "engine/scene/Layer.h"

namespace kx {

class WeakTips : public Layer {
public:
    static WeakTips& getInstance();

    /// The text may hold markup. An empty one shows nothing.
    void showTip(const std::string& text);
    void onExit() override;

private:
    void moveToRunningScene();

    std::string lastText_;
    WeakRef<Node> lastToast_;
};

/// The toasts of the catalogue's "prompt." texts.
struct WeakTipEnum {
    /// For an HTTP status.
    static void showWrongWithRetCode(int code);
    static void showPromptWithRetCode(int code, const TextValues& values = {});
    static void showSkillCd();
    static void showItemsCd();
    static void showSkillMp();
};

}  // namespace kx
