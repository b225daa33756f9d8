// The start-up's progress bar and its caption. All of it is pictures: it shows before any text is loaded.
#pragma once

#include "engine/scene/Node.h"

namespace kx {

class ProgressSprite;
class Sprite;

/// A point at the middle of the bar. It starts hidden.
class StartUpProgress : public Node {
public:
    enum class Task { Unpacking, Downloading, Loading };

    static StartUpProgress* create() { return make<StartUpProgress>(); }
    StartUpProgress();

    void showCaption(Task task);
    /// The caption and the bar.
    void show(Task task, int percent);
    void hide();

private:
    Ref<Sprite> caption_;
    Ref<Sprite> track_;
    Ref<ProgressSprite> bar_;
};

}  // namespace kx
