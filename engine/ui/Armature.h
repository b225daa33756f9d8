// A jointed figure that plays named movements. The format is in docs/layouts.md.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Node.h"

namespace kx::ui {

class Animator;
class Timeline;

/// A point with the figure around it. It takes children like any node; its parts lie at z 0.
class Armature : public Node {
public:
    /// Null when the file is absent or corrupt, which is logged.
    static Armature* create(const std::string& file);
    /// Parses the file ahead of its first use, and drops what was parsed.
    static void preload(const std::string& file);
    static void unload(const std::string& file);
    explicit Armature(std::unique_ptr<Animator> animator);
    ~Armature() override;

    /// Shows the movement's first frame at once. It loops if the file says so, unless `loops` says otherwise.
    void play(std::string_view movement, std::optional<bool> loops = {});
    /// Holds the pose.
    void pause();
    void resume();
    bool isPlaying() const;
    /// The one played last.
    const std::string& movement() const { return movement_; }

    /// At the end of a movement that does not loop, and at the end of each round of one that does.
    void onComplete(std::function<void()> handler) { completed_ = std::move(handler); }
    void onLoop(std::function<void()> handler) { looped_ = std::move(handler); }

private:
    void step(float seconds);

    std::unique_ptr<Animator> animator_;
    std::shared_ptr<Timeline> timeline_;
    std::string movement_;
    std::function<void()> completed_;
    std::function<void()> looped_;
};

}  // namespace kx::ui
