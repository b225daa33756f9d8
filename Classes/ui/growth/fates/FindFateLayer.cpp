/*
 * Taps on seers, buttons and bag cells send requests, and the reply handlers apply the bag change
 * to the profile's tempFateCells before redraw paints seers, cells, selection and money from that
 * profile. A tapped cell opens a LifeSqBoard, whose sell and pick-up buttons get their handlers
 * from here. onEnter registers the reply handlers and does the first drawing, so init only wires
 * taps and prices. Seers and cells count from 0, as do the widget names made from them, while the
 * price rows count from 1.
 */
#include "ui/growth/fates/FindFateLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "data/ItemTables.h"
#include "ui/growth/fates/FateViews.h"
#include "ui/growth/fates/LifeSqBoard.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/WeakTips.h"
#include "ui/kit/hud/Modules.h"

namespace kx {
namespace {

constexpr int kSeerCount = 5;
constexpr int kCellCount = RoleProfile::kTempFateCellCount;
constexpr int kHuntedPrompt = 41;
constexpr int kSoldPrompt = 46;
constexpr int kLitPrompt = 87;
/// The fate bag filled up before all was picked up.
constexpr int kPartlyPickedUp = 2005;
constexpr Vec2 kInlayButtonPlace{876, 210};

// Both names go out with the same SendGetJewel request. The separate reply name is what lets
// DiamondLight end in its own prompt, 87 instead of 41.
constexpr auto kHuntReply = "GetJewel";
constexpr auto kLightReply = "Jewel_light_cmd";
// The first argument of SendGetJewel. The second is the seer with AtSeer and 0 with the other two.
enum Hunt { AtSeer = 0, OneKey = 1, DiamondLight = 2 };

std::string numbered(std::string_view name, int number) {
    return fmt::format("{}_{}", name, number);
}

// Puts the common button sound before the action. The close button is not wrapped, as it plays a
// sound of its own.
ui::TapHandler withClick(std::function<void()> action) {
    return [action = std::move(action)] {
        KASound::PlayOtherBtnSound();
        action();
    };
}

}  // namespace

bool FindFateLayer::init() {
    if (!UITemplat::init() || !loadContent("UIFindFateLayer.json")) return false;
    addButtons();
    for (int cell = 0; cell < kCellCount; ++cell)
        content()->onTap(numbered("Under", cell), withClick([this, cell] { inspect(cell); }));
    for (int seer = 0; seer < kSeerCount; ++seer) {
        content()->onTap(numbered("LieMingImage", seer),
                         withClick([seer] { KAAction::SendGetJewel(AtSeer, seer, kHuntReply); }));
        // Seer 0 takes price row 1 and seer 4 takes row 5. Without a row the label keeps what the
        // layout gave it.
        if (const ExtractFateDesc* price = ExtractFateLib::getExtractFateDesc(seer + 1))
            content()->setNumber(numbered("Price", seer), price->needCoin);
    }
    if (const ExtractFateDesc* last = ExtractFateLib::getExtractFateDesc(kSeerCount))
        content()->setNumber("PriceLight", last->needMoney);
    return true;
}

void FindFateLayer::addButtons() {
    content()->onTap("Button_9933_0_0", [this] {
        KASound::PlayCancleBtnSound();
        RemoveLayer();
    });
    content()->onTap("Button_dl", withClick([] { KAAction::SendGetJewel(DiamondLight, 0, kLightReply); }));
    addButton(content(), "Button_10000_0", "yijianshiqu_wb001.png", KAButtonType::LargePlain, {145, 70},
              withClick([] { KAAction::SendPickUpJewel(FateScope::All, 0); }));
    addButton(content(), "Button_10000_1", "yijianmaichu_wb001.png", KAButtonType::LargePlain, {491, 70},
              withClick([this] { sell(0, FateScope::All); }));
    addButton(content(), "Button_10115_0_1_0", "yijianlianhun_bwb001.png", KAButtonType::LargeGold, {826, 70},
              withClick([] { KAAction::SendGetJewel(OneKey, 0, kHuntReply); }));
    addButton(content(), "Button_9990_0", "xiangqian_swb001.png", KAButtonType::SmallPlain, kInlayButtonPlace,
              withClick([this] {
                  // The new module opens first: leaving the parent may release this layer, so
                  // nothing should use it after that.
                  openModule(Module::Horcrux);
                  removeFromParent();
              }));
}

void FindFateLayer::onEnter() {
    UITemplat::onEnter();
    observeOnStage(kHuntReply, [this](const ResponseData& reply) { onHunted(reply, kHuntedPrompt); });
    observeOnStage(kLightReply, [this](const ResponseData& reply) { onHunted(reply, kLitPrompt); });
    observeOnStage("PickUpJewel", [this](const ResponseData& reply) { onPickedUp(reply); });
    observeOnStage("SellJewel", [this](const ResponseData& reply) { onSold(reply); });
    redraw();
}

void FindFateLayer::redraw() {
    RefreshLucky();
    RefreshBackPack();
    SetSelectFate(-1);
    refreshMoney();
}

void FindFateLayer::RefreshLucky() {
    const RoleProfile& role = currentRole();
    for (int seer = 0; seer < kSeerCount; ++seer) {
        // A luck list shorter than five leaves the seers past its end unlit. With {1, 0}, seer 0
        // can be tapped and seers 1 to 4 cannot.
        const bool isLit = seer < std::ssize(role.findFateLuck) && role.findFateLuck[seer] != 0;
        content()->show(numbered("LieMingSelect", seer), !isLit);
        if (ui::Widget* card = content()->find(numbered("LieMingImage", seer))) card->setTouchable(isLit);
    }
    content()->setNumber("Label_10795_0", role.findFateFree);
}

void FindFateLayer::RefreshBackPack() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto part = [&](std::string_view name) { return content()->find(numbered(name, cell)); };
        // An empty cell gives a null fate, which clears whatever the last drawing left there.
        showFateFace({part("Color"), part("Image"), part("Name")}, fateDescAt(currentRole().tempFateCells, cell));
    }
}

void FindFateLayer::SetSelectFate(int index) {
    for (int cell = 0; cell < kCellCount; ++cell) content()->show(numbered("SelectImage", cell), cell == index);
}

void FindFateLayer::inspect(int index) {
    constexpr int kBoardZ = 2001;
    const FateDesc* fate = fateDescAt(currentRole().tempFateCells, index);
    // A cell without a fate opens no board and leaves the selection alone.
    LifeSqBoard* board = fate ? addChild(LifeSqBoard::create(), kBoardZ) : nullptr;
    if (!board) return;
    board_ = board;
    board->setTouchPriority(TouchPriority::kWindowFrame - 1);
    board->SetInfor(LifeSqSrc::TemporaryBag, index, {.preview = true, .allowConsume = true});
    // Has to follow SetInfor, which sets the source this call checks and would offer the button
    // again. For colour 0 pick-up disappears and the sell button drops into its place.
    board->SetPickUpVisible(fate->color != 0);
    board->SetSellBtnCallBack(withClick([this, index] {
        sell(index, FateScope::One);
        closeBoard();
    }));
    board->SetPickUpBtnCallBack(withClick([this, index] {
        KAAction::SendPickUpJewel(FateScope::One, index);
        closeBoard();
    }));
    SetSelectFate(index);
}

void FindFateLayer::closeBoard() {
    SetSelectFate(-1);
    // The board can also close itself, so the weak reference may have nothing left to close.
    if (LifeSqBoard* board = board_.get()) board->Close();
}

void FindFateLayer::sell(int position, int type) {
    // Noted before the request goes out, because onSold finds the gain by comparing balances.
    coinsBeforeSale_ = currentRole().gold;
    KAAction::SendSellJewel(position, type);
}

// Serves hunting and lighting alike. A lack of diamonds leads to the recharge offer without a
// redraw; other refusals leave the cells unchanged but still redraw.
void FindFateLayer::onHunted(const ResponseData& reply, int prompt) {
    if (reply.ret == ResultCode::kNotEnoughDiamonds) {
        BuyTimesTips::offer(tr("prompt.P47"), DialogType::Recharge);
        return;
    }
    if (reply.ok()) {
        KASound::PlayFindFateSound();
        applyTempBagChange(currentRole().tempFateCells, reply.data);
        WeakTipEnum::showPromptWithRetCode(prompt);
    }
    redraw();
}

void FindFateLayer::onPickedUp(const ResponseData& reply) {
    constexpr int kSparksZ = 65536;
    // A partial pick-up has moved some fates too, so its change must be applied like that of a
    // full success.
    if (reply.ok() || reply.ret == kPartlyPickedUp) {
        KASound::playEffectSound("UI_4");
        for (const int cell : applyTempBagChange(currentRole().tempFateCells, reply.data)) {
            // Sparks start at the icon of each cell that applyTempBagChange returns. The point is
            // converted to content's coordinates, in which kInlayButtonPlace is given as well.
            if (const Node* icon = content()->find(numbered("Image", cell)))
                flySparks(*content(), content()->toLocal(icon->worldPosition()), kInlayButtonPlace, kSparksZ);
        }
    }
    redraw();
}

void FindFateLayer::onSold(const ResponseData& reply) {
    if (reply.ok()) {
        KASound::playSellSuccess();
        applyTempBagChange(currentRole().tempFateCells, reply.data);
        // With 500 coins before the sale and 620 now, the gain is 120. The profile's gold must
        // therefore be up to date by the time this runs; without a gain there is no prompt.
        const int gain = currentRole().gold - coinsBeforeSale_;
        if (gain > 0) WeakTipEnum::showPromptWithRetCode(kSoldPrompt, {{"Num", gain}});
    }
    redraw();
}

}  // namespace kx
