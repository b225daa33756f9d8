// Reaching the widgets of a screen by name. Every widget and widget layer can.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace kx::ui {

class Widget;

/// Made from a lambda that takes nothing, or the `Widget*` that was tapped.
class TapHandler {
public:
    TapHandler(std::nullptr_t = nullptr) {}
    template <class Lambda>
    requires(!std::same_as<Lambda, TapHandler> && std::invocable<Lambda, Widget*>) TapHandler(Lambda lambda)
        : call_(std::move(lambda)) {}
    template <std::invocable<> Lambda>
    TapHandler(Lambda lambda)
        : call_([call = std::function<void()>(std::move(lambda))](Widget*) {
              if (call) call();
          }) {}

    /// Does nothing when it is empty. The handler may replace itself meanwhile.
    void operator()(Widget* sender) const {
        if (const auto copy = call_) copy(sender);
    }

private:
    std::function<void(Widget*)> call_;
};

/// Searches run depth first and start with the object itself. A name that is not found, or names the wrong kind of
/// widget, is logged as missing; the one-liners then do nothing.
class Lookup {
public:
    template <class T = Widget>
    T* find(std::string_view name) {
        T* found = findIfAny<T>(name);
        if (!found) reportMissing(name);
        return found;
    }
    /// For what may well be absent: logs nothing.
    template <class T = Widget>
    T* findIfAny(std::string_view name) {
        return dynamic_cast<T*>(lookupRoot()->nodeNamed(name));
    }
    /// Logs nothing.
    template <class T = Widget>
    T* findByTag(int tag) {
        return dynamic_cast<T*>(nodeTagged(lookupRoot(), tag));
    }

    /// Of a label, a text field or a button's title.
    void setText(std::string_view name, std::string text);
    void setText(std::string_view name, std::string text, Color color);
    void setNumber(std::string_view name, long long number);
    /// Of an image view, a button, a bar or a panel.
    void setPicture(std::string_view name, std::string_view picture);
    /// Of a loading bar or a slider.
    void setPercent(std::string_view name, float percent);
    void tint(std::string_view name, Color color);
    void show(std::string_view name, bool shown = true);
    void hide(std::string_view name) { show(name, false); }
    /// Bright and touchable, or neither.
    void enable(std::string_view name, bool enabled = true);
    void focus(std::string_view name, bool focused = true);
    void onTap(std::string_view name, TapHandler handler);

protected:
    ~Lookup() = default;
    virtual Node* lookupRoot() = 0;

private:
    static Node* nodeTagged(Node* root, int tag);
    static void reportMissing(std::string_view name);
    template <class T, class Change>
    void change(std::string_view name, Change apply);
};

}  // namespace kx::ui
