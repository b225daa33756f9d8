// Runs the frames: owns the scene on stage and the mapping from design points to the window's pixels.
#pragma once

#include "engine/scene/Layer.h"

namespace kx {

enum class FitPolicy {
    FixedHeight,  ///< The design height fills the window; the visible width follows from its shape.
    ShowAll,      ///< The whole design is shown, centred, with bars where the shapes differ.
};

enum class Painting {
    Full,
    WithoutRasterising,  ///< Everything up to the GL calls; needs no GL context.
    None,
};

class Director {
public:
    static Director& instance();

    /// Puts the scene on stage at the next frame, in place of the running one. A scene that someone else still holds
    /// leaves the stage intact and may be shown again.
    void showScene(Scene* scene) { nextScene_ = scene; }
    Scene* runningScene() const { return runningScene_; }

    /// Drawn first and over the whole window, bars included; it is placed at the centre of the visible area.
    void setEdgeNode(Node* node);
    Node* edgeNode() const { return edgeNode_; }
    /// Drawn above every scene, and always on stage.
    void setNotificationNode(Node* node);
    Node* notificationNode() const { return notificationNode_; }

    /// One frame: scheduled calls and actions, a waiting change of scene, drawing, and the autorelease pool.
    void frame(float elapsedSeconds, Painting painting = Painting::Full);
    /// Draws the stage as it stands.
    void paint(Painting painting = Painting::Full);
    uint64_t frameCount() const { return frameCount_; }
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// While paused, time stands still and the stage is still drawn.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// While stopped, frames do nothing at all. The first frame after a start takes no time.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    /// Clears the stage at the next frame; the shell then sees `hasEnded` and quits.
    void end() { endRequested_ = true; }
    bool hasEnded() const { return ended_; }

    /// The window in pixels. Once a design is set, a change of size only scales the same visible area to fit.
    void setFrameSize(Size pixels);
    Size frameSize() const { return frameSize_; }
    void setDesignSize(Size design, FitPolicy policy);
    /// In design points.
    Size visibleSize() const { return visibleSize_; }
    Vec2 visibleOrigin() const { return {}; }
    /// Between the window's pixels, counted from its top left, and world space.
    Vec2 pixelToWorld(Vec2 pixel) const;
    Vec2 worldToPixel(Vec2 world) const;

    /// Drops the textures that nothing uses. Sheets stay until they are removed by name.
    void purgeCaches();
    /// After the GL context was lost and made anew: shaders and textures load again as they are next drawn.
    void contextRecreated();

private:
    void replaceOnStage(Ref<Node>& slot, Node* node);
    void switchScene(Scene* scene);
    Rect viewport() const;

    Ref<Scene> runningScene_;
    Ref<Scene> nextScene_;
    Ref<Node> edgeNode_;
    Ref<Node> notificationNode_;
    Size frameSize_{1136, 640};
    Size visibleSize_{1136, 640};
    float frameInterval_ = 1.0f / 60;
    uint64_t frameCount_ = 0;
    bool hasDesign_ = false;
    bool paused_ = false;
    bool animating_ = true;
    bool justStarted_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
};

inline Size visibleSize() {
    return Director::instance().visibleSize();
}

}  // namespace kx
