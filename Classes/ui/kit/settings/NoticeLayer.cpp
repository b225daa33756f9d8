/*
 * Fills the notice board: a scrolling list of title buttons and a page with the text of the chosen
 * notice. A touched button broadcasts "onBtnClick" so that all the buttons on stage drop their
 * highlight, then highlights itself and asks the layer to open its notice. Which notices were read
 * is kept in the device's settings under a key made from the notice's id. The first notice opens
 * as soon as the list is built.
 */
#include "ui/kit/settings/NoticeLayer.h"

#include "core/player/RoleProfile.h"
#include "engine/io/Settings.h"
#include "ui/kit/RichLabel.h"

namespace kx {
namespace {

constexpr Size kButtonSize{370, 50};
constexpr float kRowHeight = 60;
constexpr float kInset = 10;
constexpr int kNewFlag = 1;

/// The server marks a notice new for everyone; the device remembers which of them its player has read.
std::string readKey(const Notice& notice) {
    return "NoticeRead_" + std::to_string(notice.id);
}

bool isUnread(const Notice& notice) {
    return notice.flag == kNewFlag && !Settings::getBool(readKey(notice));
}

/// A notice's title in the list. It stays highlighted until another is touched.
class NoticeButton : public ui::Button {
public:
    NoticeButton(int index, const Notice& notice, NoticeLayer* board) : index_(index), board_(board), notice_(notice) {
        setName("notice" + std::to_string(index));
        setTag(index);
        setPictures("renwu-dt001.png", "renwu-dt002.png");
        sliceTo(kButtonSize);
        onTap([this] { onBtnClick(); });
        showTitle(notice);
    }

    void onEnter() override {
        Button::onEnter();
        // The broadcast reaches the sender too, which is why onBtnClick takes the focus only after
        // posting it.
        observeOnStage("onBtnClick", [this] {
            setFocused(false);
            // Read, it is new no more; the mark stays while the notice is open, lest the list jump under the finger.
            if (fresh_ && !isUnread(notice_)) std::exchange(fresh_, nullptr)->removeFromParent();
        });
    }
    void onExit() override {
        Button::onExit();
        postNotification("notici_close");
    }

    void onBtnClick() {
        postNotification("onBtnClick");
        setFocused(true);
        board_->openNoticeAtIndex(index_);
        // Only the setting changes here. If notice 2 is new and touched, its mark stays; the next
        // touch of any button broadcasts again, and button 2 then finds itself read and drops the
        // mark.
        if (fresh_) Settings::setBool(readKey(notice_), true);
    }

private:
    void showTitle(const Notice& notice) {
        // Positions count from the button's centre: half of 370 less the inset of 10 puts the
        // edges at -175 and 175.
        const float edge = kButtonSize.width / 2 - kInset;
        ui::ImageView* mark = addChildAt(ui::ImageView::create("gonggao-tb002.png"), {-edge, 0});
        mark->setAnchor({0, 0.5f});
        float right = edge;
        if (isUnread(notice)) {
            fresh_ = addChildAt(ui::ImageView::create("gonggao-tb003.png"), {edge, 0});
            fresh_->setAnchor({1, 0.5f});
            right -= fresh_->width() + kInset;
        }
        ui::Label* label = addChildAt(ui::Label::create(notice.title, 22), {mark->width() + kInset - edge, 0});
        label->setAnchor({0, 0.5f});
        // The title gets what lies between the two pictures. If both are 40 wide, it starts at 40
        // + 10 - 175 = -125 and ends at 175 - 50 = 125, leaving 250.
        label->setMaxWidth(right - label->x());
        UITools::ReplaceFont(label);
    }

    int index_;
    NoticeLayer* board_;
    Notice notice_;
    Node* fresh_ = nullptr;
};

}  // namespace

bool NoticeLayer::init() {
    if (!UITemplat::init() || !loadContent("UINotice.json")) return false;
    if (auto* list = content()->find<ui::ScrollView>("ScrollView")) initTableView(*list);
    // The frame shows the purse too, so a layout may leave these out.
    if (ui::Widget* gold = content()->findIfAny("lbJuli")) gold->setText(UITools::FormatNumber(currentRole().gold));
    if (ui::Widget* gems = content()->findIfAny("lbcoin")) gems->setText(UITools::FormatNumber(currentRole().diamonds));
    return true;
}

void NoticeLayer::initTableView(ui::ScrollView& view) {
    const std::vector<Notice>& notices = currentRole().notices;
    view.setInnerSize({view.width(), kRowHeight * static_cast<float>(notices.size())});
    for (int i = 0; i < std::ssize(notices); ++i) {
        // Heights count from the bottom, so the first notice gets the highest place: with three
        // rows in an inner height of 180, the centres are at 150, 90 and 30.
        const Vec2 centre{kButtonSize.width / 2, view.innerSize().height - kRowHeight * (static_cast<float>(i) + 0.5f)};
        NoticeButton* button = view.addChildAt(make<NoticeButton>(i, notices[i], this), centre);
        // Opens the first notice and so marks it as read. Its mark, added by the constructor, is
        // still seen until the next touch.
        if (i == 0) button->onBtnClick();
    }
}

void NoticeLayer::openNoticeAtIndex(int index) {
    const std::vector<Notice>& notices = currentRole().notices;
    auto* page = content()->find<ui::ScrollView>("DragPanel_19430");
    // Checked before anything is changed, so a bad index leaves the title and the text on show as
    // they were. An empty list has no valid index.
    if (!page || index < 0 || index >= std::ssize(notices)) return;
    content()->setText("lbName", notices[index].title);

    RichLabel* text = RichLabel::getRichLabel(notices[index].content, 0xF4EFE6, 24, RichLabel::kPlain, 450);
    // The former text must go, or the two would overlap.
    page->removeAllChildren();
    page->setInnerSize({page->width(), text->height()});
    page->addChildAt(text, {15, page->innerSize().height});
    // The page may still be scrolled down from the notice before.
    page->scrollToStart();
}

}  // namespace kx
