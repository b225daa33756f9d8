// Widget trees read from files, and their named actions. The format is in docs/layouts.md.
#pragma once

#include <memory>

#include "engine/ui/Panel.h"

namespace kx::ui {

class Animator;

/// The root panel of a layout file.
class Layout : public Panel {
public:
    explicit Layout(std::unique_ptr<Animator> animator);
    ~Layout() override;

    /// Plays an action from its start. Several may play at once; they wait while the layout is off stage.
    void play(std::string_view action, std::function<void()> finished = {});
    /// Leaves the widgets as they stand.
    void stop(std::string_view action);
    /// Stops the action and puts its widgets where they are at that time.
    void seek(std::string_view action, float seconds);
    bool isPlaying(std::string_view action) const;

private:
    std::unique_ptr<Animator> animator_;
};

/// A new tree each time. Null when the file is absent or corrupt, which is logged.
Layout* loadLayout(const std::string& path);
/// The same for a scene file, whose root is as large as the screen.
Layout* loadSceneFile(const std::string& path);

}  // namespace kx::ui
