// The link between the shell's keyboard and the one field that is being edited.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Geometry.h"

namespace kx {

/// A field that takes typing. It calls `TextInput::end(this)` before it leaves the stage or dies.
class TextReceiver {
public:
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    /// What an input method is still composing; empty when it has finished.
    virtual void setComposition(std::string_view /*utf8*/) {}
    virtual void editingEnded() = 0;
    /// In world space. A touch outside it ends the edit before that touch is handled.
    virtual Rect editingArea() const = 0;

protected:
    ~TextReceiver() = default;
};

class TextInput {
public:
    static TextInput& instance();

    /// Ends the edit of any other field first.
    void begin(TextReceiver* receiver);
    /// Does nothing unless this receiver is the one being edited.
    void end(TextReceiver* receiver);
    /// Null while nothing is edited; a shell shows its keyboard while there is one.
    TextReceiver* receiver() const { return receiver_; }

    // From the shell; all are ignored while nothing is edited.
    void insertText(std::string_view utf8);
    void setComposition(std::string_view utf8);
    void deleteBackward();
    /// The return key: ends the edit.
    void submit() { end(receiver_); }

private:
    TextReceiver* receiver_ = nullptr;
};

}  // namespace kx
