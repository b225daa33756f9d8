// The notice board: the server's announcements by title, and the text of the chosen one.
#pragma once

#include "ui/kit/UITemplat.h"

namespace kx {

class NoticeLayer : public UITemplat {
public:
    /// The board has had its one chance to open by itself.
    static inline bool showed = false;

    static NoticeLayer* create() { return make<NoticeLayer>(); }
    bool init() override;
    int changeLayerName() override { return LayerId::Notice; }

    /// An index outside the role's notices opens nothing.
    void openNoticeAtIndex(int index);

private:
    void initTableView(ui::ScrollView& view);
};

}  // namespace kx
