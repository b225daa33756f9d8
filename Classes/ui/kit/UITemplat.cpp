/*
 * Builds the shell of a full-screen window and runs its life from the opening animation to
 * removal. init stacks two blocking layers at z -3 and -2 and the frame at -1, which leaves 0 for
 * the content that a derived window loads afterwards. The close button goes through closeLayer to
 * runCloseAction, while the module shortcuts open their module and call runCloseAction directly.
 * closing_ is set at the first close and turned back by nothing here, so the closing animation
 * starts once. layerId_, taken from changeLayerName, picks the title and the extra steps at
 * closing.
 */
#include "ui/kit/UITemplat.h"

#include "core/app/KASound.h"
#include "core/player/RoleProfile.h"
#include "engine/action/Actions.h"
#include "ui/kit/Blockers.h"
#include "ui/kit/StaminaPurchase.h"
#include "ui/kit/guide/NewguideLayer.h"
#include "ui/kit/hud/MainLayer.h"
#include "world/city/BaseCity.h"

namespace kx {
namespace {

constexpr int kWindowZ = 13;

constexpr std::pair<int, std::string_view> kTitles[]{
    {2, "RegisterLabel.png"},
    {3, "CreateRoleLabel.png"},
    {LayerId::Settings, "shezhi-wb.png"},
    {LayerId::DailyTask, "richangrenwu-wb.png"},
    {6, "EnterGame.png"},
    {7, "LoginLabel.png"},
    {8, "SelectRoleLabel.png"},
    {LayerId::StoryMissions, "guanqiaxuanze-headtitle.png"},
    {LayerId::Trials, "shilianzhidi-wb.png"},
    {LayerId::Seals, "fengyinzhanchang-wb.png"},
    {LayerId::Shop, "tehuishangcheng-wb.png"},
    {LayerId::Cards, "jineng-wb.png"},
    {LayerId::Arena, "jingjichang-wb.png"},
    {15, "xiugaimima-wb.png"},
    {LayerId::Chat, "liaotian-wb.png"},
    {LayerId::Horcrux, "wuqi-wb.png"},
    {LayerId::WeaponEvolution, "wuqi-wb.png"},
    {LayerId::GoldExchange, "duihuanjinbi-wb.png"},
    {LayerId::FindFate, "lieming-wb.png"},
    {LayerId::Friends, "haoyou-wb.png"},
    {LayerId::Mail, "youjian-wb.png"},
    {LayerId::Notice, "gonggao-wb.png"},
    {LayerId::Dungeon, "duorenfuben-wb.png"},
    {LayerId::ArenaRanking, "jingjipaihang-wb.png"},
    {LayerId::Rewards, "lingjiang-wb.png"},
    {LayerId::SoulPearl, "mingge-wb.png"},
    {LayerId::Spirit, "shenling-wb.png"},
    {LayerId::Sweeping, "guanqiasaodang-wb.png"},
    {LayerId::Tasks, "renwu-wb.png"},
    {LayerId::Recharge, "chongzhi-wb003.png"},
    {LayerId::Vip, "viptequan-wb.png"},
    {LayerId::Backpack, "beibao-wb.png"},
    {LayerId::Composition, "hecheng-wb001.png"},
    {LayerId::Attributes, "shuxing-wb.png"},
    {LayerId::Physique, "tipo-wb.png"},
    {LayerId::CardDraw, "jinengshangcheng_wb.png"},
    {LayerId::Survival, "shengcunmoshi-wb.png"},
    {LayerId::Vitality, "huoyuedu-wb.png"},
    {LayerId::Ladder, "tiantileitai_wb.png"},
    {LayerId::LadderRewards, "fenzujiangli_wb.png"},
    {LayerId::LadderRankers, "tiantipaihang_wb.png"},
    {LayerId::Fashions, "shizhuang-wb.png"},
};

// Ids missing from the table, None included, fall back to SelectServerTitle.png. The view points
// at string literals, so it stays valid.
std::string_view titleOf(int layerId) {
    const auto* found = std::ranges::find(kTitles, layerId, [](const auto& title) { return title.first; });
    return found != std::end(kTitles) ? found->second : "SelectServerTitle.png";
}

}  // namespace

bool UITemplat::init() {
    setTouchPriority(TouchPriority::kWindow);
    setTouchEnabled(true);
    observe("coinChange", [this] { refreshMoney(); });
    // Removes the window at once, without the closing animation. The check passes over a window
    // that is not in the tree.
    observe("CloseAllLayer", [this] {
        if (parent()) RemoveLayer();
    });
    addChild(NoTouchLayer::create(), -3);
    addChild(MaskLayer::create(), -2);
    if (!makeView()) return false;
    setZOrder(kWindowZ);
    OpenSurfaceEffect();
    if (BaseCity* city = currentCity()) city->setTargetNpc(nullptr, false);
    return true;
}

bool UITemplat::makeView() {
    frame_ = UITools::addLayout(this, "UITemplate.json", TouchPriority::kWindowFrame, -1);
    if (!frame_) return false;
    refreshMoney();
    // Must come before the loop that shows the money buttons, since it may clear moneyVisible_.
    refreshTitle();
    // closeLayer plays a sound and may post a notification before runCloseAction makes its own
    // check, so repeated taps are stopped here.
    frame_->onTap("Btn_close", [this] {
        if (!closing_) closeLayer();
    });
    frame_->onTap("Btn_tili", [] {
        KASound::PlayOtherBtnSound();
        offerStamina();
    });
    for (const auto& [shortcut, module] : {std::pair{"Btn_jingzuan", Module::Recharge},
                                           {"Btn_jinbi", Module::GoldExchange},
                                           {"Btn_shengwang", Module::Arena}}) {
        frame_->onTap(shortcut, [this, module = module] {
            KASound::PlayOtherBtnSound();
            // Tested before runCloseAction sets the flag: the first tap opens the module, later
            // ones during the animation do not.
            if (!closing_) openModule(module);
            runCloseAction();
        });
    }
    for (const char* shortcut : {"Btn_jingzuan", "Btn_jinbi", "Btn_tili"}) frame_->show(shortcut, moneyVisible_);
    frame_->hide("Btn_shengwang");
    return true;
}

ui::Layout* UITemplat::loadContent(std::string_view layoutName, int touchPriority) {
    return content_ = UITools::addLayout(this, layoutName, touchPriority);
}

void UITemplat::refreshTitle() {
    // A virtual call, first made while the base init runs, so an override cannot count on
    // content() yet.
    layerId_ = changeLayerName();
    if (layerId_ == LayerId::StoryMissions || layerId_ == LayerId::Sweeping) moneyVisible_ = false;
    postNotification("OpenOneLayer", layerId_);
    frame_->setPicture("title_image", titleOf(layerId_));
}

void UITemplat::refreshMoney() {
    // The coinChange observer is registered before the frame is loaded.
    if (!frame_) return;
    const RoleProfile& role = currentRole();
    frame_->setText("Label_jingzuan", UITools::FormatNumber(role.diamonds));
    frame_->setText("Label_jinbi", UITools::FormatNumber(role.gold));
    frame_->setText("Label_tili", UITools::FormatNumber(role.stamina));
    frame_->setText("Label_shengwang", UITools::FormatNumber(role.prestige));
}

// Overshoots to 1.1 in 0.2 s and settles at 1 in another 0.02 s, so OpenOverLaeyr follows about
// 0.22 s after the start.
void UITemplat::OpenSurfaceEffect() {
    setScale(0);
    run(act::sequence({act::scaleTo(0.2f, 1.1f), act::scaleTo(0.02f, 1), act::call([this] { OpenOverLaeyr(); })}));
}

void UITemplat::closeLayer() {
    KASound::PlayCancleBtnSound();
    if (layerId_ == LayerId::Recharge) postNotification("onRechargeClose");
    if (layerId_ == LayerId::SoulPearl) openModule(Module::Horcrux);
    runCloseAction();
}

void UITemplat::runCloseAction() {
    // exchange returns the old value: false on the first call, which goes on, and true on later
    // ones, which would otherwise start a second animation and call RemoveLayer twice.
    if (std::exchange(closing_, true)) return;
    run(act::sequence({act::scaleTo(0.15f, 1, 0), act::call([this] { RemoveLayer(); })}));
}

void UITemplat::RemoveLayer() {
    // Without a city HUD there is no guide, and TouchPass is not posted.
    const NewguideLayer* guide = cityHud() ? cityHud()->guide() : nullptr;
    // First, because the guide's next step may close every window that is still open.
    removeFromParent();
    if (guide && guide->ForceGuide(-1)) postNotification("TouchPass");
}

}  // namespace kx
