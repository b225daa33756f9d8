/*
 * Steps the game frame by frame: time passes, a waiting scene takes the stage, the stage is drawn,
 * and the autorelease pool is drained before textures are purged and background loads start. Nodes
 * enter and leave the stage through two helpers, which keep the order of their calls. The viewport
 * fits the visible area into the window, and the conversions between pixels and world points rest
 * on it.
 */
#include "engine/scene/Director.h"

#include "engine/base/FreeMemory.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Singleton.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/text/GlyphAtlas.h"

namespace kx {
namespace {

void enterStage(Node* node) {
    if (!node) return;
    node->onEnter();
    node->onEnterFinished();
}

void leaveStage(Node* node) {
    if (!node) return;
    node->keepForFrame();
    node->onExitStarted();
    node->onExit();
}

}  // namespace

Director& Director::instance() {
    return singleton<Director>();
}

void Director::setEdgeNode(Node* node) {
    if (node) node->setPosition(visibleSize_.centre());
    replaceOnStage(edgeNode_, node);
}

void Director::setNotificationNode(Node* node) {
    replaceOnStage(notificationNode_, node);
}

void Director::replaceOnStage(Ref<Node>& slot, Node* node) {
    if (slot == node) return;
    leaveStage(std::exchange(slot, node));
    enterStage(node);
}

void Director::switchScene(Scene* scene) {
    leaveStage(runningScene_);
    runningScene_ = scene;
    enterStage(scene);
}

void Director::frame(float elapsedSeconds, Painting painting) {
    if (endRequested_ && !ended_) {
        switchScene(nullptr);
        setNotificationNode(nullptr);
        ended_ = true;
    }
    bool switched = false;
    if (animating_ && !ended_) {
        // The time since the last frame may cover the whole stop, which must not reach the actions
        // as one long step.
        if (std::exchange(justStarted_, false)) elapsedSeconds = 0;
        if (!paused_) Scheduler::instance().tick(elapsedSeconds);
        if (nextScene_) {
            switchScene(std::exchange(nextScene_, nullptr));
            switched = true;
        }
        paint(painting);
        ++frameCount_;
    }
    // Reached also while stopped or ended, so the pool still drains and background loads still
    // start.
    AutoreleasePool::current().drain();
    // The scene left has now gone, and with it the last use of the pictures that it alone showed. Only then do the
    // pictures asked for in this frame begin to decode, so that the next scene's do not pile up on the old one's.
    if (switched) {
        purgeCaches();
        giveFreePagesBack();
    }
    TextureCache::instance().startBackgroundLoads();
}

void Director::paint(Painting painting) {
    if (painting == Painting::None) return;
    GlyphAtlas::instance().startOverIfCrowded();
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(frameSize_, painting == Painting::Full);
    if (edgeNode_) {
        renderer.setView({{}, frameSize_}, visibleSize_);
        edgeNode_->visit(renderer, {});
    }
    renderer.setView(viewport(), visibleSize_);
    if (runningScene_) runningScene_->visit(renderer, {});
    if (notificationNode_) notificationNode_->visit(renderer, {});
    renderer.endFrame();
}

void Director::startAnimation() {
    animating_ = true;
    justStarted_ = true;
}

void Director::setFrameSize(Size pixels) {
    if (pixels.width < 1 || pixels.height < 1) return;
    frameSize_ = pixels;
    if (!hasDesign_) visibleSize_ = pixels;
}

void Director::setDesignSize(Size design, FitPolicy policy) {
    hasDesign_ = true;
    visibleSize_ = design;
    if (policy == FitPolicy::FixedHeight) {
        // Follows the window's shape at this moment, so the frame size must be set first: 1920 by
        // 1080 with a design height of 640 gives 1137.8, rounded to 1138.
        visibleSize_.width = std::round(frameSize_.width * design.height / frameSize_.height);
    }
}

Rect Director::viewport() const {
    // The smaller scale lets both sides fit. A visible area of 400 by 400 in a window of 1000 by
    // 500 is scaled by 1.25 to 500 by 500, with 250 pixels left free on either side.
    const float scale = std::min(frameSize_.width / visibleSize_.width, frameSize_.height / visibleSize_.height);
    const Size shown{std::round(visibleSize_.width * scale), std::round(visibleSize_.height * scale)};
    const Vec2 margin = frameSize_.centre() - shown.centre();
    return {{std::floor(margin.x), std::floor(margin.y)}, shown};
}

Vec2 Director::pixelToWorld(Vec2 pixel) const {
    const Rect view = viewport();
    // Pixels count down from the top, the viewport up from the bottom. In a 1000 by 500 window
    // showing 400 by 400, pixel (500, 125) lies at (0.5, 0.75) of the view, which is world point
    // (200, 300).
    return visibleSize_.at({(pixel.x - view.x) / view.width, (frameSize_.height - pixel.y - view.y) / view.height});
}

Vec2 Director::worldToPixel(Vec2 world) const {
    const Rect view = viewport();
    const Vec2 fromBottom =
        view.origin() + view.size().at({world.x / visibleSize_.width, world.y / visibleSize_.height});
    return {fromBottom.x, frameSize_.height - fromBottom.y};
}

void Director::purgeCaches() {
    TextureCache::instance().removeUnused();
}

void Director::contextRecreated() {
    // Textures are not told one by one: `Texture::bind` compares contexts and uploads again by
    // itself.
    Renderer::instance().contextRecreated();
}

}  // namespace kx
