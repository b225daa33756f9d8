// The modal summary of the owned fashions: their icons, and what they add up to.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace kx {

class AllFashionsLayer : public Layer {
public:
    static AllFashionsLayer* create() { return make<AllFashionsLayer>(); }
    bool init() override;

private:
    void addIconPages(Node& place);
    void fillPage(Node& page, int index) const;

    std::vector<std::string> icons_;
};

}  // namespace kx
