// A blank stage with the tables and the interface kit loaded, and the kit's parts that no screen opens by itself.
#include "core/app/LoadRes.h"
#include "core/player/PlayerManager.h"
#include "core/player/RoleProfile.h"
#include "engine/scene/Director.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/script/Vocabulary.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/GameTheme.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/RichLabel.h"
#include "ui/kit/TipLayer.h"
#include "ui/kit/UITemplat.h"
#include "ui/kit/UserControl.h"
#include "world/view/EffectManager.h"

namespace drive {
namespace {

using namespace kx;

// The tables and the kit are made ready before the scene exists, so a window opened on it can look
// up its items and pictures at once. The role profile is put in place before currentRole() is
// written to.
Scene* buildBare() {
    applyTheme();
    // Every loader runs here in one go, so the scene is not returned until the last has finished.
    for (const auto& load : LoadRes::loadDesc()) load();
    UserControl::ShareUserControl().initialize();
    PlayerManager::sharedManager().roleProfile = RoleProfile::create();
    currentRole().profession = 1;
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color::hex(0x3b2a63)));
    return scene;
}

/// One of each of the kit's widgets in a window.
class KitWindow : public UITemplat {
public:
    int changeLayerName() override { return LayerId::Backpack; }

    // The base class goes first, because frame() is used just below to place the sheet; if it
    // fails, nothing is added.
    bool init() override {
        if (!UITemplat::init()) return false;
        Node* sheet = addChildAt(ui::WidgetLayer::create(TouchPriority::kWindowContent), frame()->position());
        // The column moves on only in the SetLock line, after it has served for the place and the
        // count. The five icons stand at x 40, 170, 300, 430 and 560 with counts 1 to 5; the
        // second alone gets a 5 as its third argument, and the last is locked, as there the raised
        // column equals 5.
        for (int column = 0; const char* code : {"M120604", "M110003", "E11010001", "C1510052", "C1200021"}) {
            ItemIcon* slot = sheet->addChildAt(ItemIcon::create(), {40 + 130 * column, 420});
            slot->SetInfo(code, column + 1, column == 1 ? 5 : ItemIcon::kNone);
            slot->SetLock(++column == 5);
        }
        addButton(sheet, "live", "chongzhi_wb001.png", KAButtonType::LargeGold, {140, 360}, [] {});
        addButton(sheet, "dead", "quxiao_wb001.png", KAButtonType::Plain, {340, 360}, [] {})->setEnabled(false);
        // One label mixes colour, underline, size, strike and Chinese characters, so that a single
        // look covers the markup and the line breaking.
        sheet->addChildAt(
            RichLabel::getRichLabel("Plain, {{/color 3fd8c2 style u}}teal and underlined{{/}}, {{/size 32}}large"
                                    "{{/style d}} struck {{/}}and wrapped between words. 英雄之城",
                                    0xF4EFE6, 22, RichLabel::kPlain, 420),
            {50, 300});
        PagePoint* dots = sheet->addChildAt(PagePoint::create(), {600, 340});
        dots->SetMaxValue(4);
        dots->SetCurValue(1);
        sheet->addChildAt(UpdateIndicate::create(), {700, 360});
        sheet->addChildAt(SkillUpdateAnimation::create(), {830, 360});
        // The number holds each of the ten digits once, so a row shows every digit picture of its
        // set, and it still fits a 32-bit int. The rows go down by 62, at y 270, 208, 146 and 84.
        for (int row = 0;
             const char* set : {"level-number%c.png", "shanghai2-%c.png", "hits3-%c.png", "vsnumber_%c.png"}) {
            sheet->addChildAt(EffectManager::getImageNumber(1234567890, set), {720, 270 - 62 * row++});
        }
        return true;
    }
};

const TestScene kBare("bare", "", buildBare);

const Step kOpenKit("open kit", "", [](Words&) {
    showWindow(make<KitWindow>());
    runFrame();
});

// TYPE is the number of a DialogType value. The cast accepts any integer, so the script has to
// give one that the enum defines.
const Step kOpenDialog("open dialog", "TYPE TEXT", [](Words& words) {
    const auto type = static_cast<DialogType>(words.integer());
    BuyTimesTips::offer(words.text(), type, ConfirmValue::Close);
    runFrame();
});

const Step kOpenTip("open tip", "TYPE [CODE...]", [](Words& words) {
    const auto type = static_cast<TipType>(words.integer());
    TipLayer* tip = showWindow(TipLayer::create());
    // Items left by an earlier tip would mix with this one's, so the list starts empty and ends up
    // holding just the codes in the step.
    currentRole().newItems.clear();
    // Each code goes both into the role's new items, twelve of it, and to the tip itself. This
    // comes before SetInfo, so that the items are there when the tip learns its type. With no
    // codes the loop is skipped and the list stays empty.
    while (!words.empty()) {
        const std::string code = words.text();
        currentRole().newItems.push_back({.count = 12, .code = code});
        tip->SetEquipInfo(code);
    }
    tip->SetInfo(type);
    if (type == TipType::NewEquip) tip->ShowEquipInfo(0);
    runFrame();
});

}  // namespace
}  // namespace drive
