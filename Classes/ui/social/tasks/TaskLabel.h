// A text with a line under it, in its own colour and opacity.
#pragma once

#include "ui/kit/RichLabel.h"

namespace kx {

class TaskLabel : public StyledLabel {
public:
    static TaskLabel* create(std::string text, float fontSize) { return make<TaskLabel>(std::move(text), fontSize); }
    TaskLabel(std::string text, float fontSize) : StyledLabel(std::move(text), fontSize) { setUnderline(true); }
};

}  // namespace kx
