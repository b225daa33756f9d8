// A node whose children show only where its stencil draws. For an upright box `Node::setClipsChildren` is cheaper.
#pragma once

#include "engine/scene/Node.h"

namespace kx {

class ClipNode : public Node {
public:
    static ClipNode* create(Node* stencil = nullptr) { return make<ClipNode>(stencil); }
    explicit ClipNode(Node* stencil = nullptr) : stencil_(stencil) {}

    /// Any node, placed like a child; it is never seen itself. Its actions run.
    Node* stencil() const { return stencil_; }
    void setStencil(Node* stencil);
    /// Shows the children where the stencil does not draw.
    void setInverted(bool inverted) { inverted_ = inverted; }
    /// Only stencil pixels more opaque than this count; at 1, the default, all of them do.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onExit() override;

protected:
    void drawSubtree(Renderer& renderer, const Placement& own, const Placement& forChildren) override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace kx
