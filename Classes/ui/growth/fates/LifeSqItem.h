// One fate socket of the soul weapon: shut, open and empty, or filled.
#pragma once

#include "engine/ui/Widgets.h"

namespace kx {

/// The socket is drawn 70 points wide around the widget's position, with the fate's name below it.
class LifeSqItem : public ui::Panel {
public:
    static LifeSqItem* create() { return make<LifeSqItem>(); }
    bool init() override;

    /// Call it once: a socket that has changed gets a new widget.
    void SetInfor(int socket);
    void SetLock(bool locked);
    /// Shut sockets are tapped too: ask `isLocked`.
    void SetCallBack(ui::TapHandler handler);

    int socket() const { return socket_; }
    bool isLocked() const { return locked_; }

private:
    void invite();

    Ref<ui::ImageView> frame_;
    Ref<ui::ImageView> lockFrame_;
    Ref<ui::ImageView> quality_;
    Ref<ui::ImageView> icon_;
    Ref<ui::Label> name_;
    Ref<ui::Label> upperHint_;
    Ref<ui::Label> lowerHint_;
    int socket_ = 0;
    bool locked_ = false;
};

}  // namespace kx
