/*
 * Loads the notice layout under the parent, fills in its text and adds an OK button that removes
 * the box.
 */
#include "ui/kit/NoticeBox.h"

#include "core/app/KASound.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/UITools.h"

namespace kx {

Node* showNoticeBox(Node* parent, std::string text) {
    ui::Layout* layout = UITools::addLayout(parent, "NoTaskTip.json", TouchPriority::kWindowFrame, 100);
    if (!layout) return nullptr;
    // The layout's parent is the box, so removing it takes the layout and the button along, and a
    // pointer kept by the caller must not be used after that.
    Node* box = layout->parent();
    layout->setText("lb_content", std::move(text));
    addButton(layout, "btn_confirm", "queding_bwb001.png", KAButtonType::PanelGold, {479, 262}, [box] {
        KASound::PlaySureBtnSound();
        box->removeFromParent();
    });
    return box;
}

}  // namespace kx
