/*
 * Lists friends as rows and sends the request to enter the story mission with the one picked, or
 * with kNoHelper from the pass button. SetInfo comes after init, keeps the area and difficulty for
 * that button and hands copies to each row. The back button closes the list without sending
 * anything.
 */
#include "ui/missions/select/HelpBattleFriendLayer.h"

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "data/JsonUtil.h"
#include "data/RoleTables.h"
#include "ui/kit/Blockers.h"
#include "ui/kit/KAButton.h"
#include "ui/missions/select/MissionRules.h"

namespace kx {
namespace {

constexpr int kTouchPriority = -204;

void enterStory(int area, int helper, int difficulty) {
    KASound::PlayOtherBtnSound();
    KAAction::SendApplyEnterFight(static_cast<int>(PveMode::Story), area, helper, difficulty);
}

}  // namespace

sFriendBaseInfo sFriendBaseInfo::fromJson(const Json::Value& entry) {
    const auto number = [&](const char* key) { return JsonUtil::getIntValue(entry, key); };
    // The order follows the fields of the struct, since the values are matched by position; five
    // of them are ints and would swap unnoticed.
    return {number("l"), number("rtp"), number("s"), number("c"), number("r"), JsonUtil::getStringValue(entry, "n")};
}

bool FriendItem::init() {
    ui::Layout* row = addChild(UITools::loadLayout("UIHelpBattleFriendItem.json"));
    if (!row) return false;
    row->setPosition({});
    setSize(row->size());
    return true;
}

void FriendItem::SetInfor(const sFriendBaseInfo& helper, int area, int difficulty) {
    if (const RoleDescribe* hero = RoleDescLib::getRoleDesc(helper.profession)) {
        setPicture("HelpBFHeadImg", hero->keyName + "-dlhead.png");
    }
    setText("HelpBFName", helper.name);
    setNumber("HelpBFLevelValue", helper.level);
    setNumber("HelpBFFightValue", helper.fightValue);
    setNumber("HelpBFTimesValue", helper.count);
    // The number must be set first, because its width decides where this label starts.
    find("HelpBFTimes1")->setX(find("HelpBFTimesValue")->bounds().right());
    // Captures plain copies: `helper` refers into the caller's list, which may be gone when the
    // tap comes.
    onTap("HelpBFItemBtn", [area, id = helper.roleId, difficulty] { enterStory(area, id, difficulty); });
}

bool HelpBattleFriendLayer::init() {
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    addChild(MaskLayer::create());
    root_ = UITools::addLayout(this, "UIHelpBattleFriendLayer.json", kTouchPriority - 1, 10);
    if (!root_) return false;
    addButton(root_, "HelpBFBackBtn", "fanhuiy_wb001.png", KAButtonType::SmallGold, {340, 60}, [this] {
        KASound::PlayOtherBtnSound();
        removeFromParent();
    });
    addButton(root_, "HelpBFPassBtn", "tiaoguo_wb001.png", KAButtonType::SmallGold, {620, 60}, [this] {
        // Sent before the layer is removed, because both values are its members.
        enterStory(area_, kNoHelper, difficulty_);
        removeFromParent();
    });
    return true;
}

void HelpBattleFriendLayer::onEnter() {
    Layer::onEnter();
    observeOnStage("FriendAssistRemove", [this] { removeFromParent(); });
}

void HelpBattleFriendLayer::SetInfo(const std::vector<sFriendBaseInfo>& friends, int area, int difficulty) {
    area_ = area;
    difficulty_ = difficulty;
    root_->show("HelpBFNoDescriLabel", friends.empty());
    auto* list = root_->find<ui::ListView>("friends");
    if (!list) return;
    // Rows are added to what the list already holds.
    for (const sFriendBaseInfo& helper : friends) {
        if (FriendItem* row = list->addChild(FriendItem::create())) row->SetInfor(helper, area, difficulty);
    }
}

}  // namespace kx
