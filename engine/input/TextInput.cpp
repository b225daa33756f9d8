/*
 * Forwards the shell's typing to at most one receiver, which is held as a bare pointer and not
 * owned.
 */
#include "engine/input/TextInput.h"

#include "engine/base/Singleton.h"

namespace kx {

TextInput& TextInput::instance() {
    return singleton<TextInput>();
}

void TextInput::begin(TextReceiver* receiver) {
    if (receiver == receiver_) return;
    submit();
    receiver_ = receiver;
}

void TextInput::end(TextReceiver* receiver) {
    // Cleared before the receiver is told, so that a call to end or submit from within
    // editingEnded finds nothing left to end.
    if (receiver && receiver == receiver_) std::exchange(receiver_, nullptr)->editingEnded();
}

void TextInput::insertText(std::string_view utf8) {
    if (receiver_) receiver_->insertText(utf8);
}

void TextInput::setComposition(std::string_view utf8) {
    if (receiver_) receiver_->setComposition(utf8);
}

void TextInput::deleteBackward() {
    if (receiver_) receiver_->deleteBackward();
}

}  // namespace kx
