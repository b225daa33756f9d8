/*
 * Shows one fate from the profile and offers the buttons that suit its bag: sell and pick-up for
 * the temporary bag; inlay, lock and consume for the fate bag. SetInfor must come first, since it
 * stores the source, index and options that the later calls and the button handlers use. Sell and
 * pick-up are handled by whoever opens the board, while the other three send their requests from
 * here. The board keeps no copy of the fate, so calling SetInfor again brings it back in line with
 * the profile.
 */
#include "ui/growth/fates/LifeSqBoard.h"

#include <fmt/format.h>

#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "data/EquipTables.h"
#include "data/ItemTables.h"
#include "data/TextManager.h"
#include "ui/growth/fates/FateViews.h"
#include "ui/kit/KAButton.h"

namespace kx {
namespace {

constexpr int kDefaultPriority = -10000;
constexpr int kUnsellable = -1;

constexpr auto kSell = "Button_selling";
constexpr auto kPickUp = "Button_shiqu";
constexpr auto kInlay = "Button_77944";
constexpr auto kLock = "Button_9990_0_0";
constexpr auto kConsume = "Button_9990_0_0_0";

/// The three places of the button column, from its foot.
constexpr Vec2 kLow{100, 30};
constexpr Vec2 kMiddle{100, 100};
constexpr Vec2 kHigh{100, 170};

}  // namespace

void LifeSqBoard::preview(Node* parent, const std::string& id) {
    constexpr int kAboveTips = -2010;
    constexpr int kBoardZ = 2000;
    const FateCells& bag = currentRole().fateBag;
    // The first match wins when the bag holds several fates of this id. Its place in the bag is
    // the index that SetInfor needs.
    const auto cell = std::ranges::find(bag, id, &ObjFatePackCell::id);
    LifeSqBoard* board = cell != bag.end() ? parent->addChild(create(), kBoardZ) : nullptr;
    if (!board) return;
    board->setTouchPriority(kAboveTips);
    board->SetInfor(LifeSqSrc::FateBag, static_cast<int>(cell - bag.begin()), {.hideButtons = true});
}

bool LifeSqBoard::init() {
    setTouchPriority(kDefaultPriority);
    root_ = addChild(UITools::loadLayout("UILifeTips.json"));
    ui::Widget* column = root_ ? root_->find("Panel_11655") : nullptr;
    if (!column) return false;
    for (const char* way : {"Panel_12087", "Button_202306"}) root_->onTap(way, [this] { Close(); });
    // Sell and pick-up start without a handler; the opener supplies them. They can share the
    // lowest place with lock, because lock is never offered together with them and placeSellButton
    // lifts sell whenever pick-up is visible.
    addButton(column, kSell, "chushou_bwb001.png", KAButtonType::Plain, kLow, nullptr);
    addButton(column, kPickUp, "shiqu_swb001.png", KAButtonType::Gold, kLow, nullptr);
    addButton(column, kInlay, "xiangqiany_swb001.png", KAButtonType::Gold, kMiddle, [this] { inlay(); });
    addButton(column, kLock, "suoding_swb001.png", KAButtonType::Plain, kLow, [this] { toggleLock(); });
    addButton(column, kConsume, "xiaohao_swb001.png", KAButtonType::Gold, kHigh, [this] { consume(); });
    // The lock button does not wait for the server, so a refusal has to turn it back.
    observe("jewelBagChange", [this](const ResponseData& reply) {
        // The profile still has the old lock state, as toggleLock changes only locked_, so reading
        // it again undoes the early switch.
        if (!reply.ok()) SetInfor(source_, index_, options_);
    });
    return true;
}

void LifeSqBoard::SetInfor(LifeSqSrc source, int index, Options options) {
    source_ = source;
    index_ = index;
    options_ = options;
    const bool isTemporary = source == LifeSqSrc::TemporaryBag;
    const FateCells& bag = isTemporary ? currentRole().tempFateCells : currentRole().fateBag;
    const ObjFatePackCell* cell = fateAt(bag, index);
    const FateDesc* fate = fateDescAt(bag, index);

    const bool canTake = isTemporary && !options.hideButtons;
    const bool canRefine = !isTemporary && !options.hideButtons;
    offer(kPickUp, canTake);
    offer(kSell, canTake && !(fate && fate->sellCoin == kUnsellable));
    // Looks at whether pick-up is visible, so it has to run after pick-up has been offered or
    // withdrawn.
    placeSellButton();
    for (const char* button : {kInlay, kLock, kConsume}) offer(button, canRefine);
    locked_ = cell && cell->locked;
    // showLock decides about the consume button by itself. Without this condition it could bring
    // back a button that was just hidden.
    if (canRefine) showLock();

    if (!fate) return;
    // The cell's level field holds experience points, from which showFate works out the level.
    showFate(*fate, cell->level);
    showSet(*fate);
}

void LifeSqBoard::offer(std::string_view button, bool offered) {
    root_->show(button, offered);
    root_->enable(button, offered);
}

void LifeSqBoard::placeSellButton() {
    root_->find(kSell)->setPosition(root_->find(kPickUp)->isVisible() ? kMiddle : kLow);
}

// On a board of the fate bag the call does nothing, so sell stays hidden there.
void LifeSqBoard::SetSellBtnVisible(bool visible) {
    if (source_ == LifeSqSrc::TemporaryBag) offer(kSell, visible);
}

void LifeSqBoard::SetPickUpVisible(bool visible) {
    if (source_ == LifeSqSrc::TemporaryBag) offer(kPickUp, visible);
    placeSellButton();
}

void LifeSqBoard::SetSellBtnCallBack(ui::TapHandler handler) {
    root_->onTap(kSell, std::move(handler));
}

void LifeSqBoard::SetPickUpBtnCallBack(ui::TapHandler handler) {
    root_->onTap(kPickUp, std::move(handler));
}

void LifeSqBoard::showLock() {
    // A locked fate cannot be consumed, so the button goes as soon as the lock is set and returns
    // when it is lifted, provided the options allow it.
    offer(kConsume, options_.allowConsume && !locked_);
    root_->find<KAButton>(kLock)->setTitle(locked_ ? "jiesuo_swb001.png" : "suoding_swb001.png");
}

void LifeSqBoard::showFate(const FateDesc& fate, int experience) {
    // A negative result counts as level 0, so getProp is not asked for a level below that.
    const int level = std::max(0, fate.GetLevel(experience));
    const Color color = UITools::GetColor(fate.color);
    showFateFace({root_->find("ImageView_11591_0"), root_->find("ImageView_11591_1"), root_->find("Label_11594")},
                 &fate);
    root_->setText("description", tr(fmt::format("equipitems.{}.desc", fate.id)));
    root_->setText("Label_112852", fate.sellCoin == kUnsellable
                                       ? tr("equipitemsDesc.canotSell")
                                       : tr("equipitemsDesc.sell", {{"sellCoin", fate.sellCoin}}));
    root_->setNumber("Label_11595_0_0_0", level);
    root_->setNumber("Label_11594_0_0", fate.getProp(level).getFightValue());
    root_->setText("Label_11595_0", std::to_string(fate.color), color);
    root_->tint("Label_11595", color);
    root_->show("ImageView_11619_0", fate.color <= 0);
    showFateStat(*root_, "Label_78775", "Label_78775_1", fate, level);
}

void LifeSqBoard::showSet(const FateDesc& fate) {
    root_->show("ScrollView_202305", fate.coverSet != 0);
    root_->show("noSet", fate.coverSet == 0);
    const CoverSetDesc* set = fate.coverSet != 0 ? CoverSetLib::getCoverSetDesc(fate.coverSet) : nullptr;
    if (!set) return;
    // A copy, so that the preview can put the fate into a socket without changing what the role
    // wears. With socket 2 it replaces the third entry; a socket outside the list leaves the copy
    // as it is.
    FateCells sockets = currentRole().fateCells;
    if (options_.preview && options_.socket >= 0 && options_.socket < std::ssize(sockets))
        sockets[options_.socket] = {fate.id, 0};
    root_->setText("setName", tr(fmt::format("setItem.T{}.name", set->id)));
    showCoverSet(*root_, {"CoverATT_", "CoverSetName_", 0}, *set, sockets);
}

void LifeSqBoard::toggleLock() {
    // The new state is shown before the request is sent, and the observer set up in init turns it
    // back on a refusal.
    locked_ = !locked_;
    showLock();
    KAAction::SendLockPearl(index_);
}

void LifeSqBoard::consume() {
    // The fate at index_ is fed to the one worn in the socket. The board closes even when
    // confirmAppetite says no.
    if (confirmAppetite(options_.socket)) KAAction::SendUpgradeJewel(options_.socket, FateScope::One, index_);
    Close();
}

void LifeSqBoard::inlay() {
    KAAction::SendFillInJewel(options_.socket, index_);
    Close();
}

void LifeSqBoard::Close() {
    // The host has to be found before the removal, while parent() still leads to it.
    if (auto* host = dynamic_cast<ui::WidgetLayer*>(parent())) host->setTouchEnabled(true);
    removeFromParent();
}

}  // namespace kx
