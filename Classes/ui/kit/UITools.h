// Small things that every screen needs: layouts, number and colour formats, and where windows go.
#pragma once

#include <string>
#include <string_view>

#include "core/util/Timer.h"
#include "engine/ui/Widgets.h"

namespace kx {

enum class UIalignment { Left, Centre, Right };

class UITools {
public:
    static constexpr Size kLayoutSize{960, 640};
    /// From here on an amount is shown in ten-thousands.
    static constexpr int kLongNumber = 100000;

    static UITools& ShareUITools();
    /// Run once while the game loads: the sort button is ready, and its cool-down timer waits, stopped.
    void init();

    static std::string AppendPath(std::string_view name) { return "pics/UI/" + std::string(name); }
    /// Where something of this size stands when it is aligned on the visible width; y is 0.
    static Vec2 CalculateUIPoint(UIalignment alignment, Size size);
    /// Gives every label at and below the node the configured font.
    static void ReplaceFont(Node* root);
    /// Loads a layout of pics/UI/, centred on the screen and in the configured font. Null when it cannot be read.
    static ui::Layout* loadLayout(std::string_view name);
    /// The same, added to `parent` inside a widget layer of its own (the layout's `parent()`).
    static ui::Layout* addLayout(Node* parent, std::string_view name, int touchPriority, int z = 0);

    static ui::ImageView* createImageView(std::string_view frameName) { return ui::ImageView::create(frameName); }
    /// The visible size; the layouts' own on a screen that is square or exactly 3:2.
    static Size GetSize();

    static std::string FormatNumber(int number, int limit = kLongNumber);
    /// From the catalogue's "color." texts; white when the text is malformed.
    static Color GetColor(int index);
    static Color GetColor(std::string_view name);
    /// A boss's portrait, cut to its window and centred on the node. Null for 0 or an unknown id.
    static Node* getBossHalfBody(int id);
    static void replace_all(std::string& text, std::string_view from, std::string_view to);

    static constexpr int kSortCoolDownSeconds = 5;

    /// The backpack's sort button may be pressed; otherwise it counts down from five.
    bool sortReady = true;
    float sortCoolDownSeconds = 0;
    /// Counts the seconds of the cool-down, once a second, and makes the button ready again at its end.
    Ref<Timer> coolDownTimer;
};

/// The parent of windows and their dialogs: the city HUD while it is on stage, else the running scene.
Node* windowHost();

/// Adds a window or pop-up to the host, at its own z order, and returns it. Null is passed through.
template <class Window>
Window* showWindow(Window* window) {
    Node* host = windowHost();
    return host ? host->addChild(window) : window;
}

}  // namespace kx
