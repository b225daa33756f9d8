/*
 * Shows one item on a pop-up board and carries out what its buttons offer. SetItemInfo stores the
 * id and loads the layout, the init methods fill in what the item's type calls for, and
 * showButtons filters the wanted buttons by the item's flags, places them and fits the board's
 * width. The button handlers look the item up again by itemId_, send their request and usually
 * close the board; a single fragment's board stays until the "UseMaterial" reply has arrived.
 */
#include "ui/growth/bag/BoardLayer.h"

#include <fmt/format.h>

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/net/ResponseData.h"
#include "core/player/BackpackManager.h"
#include "data/EquipTables.h"
#include "data/ItemTables.h"
#include "data/TextManager.h"
#include "engine/base/Log.h"
#include "ui/growth/bag/BagRules.h"
#include "ui/growth/bag/BagWidgets.h"
#include "ui/growth/bag/Selection.h"
#include "ui/growth/draw/CardShow.h"
#include "ui/kit/BuyTimesTips.h"
#include "ui/kit/GuideSteps.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/Quality.h"
#include "ui/kit/RichLabel.h"
#include "ui/kit/TouchPriority.h"
#include "world/city/PathfindManager.h"

namespace kx {
namespace {

// The three places in the button panel. The sell button has no fixed one: showButtons moves it to
// the lowest place above the others.
constexpr Vec2 kTopButton{100, 170};
constexpr Vec2 kMiddleButton{100, 100};
constexpr Vec2 kBottomButton{100, 30};
constexpr int kQuestionTag = 13120;
constexpr int kResultShowZ = 99;
/// Anything better is only sold after a question.
constexpr int kBestQualitySoldUnasked = 2;

/// The "type" of a request to use an item.
enum UseCount { kUseOne = 0, kUseAll = 1 };

Color requirementColor(bool met) {
    constexpr int kPlain = 0;
    constexpr int kWarning = 99;
    return UITools::GetColor(met ? kPlain : kWarning);
}

BoardLayer* open(Node* parent, const std::string& itemId, int z) {
    BoardLayer* board = BoardLayer::create();
    board->SetItemInfo(BoardKind::Item, itemId);
    // Without a parent the board is returned unattached, and z is not applied.
    return parent ? parent->addChild(board, z) : board;
}

}  // namespace

BoardLayer* BoardLayer::preview(Node* parent, const std::string& itemId, int z) {
    BoardLayer* board = open(parent, itemId, z);
    // A false showPanel outweighs the four flags after it, so no button is left.
    board->SetItemBtnVisble(false, true, true, true, true);
    return board;
}

BoardLayer* BoardLayer::showSources(Node* parent, const std::string& itemId, int z) {
    BoardLayer* board = open(parent, itemId, z);
    // Asks for the getPath button alone; an item with an empty searchId ends up without that one
    // too.
    board->SetItemBtnVisble(true, false, true, false, false);
    return board;
}

BoardLayer::BoardLayer() : WidgetLayer(TouchPriority::kItemBoard) {
    setZOrder(kZOrder);
}

BoardLayer::~BoardLayer() = default;

void BoardLayer::onEnter() {
    WidgetLayer::onEnter();
    observeOnStage("UseMaterial", [this](const ResponseData& reply) { NetWorkCallBack(reply); });
}

void BoardLayer::SetItemInfo(BoardKind kind, const std::string& itemId) {
    // Has to come before loadBoard, which ends in showButtons and there looks the item up by this
    // id.
    itemId_ = itemId;
    if (kind == BoardKind::Item && loadBoard("UIItemBoardLayer.json")) initItemBoard();
    if (kind == BoardKind::Equipment) loadBoard("UIEquipBoardLayer.json");
}

void BoardLayer::SetItemInfo(BoardKind kind, int slot) {
    if (kind == BoardKind::BodySlot) initMagicStoneByBody(slot);
}

bool BoardLayer::loadBoard(std::string_view layoutName) {
    root_ = addChild(UITools::loadLayout(layoutName));
    if (!root_) return false;
    // Wraps an action so that the click sound comes first, whatever the button does.
    const auto clicking = [](std::function<void()> action) {
        return [action = std::move(action)] {
            KASound::PlayOtherBtnSound();
            action();
        };
    };
    root_->onTap("Button_203563", clicking([this] { RemoveSelf(); }));
    Node* panel = root_->find("ItemBtnPanel");
    sellButton_ = addButton(panel, "ItemSellBtn", "chushou_bwb001.png", KAButtonType::Gold, kTopButton,
                            clicking([this] { askToSell(); }));
    useAllButton_ = addButton(panel, "ItemUseAllBtn", "yijianshiyong_swb001.png", KAButtonType::Plain, kMiddleButton,
                              clicking([this] { use(true); }));
    getPathButton_ = addButton(panel, "ItemGetPathBtn", "qianwang_swb001.png", KAButtonType::Gold, kBottomButton,
                               clicking([this] { goToSource(); }));
    useButton_ = addButton(panel, "ItemUseBtn", "shiyong_swb001.png", KAButtonType::Plain, kBottomButton,
                           clicking([this] { use(false); }));
    // All buttons start hidden. An equipment board, or one for an unknown item, stays that way and
    // offers only the close button.
    showButtons({});
    return true;
}

void BoardLayer::initItemBoard() {
    const ItemDesc* item = ItemLib::getItemDesc(itemId_);
    if (!item) return;
    const int profession = currentRole().profession;
    const Color color = UITools::GetColor(item->color);
    root_->setPicture("ItemFrame", qualityFrame(item->color));
    root_->tint("ItemGlow", color);
    root_->setPicture("ItemIcon", item->getIcon(0, profession));
    root_->setText("ItemName", item->getItemName(profession), color);
    root_->setText("ItemColorValue", tr("equipitemsDesc.pin", {{"pin", item->color}}), color);
    root_->setText("ItemSellPrice", item->sellCoin == -1 ? tr("equipitemsDesc.canotSell")
                                                         : tr("equipitemsDesc.sell", {{"sellCoin", item->sellCoin}}));
    // Without a section of its own, an item gets the sell button at most, and the layout's plain
    // description is left as it is.
    if (!initSection(*item)) return showButtons({.sell = true});

    root_->hide("ItemLine1");
    // The plain label only marks the spot: it is hidden, and a rich text takes its position under
    // the same parent.
    if (Node* plain = root_->find("ItemExplainValue")) {
        plain->setVisible(false);
        plain->parent()->addChildAt(
            RichLabel::getRichLabel(item->getItemDescribe(profession), 0xFFFFFF, 18, RichLabel::kPlain, 350),
            plain->position());
    }
}

bool BoardLayer::initSection(const ItemDesc& item) {
    if (item.type == "magicStone") return initMagicStone();
    if (item.type == "fragment") return initFragment();
    // Gifts and fate boxes need their table row for the required level; without it the item falls
    // back to the sell button.
    if (item.type == "gift") {
        const GiftDesc* gift = GiftLib::getGiftDesc(itemId_);
        if (!gift) return false;
        showRequiredLevel(gift->level);
    } else if (item.type == "fatebox") {
        const FateBoxdescribe* box = FateBoxlib::getFateBoxdescribe(itemId_);
        if (!box) return false;
        showRequiredLevel(box->level);
    }
    const BoardButtons buttons = buttonsOfType(item.type);
    showButtons(buttons);
    // An unknown type has no buttons here, and so counts as having no section.
    return buttons != BoardButtons{};
}

bool BoardLayer::initMagicStone() {
    const MagicStoneDescribe* stone = MagicStoneDeslib::getMagicStoneDesByID(itemId_);
    if (!stone) return false;
    const RoleProfile& role = currentRole();
    showRequiredLevel(stone->level);
    // The text keys count from 1, so prime 0 reads "prime.prime_1". A role of higher rank also
    // gets the plain colour, although stoneFits asks for exactly the stone's rank.
    root_->setText("ItemRankValue", tr("equipitemsDesc.level_2") + tr(fmt::format("prime.prime_{}", stone->prime + 1)),
                   requirementColor(role.roleRank >= stone->prime));
    // Only the last of the stone's stats is shown.
    if (const auto stats = stone->prop.formatString(); !stats.empty())
        root_->setText("ItemCommon", fmt::format("{}+{}", stats.back().first, stats.back().second));
    useButton_->setTitle("xiangqian-wb.png");
    // Set before showButtons, which passes it on to the use button.
    usable_ = stoneFits(role, *stone);
    showButtons(buttonsOfType("magicStone"));
    return true;
}

bool BoardLayer::initFragment() {
    const FragmentDescribe* fragment = FragmentDescLib::getFragmentDescById(itemId_);
    if (!fragment) return false;
    const ItemStruct* held = BackpackManager::getInstance().getItem(itemId_);
    // Having exactly the needed number is enough.
    const bool enough = held && held->count >= fragment->num;
    useButton_->setTitle("hecheng_swb001.png");
    if (enough && held->isBetter) addMarker(*useButton_, useButton_->size().centre() - Vec2{3, 3});

    // One of the two buttons has to go, as both sit at kBottomButton. With 10 pieces needed, 7
    // held leave the way to the source, and 10 held leave the use button.
    BoardButtons buttons = buttonsOfType("fragment");
    (enough ? buttons.getPath : buttons.use) = false;
    showButtons(buttons);
    return true;
}

void BoardLayer::initMagicStoneByBody(int slot) {
    const RoleProfile& role = currentRole();
    // Body slots count from 0 and the table's positions from 1, so slot 0 asks for position 1.
    const MagicStoneDescribe* stone = MagicStoneDeslib::getMagicStoneDesByBodyPos(slot + 1, role.roleRank);
    // Without a stone the board stays empty, and can still be closed.
    SetItemInfo(BoardKind::Item, stone ? stone->id : std::string());
    if (!stone) return logLine("MagicStone Desc is Null iBodyPos%d  RoleCurrentRank%d", slot + 1, role.roleRank);

    const bool worn = !inlaidStone(role, slot).empty();
    const bool inBag = BackpackManager::getInstance().getItem(itemId_) != nullptr;
    // Replaces the buttons that SetItemInfo has just chosen. A filled slot shows none; an empty
    // one offers use if the stone is in the bag, and the way to its source if not.
    SetItemBtnVisble(!worn, false, !inBag, false, inBag);
}

void BoardLayer::showRequiredLevel(int level) {
    root_->show("ItemLevelValue");
    root_->setText("ItemLevelValue", tr("equipitemsDesc.level", {{"level", level}}),
                   requirementColor(currentRole().level() >= level));
}

void BoardLayer::SetItemBtnVisble(bool showPanel, bool sell, bool getPath, bool useAll, bool use) {
    // Does nothing until a layout is loaded, since the buttons do not exist before that.
    if (root_) showButtons(showPanel ? BoardButtons{sell, getPath, useAll, use} : BoardButtons{});
}

void BoardLayer::showButtons(BoardButtons wanted) {
    const ItemDesc* item = ItemLib::getItemDesc(itemId_);
    // For an unknown item there are no flags to go by, and the wanted buttons are taken as they
    // are.
    const BoardButtons shown = item ? allowedButtons(wanted, *item) : wanted;
    sellButton_->setVisible(shown.sell);
    // With useAll shown, the middle and bottom places may be taken, so sell goes on top. With only
    // use or getPath it takes the middle, and alone the bottom.
    sellButton_->setPosition(shown.useAll ? kTopButton : shown.use || shown.getPath ? kMiddleButton : kBottomButton);
    getPathButton_->setVisible(shown.getPath);
    useAllButton_->setVisible(shown.useAll);
    useButton_->setVisible(shown.use);
    useButton_->setEnabled(usable_);
    fitBoard(shown != BoardButtons{});
}

void BoardLayer::fitBoard(bool hasButtons) {
    Node* board = root_->find("ItemBoard");
    Node* buttons = root_->find("ItemBtnPanel");
    Node* close = root_->find("Button_203563");
    if (!board || !buttons || !close) return;
    constexpr float kMargin = 14;
    // The board ends a margin past the panel's right edge, or past its x when the panel is hidden:
    // a panel from 400 to 600 gives a width of 614 or 414.
    const float width = (hasButtons ? buttons->bounds().right() : buttons->x()) + kMargin;
    buttons->setVisible(hasButtons);
    // Moves the close button by as much as the width changes, so it must run before setSize. Going
    // from 614 to 414 shifts it 200 to the left, and a repeated call with the same width shifts it
    // by 0.
    close->setX(close->x() + width - board->width());
    board->setSize({width, board->height()});
    // Centres the board anew: a root 960 wide and a board 614 wide give an x of 173.
    board->setX((root_->width() - width) / 2);
}

void BoardLayer::askToSell() {
    const ItemStruct* stack = BackpackManager::getInstance().getItem(itemId_);
    const ItemDesc* item = stack ? stack->getItemDesc() : nullptr;
    // Colours up to 2 are sold at once, and 3 is the first to ask. A missing stack also goes to
    // sell, which then does nothing.
    if (!item || item->color <= kBestQualitySoldUnasked) return sell();

    KASound::playSellSuccess();
    BuyTimesTips* question = BuyTimesTips::create();
    if (!question) return;
    const auto confirm = [this] {
        KASound::PlayOtherBtnSound();
        removeChildByTag(kQuestionTag);
        sell();
    };
    question->SetInfo({.confirmName = "btn_comfirm",
                       .onConfirm = confirm,
                       .text = tr("shop.shop_4"),
                       .type = DialogType::CancelOrOk});
    // The tag is how the confirm action finds the question to remove it.
    addChild(question, question->zOrder(), kQuestionTag);
}

void BoardLayer::sell() {
    // Looked up again because the stack may have changed while the question was open. The whole
    // stack is sold, not one piece.
    const ItemStruct* stack = BackpackManager::getInstance().getItem(itemId_);
    if (!stack) return;
    KASound::playSellSuccess();
    KAAction::SellMaterial(itemId_, stack->count);
    RemoveSelf();
}

void BoardLayer::use(bool all) {
    const ItemDesc* item = ItemLib::getItemDesc(itemId_);
    // An unknown item has an empty type and takes the general request below.
    const std::string type = item ? item->type : std::string();
    if (type == "medicine") currentRole().giftBoardState = true;
    if (type == "gift") currentRole().showGainTip = true;
    passGuideStep({12});
    // A single stone has its own request; everything else, also a use of all, goes through
    // SendUsedItem.
    if (type == "magicStone" && !all) {
        KAAction::SendMagicStoneUserItem(itemId_, kUseOne, "UseMagicStone");
    } else {
        KAAction::SendUsedItem(itemId_, all ? kUseAll : kUseOne);
    }
    // A fragment's board waits for the reply, to show what it made.
    if (all || type != "fragment") RemoveSelf();
}

void BoardLayer::goToSource() {
    // Closing all windows may take the board's parent away.
    const Ref<BoardLayer> keptAlive = this;
    postNotification("CloseAllLayer");
    PathfindManager& pathfinder = PathfindManager::getInstance();
    pathfinder.switchPathFind(true);
    pathfinder.findPath(PathfindType::ItemSource, 0, itemId_);
    passGuideStep({21});
    RemoveSelf();
}

void BoardLayer::NetWorkCallBack(const ResponseData& reply) {
    // After a failed reply the board stays open.
    if (!reply.ok()) return;
    // Must come before RemoveSelf, after which the board no longer has a parent to show the result
    // on.
    CardShow::present(*parent(), kResultShowZ, reply.data, itemId_);
    RemoveSelf();
}

void BoardLayer::RemoveSelf() {
    // What belongs to the board but hangs on its parent goes first, while parent() can still be
    // reached; removeFromParent comes last because it cuts that link and may free the board.
    hideSelection(parent());
    if (parent()) parent()->removeChildByTag(kSideDetailTag);
    removeFromParent();
}

}  // namespace kx
