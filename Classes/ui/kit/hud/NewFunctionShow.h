// The show of newly opened modules: their icons drop into the middle of the screen, and the next touch sends them to
// their places.
#pragma once

#include "engine/scene/Layer.h"

namespace kx {

class IconGroups;

class NewFunctionShow : public Layer {
public:
    /// Every module has an icon row. The show removes itself, and then calls `landed`.
    static NewFunctionShow* create(std::vector<int> modules, const IconGroups& homes, std::function<void()> landed) {
        return make<NewFunctionShow>(std::move(modules), homes, std::move(landed));
    }
    NewFunctionShow(std::vector<int> modules, const IconGroups& homes, std::function<void()> landed);
    bool init() override;

    /// Until the icons set off.
    bool isRunning() const { return scenery_ != nullptr; }
    void NewFunctionToPos();

private:
    void MainIConProduct();
    void NewFunctionEffectCall();
    void MoveCallBack();
    Vec2 placeOf(size_t index) const;
    Vec2 homeOf(int module) const;

    std::vector<int> modules_;
    const IconGroups& homes_;
    std::function<void()> landed_;
    /// All but the icons.
    Node* scenery_ = nullptr;
    std::vector<Node*> icons_;
};

}  // namespace kx
