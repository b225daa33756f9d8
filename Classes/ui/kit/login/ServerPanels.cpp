/*
 * Builds the two server panels on a shared base that loads the board and slides the panel on and
 * off the screen. Each create function first makes the panel, which gives it its board_, and then
 * fills that board with buttons. The full list is cut into pages of six: addPages sets up a
 * clipped, paged table with a row of dots, and the table calls fillPage for the buttons of a page.
 * The servers and the handler are kept in the panel because fillPage reads them.
 */
#include "ui/kit/login/ServerPanels.h"

#include "engine/action/Actions.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui/kit/CTableView.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/UITools.h"

namespace kx {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr Vec2 kCornerButton{278, -170};

constexpr int kServersPerPage = 6;
constexpr Size kPageSize{750, 220};
constexpr Vec2 kPagesCorner{-375, -105};
constexpr int kPagesPriority = -202;

// The values of Side, -1 and 1, serve as the sign: on a screen 960 wide, Left gives x = -960 and
// Right gives x = 960.
Vec2 outside(ServerPanel::Side side) {
    return {static_cast<float>(side) * visibleSize().width, 0};
}

/// Two columns of three.
Vec2 placeOnPage(int k) {
    // Halving k as an integer puts each pair on one row: 0 and 1 at y = 182, 2 and 3 at 110, 4 and
    // 5 at 38.
    return {k % 2 == 0 ? 200 : 550, 182 - 72 * (k / 2)};
}

void addServer(Node* parent, std::string name, KAButtonType skin, Vec2 position, const ServerInfo& server,
               const ServerButton::Handler& chosen) {
    parent->addChildAt(ServerButton::create(skin, server, chosen), position)->setName(std::move(name));
}

}  // namespace

bool ServerPanel::init() {
    ui::Layout* layout = addChild(UITools::loadLayout("SeverListLayer.json"));
    board_ = layout ? layout->find("Image_bg") : nullptr;
    setSize(visibleSize());
    return board_ != nullptr;
}

void ServerPanel::slideIn(Side from) {
    // Ends an earlier slide, whose last step might be to remove the panel.
    stopAllActions();
    setPosition(outside(from));
    run(act::moveTo(kSlideSeconds, {}));
}

void ServerPanel::slideOut(Side to) {
    stopAllActions();
    run(act::sequence({act::moveTo(kSlideSeconds, outside(to)), act::removeSelf()}));
}

SelectServerPanel* SelectServerPanel::create(const ServerInfo& last, const ServerInfo* suggested,
                                             const ServerButton::Handler& chosen, LoginAction showAll) {
    auto* panel = make<SelectServerPanel>();
    if (!panel) return nullptr;
    ui::Widget* board = panel->board_;
    addServer(board, "lastLoginBtn", LoginSkin::kSuggestedServer, {170, 60}, last, chosen);
    if (suggested) addServer(board, "newServerBtn", LoginSkin::kSuggestedServer, {170, -50}, *suggested, chosen);
    // The picture is shown or hidden together with the button for the suggested server.
    board->show("Image_new", suggested != nullptr);
    addLoginButton(board, "allServerBtn", "suoyoufuben_wb_001.png", LoginSkin::kBack, kCornerButton,
                   std::move(showAll));
    return panel;
}

AllServersPanel* AllServersPanel::create(std::vector<ServerInfo> servers, ServerButton::Handler chosen,
                                         LoginAction back) {
    auto* panel = make<AllServersPanel>();
    if (!panel) return nullptr;
    // Both members must be filled before addPages, which counts servers_ and hands the table a
    // callback that reads them.
    panel->servers_ = std::move(servers);
    panel->chosen_ = std::move(chosen);
    panel->hide("Image_new");
    panel->hide("Image_last");
    panel->addPages();
    if (back) addBackButton(panel->board_, "backBtn", std::move(back), kCornerButton);
    return panel;
}

void AllServersPanel::offerRetry(LoginAction retry) {
    show("noServers");
    onTap("retryBtn", withClick(std::move(retry)));
}

void AllServersPanel::addPages() {
    // Rounds up, so a partly filled page counts: 12 servers give 17 / 6 = 2 pages, 13 give 18 / 6
    // = 3, and none give 0.
    const int pageCount = (static_cast<int>(servers_.size()) + kServersPerPage - 1) / kServersPerPage;
    if (pageCount == 0) return;

    // The corner plus half the page size puts the window at (0, 5) on the board. The table is then
    // moved back by the same half, so that its corner meets the window's.
    auto* window = board_->addChildAt(ClipNode::create(Sprite::create("pics/big_pic/zhezhao.png")),
                                      kPagesCorner + kPageSize.centre());
    window->setAlphaThreshold(0.5f);
    const ui::TableSource pages{kPageSize, [pageCount] { return pageCount; },
                                [this](Node* page, int index) { fillPage(page, index); }};
    auto* table = window->addChildAt(CTableView::create(pages, kPageSize), -kPageSize.centre());
    table->setIsPage(true);
    table->setTouchPriority(kPagesPriority);

    auto* dots = board_->addChildAt(PagePoint::create(), {0, -145}, 12);
    dots->SetMaxValue(pageCount);
    dots->SetCurValue(0);
    // Pages and dots both count from 0, so the page number is passed on as it is.
    table->setNewDelegate([dots](int page) { dots->SetCurValue(page); });
}

void AllServersPanel::fillPage(Node* page, int index) {
    const int first = index * kServersPerPage;
    // The second condition ends a short last page: with 13 servers, page 2 starts at 12 and gets
    // one button.
    for (int k = 0; k < kServersPerPage && first + k < std::ssize(servers_); ++k)
        addServer(page, "serverBtn", LoginSkin::kListedServer, placeOnPage(k), servers_[first + k], chosen_);
}

}  // namespace kx
