/*
 * Shows the current role's mails as a table beside the selected letter, and sends the requests to
 * open, take and delete them. The mails live in the role, not here; the window keeps just the
 * selected index. A successful reply changes the role's mails and posts "MAILNEEDUPDATE", and the
 * handler of that notification redraws the table, the letter and the buttons. A new selection
 * redraws first with what is known and then asks the server for the rest.
 */
#include "ui/social/mail/MailLayer.h"

#include "core/app/KASound.h"
#include "core/net/KAAction.h"
#include "core/player/RoleProfile.h"
#include "core/util/TimeManager.h"
#include "data/JsonUtil.h"
#include "data/TextManager.h"
#include "ui/growth/develop/DetailInfo.h"
#include "ui/kit/ItemIcon.h"
#include "ui/kit/KAButton.h"

namespace kx {
namespace {

// These two go first in a take or delete request: one mail is sent with its index in the list, all
// mails with index 0.
constexpr int kOneMail = 0;
constexpr int kAllMails = 1;
constexpr int kAttachmentsPerPage = 3;
constexpr float kAttachmentPitch = 140;
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kListPriority = -202;

// Gives null for an index outside the list, so index 0 of an empty list is a normal "no mail" that
// callers must test for. The pointer reaches into the role's vector and must not be kept once the
// list may have changed.
Mail* mailAt(int index) {
    std::vector<Mail>& mails = currentRole().mails;
    return index >= 0 && index < std::ssize(mails) ? &mails[index] : nullptr;
}

// An end time of zero or less means that the mail never expires. The rest is whole days rounded
// down: 90000 seconds left give 1, 86399 give 0, and a time already past is held at 0.
std::string timeLeft(const Mail& mail) {
    if (mail.endTime <= 0) return tr("mail.neverDel");
    return tr("mail.lastTime", {{"time", std::max(0, mail.endTime - serverTime()) / kSecondsPerDay}});
}

// The reply pairs a position in the role's list with the new state; pairs whose position is
// outside the list are skipped.
void applyStates(const ResponseData& reply) {
    JsonUtil::forEachPair(JsonUtil::member(reply.data, "mailStatChange"), [](const auto& index, const auto& state) {
        if (Mail* mail = mailAt(JsonUtil::asInt(index))) mail->state = JsonUtil::asInt(state);
    });
}

}  // namespace

// The row template is required here because fillCell() clones it without a check.
bool MailLayer::init() {
    if (!UITemplat::init() || !loadContent("UIMailLayer.json")) return false;
    attachments_ = content()->find<ui::PageView>("attachments");
    Node* listBox = content()->find("ImageView_187920");
    const Node* row = content()->find("mailRow");
    if (!attachments_ || !listBox || !row) return false;
    addButtons();

    // The row count is read from the role through the callback, so a reload() is enough after
    // mails were added or removed.
    table_ =
        ui::TableView::create({380, 510}, {row->size(), [] { return static_cast<int>(currentRole().mails.size()); },
                                           [this](ui::TableCell* cell, int index) { fillCell(cell, index); }});
    table_->setTouchPriority(kListPriority);
    table_->onCellTapped([this](ui::TableCell* cell) {
        KASound::PlayOtherBtnSound();
        OpenMailAtIndex(cell->index());
    });
    listBox->addChildAt(table_.get(), {-188, -255}, 10);
    return true;
}

void MailLayer::addButtons() {
    // All four buttons share one position and start hidden. mailUpdate() then shows either take or
    // delete, never both.
    const auto add = [this](const char* name, const char* title, KAButtonType skin, std::function<void()> send) {
        addButton(content(), name, title, skin, {791, 78}, [send = std::move(send)] {
            KASound::PlayOtherBtnSound();
            send();
        })->setVisible(false);
    };
    // The index is read through this at the tap, so the button acts on the mail selected then, not
    // on the one selected when it was built.
    add("btn_take", "tiqu_bwb001.png", KAButtonType::Gold, [this] { KAAction::SendMailGetout(kOneMail, selected_); });
    add("btn_del", "shanchu_bwb001.png", KAButtonType::Plain,
        [this] { KAAction::SendMailDelete(kOneMail, selected_); });
    // These two are never shown.
    add("btn_OneKeyTake", "yijiantiqu_bwb001.png", KAButtonType::Plain, [] { KAAction::SendMailGetout(kAllMails, 0); });
    add("btn_OneKeyDel", "yijianshanchu_mwb001.png", KAButtonType::Gold,
        [] { KAAction::SendMailDelete(kAllMails, 0); });
}

void MailLayer::onEnter() {
    UITemplat::onEnter();
    observeOnStage("MAILNEEDUPDATE", [this] { mailUpdate(); });
    for (const char* action : {"MailOpen", "MailDetailedInfo"})
        observeOnStage(action, [this](const ResponseData& reply) { openMessageCallback(reply); });
    for (const char* action : {"MailGetOut", "MailDelete"})
        observeOnStage(action, [this](const ResponseData& reply) { onMessageCallback(reply); });
    // This also does the first drawing: with no mails it ends in the empty view and sends nothing.
    OpenMailAtIndex(0);
}

void MailLayer::fillCell(ui::TableCell* cell, int index) {
    const Mail* mail = mailAt(index);
    if (!mail) return;
    const bool unread = mail->state == Mail::kUnread;
    ui::Widget* row = cell->addChild(content()->find("mailRow")->clone());
    row->setName("row");
    row->setVisible(true);
    row->setPicture("plate", index == selected_ ? "renwu-dt002.png" : "renwu-dt001.png");
    row->setPicture("envelope", unread ? "youjian-tb001.png" : "youjian-tb002.png");
    row->setPicture("parcel", unread ? "youjian-tb003.png" : "youjian-tb004.png");
    // A finished mail keeps the list of what it held, but has nothing left to give.
    row->show("parcel", !mail->materials.empty() && mail->state != Mail::kFinished);
    row->setPicture("sender", unread ? "xitong_wb001.png" : "xitong_wb001_h.png");
    row->setText("title", mail->title, unread ? ui::palette::kGold : ui::palette::kText);
    row->setText("timeLeft", timeLeft(*mail));
}

// The index is stored before the redraw, since both the row highlight and the letter depend on it.
// A mail that has been opened and has its text causes no request, so tapping through read mails
// stays local.
void MailLayer::OpenMailAtIndex(int index) {
    selected_ = index;
    mailUpdate();
    const Mail* mail = mailAt(index);
    if (!mail) return;
    // Opening brings the text with it.
    if (mail->state == Mail::kUnread) {
        KAAction::SendOpenMail(index);
    } else if (mail->content.empty()) {
        KAAction::SendMailGetContent(mail->id);
    }
}

// Copes with a selection that has no mail: the letter and both buttons are hidden before the early
// return. Otherwise the state alone picks the button: delete for a finished mail, take for any
// other.
void MailLayer::mailUpdate() {
    table_->reload();
    const Mail* mail = mailAt(selected_);
    const bool finished = mail && mail->state == Mail::kFinished;
    content()->show("lb_none", currentRole().mails.empty());
    content()->show("letter", mail != nullptr);
    content()->show("btn_del", finished);
    content()->show("btn_take", mail && !finished);
    if (!mail) return;
    content()->setText("lb_person", mail->source);
    content()->setText("lb_title", mail->title);
    content()->setText("lb_content", mail->content);
    content()->show("img_infobg", !mail->materials.empty());
    content()->show("lbItemState", finished);
    showAttachments(*mail);
}

void MailLayer::showAttachments(const Mail& mail) {
    attachments_->removeAllChildren();
    ui::Panel* page = nullptr;
    int count = 0;
    for (const MaterialInfo& material : mail.materials) {
        if (mail.state == Mail::kFinished || !goodsLook(material.id)) continue;
        // The count rises just for items that are shown, so skipped ones leave no gap. Five
        // attachments get slots 0, 1, 2, 0, 1, at x 0, 140 and 280; slot 0 opens a new page, which
        // also sets the page before its first use.
        const int slot = count++ % kAttachmentsPerPage;
        if (slot == 0) page = attachments_->addPage();
        page->addChildAt(MailItemView::create(), {kAttachmentPitch * static_cast<float>(slot), 0})
            ->setInfo(material.id, material.num);
    }
    attachments_->jumpTo(0);
    content()->show("img_more", count > kAttachmentsPerPage);
}

void MailLayer::openMessageCallback(const ResponseData& reply) {
    if (!reply.ok()) return;
    applyStates(reply);
    if (Mail* mail = mailAt(selected_)) mail->content = JsonUtil::getStringValue(reply.data, "content");
    postNotification("MAILNEEDUPDATE");
}

// A failed reply leaves everything as it was. After a deletion the selection returns to the first
// mail; after taking, the same mail stays selected and the reward sound plays.
void MailLayer::onMessageCallback(const ResponseData& reply) {
    if (!reply.ok()) return;
    applyStates(reply);
    postNotification("MAILNEEDUPDATE");
    if (reply.name == "MailDelete") return OpenMailAtIndex(0);
    KASound::PlayGetRewardSound();
}

void MailItemView::setInfo(const std::string& itemId, int count) {
    constexpr int kPreviewZ = 2010;
    removeAllChildren();
    ItemIcon* icon = addChildAt(ItemIcon::create(), {10, 7});
    icon->SetInfo(itemId, count);
    // The id is copied into the callback because the parameter is gone by the time of a tap.
    icon->SetCallBack([itemId] { showItemPreview(windowHost(), itemId, kPreviewZ); });
}

}  // namespace kx
