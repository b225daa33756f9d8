// The dialog that changes the account's password. It stays open until the server agrees.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace kx {

class ModifyPasswordLayer : public Layer {
public:
    static ModifyPasswordLayer* create() { return make<ModifyPasswordLayer>(); }
    bool init() override;
    void onEnter() override;

private:
    std::string typedIn(std::string_view field) const;
    bool canCallServer() const;
    void confirm();

    Ref<ui::Layout> layout_;
};

}  // namespace kx
