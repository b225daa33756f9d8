// A number in digit pictures that changes while it is shown.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace kx {

/// As large as its digits, and anchored at its centre. It shows nothing until it is given a number.
class DigitNumber : public Node {
public:
    /// `frameFormat` has "%c" for the digit.
    static DigitNumber* create(std::string frameFormat) { return make<DigitNumber>(std::move(frameFormat)); }
    explicit DigitNumber(std::string frameFormat);

    void setNumber(int number);
    /// The same in another set of digits.
    void setNumber(int number, std::string_view frameFormat);
    std::string displayedText() const override { return number_ ? std::to_string(*number_) : std::string(); }

private:
    std::string frameFormat_;
    std::optional<int> number_;
};

}  // namespace kx
