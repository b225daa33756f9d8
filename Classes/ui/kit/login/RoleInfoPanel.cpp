/*
 * Presents one hero before the role is created: background strips, a moving figure, four skills
 * with their texts, and a box for the name. init builds all this around a layout file, whose
 * widgets are found by name or, for the skill buttons, by the tags 1 to 4. A tap on a skill goes
 * through showSkill, which changes figure, marker, picture and text together. confirm checks the
 * name and sends the request, and NewLoginLayer calls standStill when the creation has succeeded.
 */
#include "ui/kit/login/RoleInfoPanel.h"

#include <fmt/format.h>

#include "core/net/KAAction.h"
#include "data/RoleTables.h"
#include "data/WordTables.h"
#include "data/WorldTables.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"
#include "ui/kit/RichLabel.h"
#include "ui/kit/TouchPriority.h"
#include "ui/kit/UITools.h"
#include "ui/kit/WeakTips.h"
#include "ui/kit/login/HeroLook.h"
#include "world/render/RoleShow.h"

namespace kx {
namespace {

constexpr int kSkillCount = 4;
constexpr size_t kLongestName = 7;
constexpr int kForbiddenName = 1029;
constexpr float kFigureScale = 1.4f;

enum Sex { kMale = 1, kFemale = 2 };
enum Depth { kGround = 3, kLayout = 10 };

}  // namespace

std::string randomRoleName(int profession) {
    // Two separate draws, so the first name and the last name usually come from different rows.
    const NameRandomDesc* first = NameRandomDescLib::RandomNameRandomDesc();
    const NameRandomDesc* last = NameRandomDescLib::RandomNameRandomDesc();
    if (!first || !last) return {};
    const RoleDescribe* role = RoleDescLib::getRoleDesc(profession);
    const int sex = role ? role->sex : 0;
    // Without a known sex the name consists of the first part alone.
    return first->firstName + (sex == kMale ? last->lastNameMen : sex == kFemale ? last->lastNameWomen : "");
}

RoleInfoPanel::RoleInfoPanel(const HeroLook& hero, LoginAction back) : hero_(hero), back_(std::move(back)) {}

bool RoleInfoPanel::init() {
    // Without the layout there is nothing to fill, so init fails and the rest is not built.
    if (!addChild(UITools::loadLayout("RoleInfoLayer.json"), kLayout)) return false;
    // The size comes first, since the background, the figure and the enter button are placed by
    // it.
    setSize(visibleSize());
    // The hero's index completes each name: for index 1, "image_title1.png" and "image_1.png". The
    // latter is the picture HeroCorners puts in its upper corner.
    for (const char* picture : {"image_title", "image_", "image_skill", "image_di"})
        setPicture(picture, fmt::format("{}{}.png", picture, hero_.index));
    addBackground();

    figure_ = addChildAt(RoleShow::getRoleShow(hero_.profession, 0, RoleState::Skill1, kDetailFull),
                         size().at({0.3f, 0.3f}), kGround);
    figure_->setScale(kFigureScale);
    for (int skill = 1; skill <= kSkillCount; ++skill) addSkillButton(skill);
    // Needs the figure, whose state it sets, so it follows the figure's creation.
    showSkill(1);

    addEditBox();
    addBackButton(this, "backCreateRoleBtn", back_);
    addLoginButton(this, "enterBtn", "queren_wb_002.png", LoginSkin::kGoOn, {width() - 135, 50}, [this] { confirm(); });
    return true;
}

void RoleInfoPanel::addBackground() {
    const BackgroundDescribe* background = BackgroundLib::getBgDesc(hero_.background);
    if (!background) return;
    for (size_t i = 0; i < background->pic.size(); ++i) {
        // The list of offsets may be shorter than that of pictures; strips beyond its end stand at
        // 0. Fractions are cut off, so 12.7 becomes 12.
        const float y = i < background->offsetY.size() ? std::trunc(background->offsetY[i]) : 0;
        Sprite* strip = Sprite::create("pics/bg/" + background->pic[i]);
        // Each further strip lies one deeper: 3, 2, 1 and so on. The first shares its depth with
        // the figure, which init adds afterwards, and the layout at 10 is in front of them.
        if (addChildAt(strip, {width() / 2, y}, kGround - static_cast<int>(i))) strip->setAnchor({0.5f, 0});
    }
}

void RoleInfoPanel::addSkillButton(int skill) {
    ui::Widget* button = findByTag(skill);
    if (!button) return;
    ClipNode* window = button->addChild(ClipNode::create(Sprite::create(ui::findPicture("amazing-circle.png"))));
    // The circle is a stencil: the icon shows where the circle's alpha passes one half, which cuts
    // the square picture round.
    window->setAlphaThreshold(0.5f);
    window->addChild(Sprite::create(ui::findPicture(fmt::format("skillIcon_{}_{}.png", hero_.profession, skill))));
    button->onTap(withClick([this, skill] { showSkill(skill); }));
}

void RoleInfoPanel::showSkill(int skill) {
    // Stores the new skill and compares the old one in a single step; a repeated tap does not
    // restart the animation or rebuild the text.
    if (std::exchange(shownSkill_, skill) == skill) return;
    // Skills count from 1 and the states from 0.
    figure_->setState(RoleStateUtil::getSkillStateWithIndex(skill - 1));
    if (Node* marker = find("marker"), *button = findByTag(skill); marker && button)
        marker->setPosition(button->parent()->position());
    setPicture("skillName", fmt::format("skillName_{}_{}.png", hero_.profession, skill));

    if (Node* place = find("skillText")) {
        const std::string text = tr(fmt::format("createPlayer.createPlayer_{}_{}", hero_.profession, skill));
        // The old text is a child of the same place and would show through the new one.
        place->removeAllChildren();
        place->addChild(RichLabel::getRichLabel(text, 0xffffff, 22, RichLabel::kPlain, 315));
    }
}

void RoleInfoPanel::addEditBox() {
    nameBox_ = ui::EditBox::create({220, 38}, "lucency.png", TouchPriority::kEditBox);
    nameBox_->setName("roleName");
    nameBox_->setPlaceholder(tr("createPlayer.nameHint"));
    nameBox_->setMaxLength(kLongestName);
    nameBox_->setFontSize(22);
    nameBox_->setTextColor(kWhite);
    if (Node* frame = find("nameBox")) frame->addChild(nameBox_);

    const auto suggest = [this] { nameBox_->setText(randomRoleName(hero_.profession)); };
    // The box starts with a random name, and the button draws another through the same lambda.
    suggest();
    onTap("randBtn", withClick(suggest));
}

void RoleInfoPanel::confirm() {
    const std::string& name = nameBox_->text();
    // The filter returns the name with forbidden words replaced, so any difference means that
    // there was one. The name is then refused with a prompt, and neither dialogue nor request
    // follows.
    if (BlaskWordLib::ReplaceBlackWord(name) != name) return WeakTipEnum::showPromptWithRetCode(kForbiddenName);
    playStartDialogue(hero_.profession);
    KAAction::SendApplyCreateRole(name, hero_.profession);
}

void RoleInfoPanel::standStill() {
    figure_->setState(RoleState::Standing);
}

}  // namespace kx
