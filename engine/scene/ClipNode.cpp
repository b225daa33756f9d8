/*
 * Draws a stencil into the renderer's mask, then the children through it. The stencil is held
 * apart from the children, so entering and leaving the stage are passed on to it here.
 */
#include "engine/scene/ClipNode.h"

#include "engine/render/Renderer.h"

namespace kx {

void ClipNode::setStencil(Node* stencil) {
    // The old stencil exits before the assignment, which may release the last reference to it.
    if (stencil_ && stencil_->isOnStage()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isOnStage()) stencil_->onEnter();
}

void ClipNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isOnStage()) stencil_->onEnter();
}

void ClipNode::onExit() {
    if (stencil_ && stencil_->isOnStage()) stencil_->onExit();
    Node::onExit();
}

void ClipNode::drawSubtree(Renderer& renderer, const Placement& own, const Placement& forChildren) {
    renderer.beginMask(inverted_, alphaThreshold_);
    if (stencil_) stencil_->visit(renderer, {own.toWorld});
    renderer.applyMask();
    Node::drawSubtree(renderer, own, forChildren);
    renderer.popMask();
}

}  // namespace kx
