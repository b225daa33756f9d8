/*
 * Shows one page of privileges per VIP level, with buttons to turn pages and one that leads to
 * recharging. init() creates all pages empty, and fillAround() gives content to those near the
 * current one as the view moves. A page's text comes from vipPrivileges(), which compares a
 * level's table row with the row below it. turning_ is set when a button starts a turn and cleared
 * by the page callback.
 */
#include "ui/social/vip/VipLayer.h"

#include "core/app/KASound.h"
#include "core/player/RoleProfile.h"
#include "data/EconomyTables.h"
#include "data/TextManager.h"
#include "ui/kit/KAButton.h"
#include "ui/kit/hud/MainLayerChatItem.h"
#include "ui/kit/hud/Modules.h"
#include "ui/social/vip/VipBoardLayer.h"

namespace kx {
namespace {

constexpr int kContentPriority = -203;

// Pairs each text key with its table column; the order here is the order of the lines on a page.
constexpr std::pair<const char*, int VipDescribe::*> kPrivileges[]{
    {"VIP.guaji", &VipDescribe::guaji},
    {"VIP.restLimit", &VipDescribe::restLimit},
    {"VIP.buyRest", &VipDescribe::buyRest},
    {"VIP.buySecfb", &VipDescribe::buySecfb},
    {"VIP.buyShilian", &VipDescribe::buyShilian},
    {"VIP.buyFengyin", &VipDescribe::buyFengyin},
    {"VIP.buyCoin", &VipDescribe::buyCoin},
    {"VIP.friendNum", &VipDescribe::friendNum},
    {"VIP.friendPointTime", &VipDescribe::friendPointTime},
};

}  // namespace

// Level 0 has no level below it and yields no lines.
std::vector<std::string> vipPrivileges(int level) {
    const VipDescribe* own = VipDescLib::getVipDesc(level);
    const VipDescribe* below = level > 0 ? VipDescLib::getVipDesc(level - 1) : nullptr;
    std::vector<std::string> lines;
    if (!own || !below) return lines;
    if (level > 1) lines.push_back(tr("VIP.baohan", {{"No", 1}, {"num", level - 1}}));
    for (const auto& [key, column] : kPrivileges) {
        const int value = own->*column;
        // A privilege is listed if it is set and differs from the level below. The number follows
        // the lines so far: at level 5 the first change is number 2, after the line that refers to
        // level 4; at level 1 it is number 1.
        if (value != 0 && value != below->*column) lines.push_back(tr(key, {{"No", lines.size() + 1}, {"Num", value}}));
    }
    return lines;
}

void VipContentItem::SetInfor(int level) {
    constexpr float kHeadingHeight = 62;
    RemoveList();
    ui::Layout* page = addChildAt(UITools::loadLayout("UIVipPage.json"), {});
    if (!page) return;
    showVipDigits(page->find("digits"), level);
    if (const VipDescribe* vip = VipDescLib::getVipDesc(level))
        page->setPicture("halfbody", "pics/bsx/" + vip->halfbody);
    float used = kHeadingHeight;
    for (const std::string& line : vipPrivileges(level)) used = AddItemToVipPanel(line, used);
}

float VipContentItem::AddItemToVipPanel(const std::string& text, float usedHeight) {
    constexpr float kLineGap = 5;
    MainLayerChatItem* line = MainLayerChatItem::create();
    line->SetVipInfo(text, 720, 20);
    usedHeight += line->GetMainLayerChatItemSize().height + kLineGap;
    addChildAt(line, {20, height() - usedHeight});
    return usedHeight;
}

bool VipLayer::init() {
    if (!UITemplat::init() || !loadContent("UIVIP.json", kContentPriority)) return false;
    pages_ = content()->find<ui::PageView>("VipPages");
    if (!pages_) return false;
    addChild(VipBoardLayer::create());

    for (int level = 1; level <= kTopVipLevel; ++level) pages_->addChild(VipContentItem::create());
    // Page 0 holds level 1, so a role at VIP 3 starts at index 3, the page of level 4.
    pages_->jumpTo(currentRole().vipLevel);
    // The callback is set only below, so the first pages are filled by hand.
    fillAround(pages_->currentPage());
    pages_->onPage([this](int index) {
        turning_ = false;
        fillAround(index);
    });

    content()->onTap("Button_75509", [this] { turnBy(-1); });
    content()->onTap("Button_75509_0", [this] { turnBy(1); });
    addButton(content(), "Button_75512", "chongzhi_wb001.png", KAButtonType::Gold, {836, 498}, [this] {
        KASound::PlayOtherBtnSound();
        removeFromParent();
        openModule(Module::Recharge);
    });
    return true;
}

void VipLayer::turnBy(int step) {
    KASound::playturnPage();
    const int index = pages_->currentPage() + step;
    // Refusing a step past either end before turning_ is set matters: without a page change, no
    // callback would clear the flag.
    if (turning_ || !pages_->page(index)) return;
    turning_ = true;
    pages_->turnTo(index);
}

void VipLayer::fillAround(int index) {
    for (int each = 0; each < pages_->pageCount(); ++each) {
        auto* page = static_cast<VipContentItem*>(pages_->page(each));
        if (std::abs(each - index) > 1) {
            page->RemoveList();
        } else if (!page->isFilled()) {
            // Filled pages are left as they are, so a turn builds only the pages that have newly
            // come within one step.
            page->SetInfor(each + 1);
        }
    }
}

}  // namespace kx
