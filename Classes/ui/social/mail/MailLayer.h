// The mail screen: the list of mails, and the open one with its attachments.
#pragma once

#include "engine/ui/TableView.h"
#include "ui/kit/UITemplat.h"

namespace kx {

struct Mail;
struct ResponseData;

class MailLayer : public UITemplat {
public:
    static MailLayer* create() { return make<MailLayer>(); }

    bool init() override;
    void onEnter() override;
    int changeLayerName() override { return LayerId::Mail; }

private:
    void addButtons();
    void fillCell(ui::TableCell* cell, int index);
    /// Selects the row, and asks for what the client lacks of its mail.
    void OpenMailAtIndex(int index);
    void mailUpdate();
    void showAttachments(const Mail& mail);
    void openMessageCallback(const ResponseData& reply);
    void onMessageCallback(const ResponseData& reply);

    Ref<ui::TableView> table_;
    Ref<ui::PageView> attachments_;
    int selected_ = 0;
};

/// One attachment. A tap shows what it is.
class MailItemView : public ui::Panel {
public:
    static MailItemView* create() { return make<MailItemView>(); }
    void setInfo(const std::string& itemId, int count);
};

}  // namespace kx
