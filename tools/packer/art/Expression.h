// The little language between braces in a style: numbers, texts, operators and calls.
#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace packer {

/// A number or a text. A text that spells a number counts as that number.
class Value {
public:
    Value(double number = 0) : number_(number), isNumber_(true) {}
    Value(std::string text);

    bool isNumber() const { return isNumber_; }
    double number() const;
    std::string text() const;
    /// Zero and the empty text are false.
    bool isTrue() const { return isNumber_ ? number_ != 0 : !text_.empty(); }

private:
    std::string text_;
    double number_ = 0;
    bool isNumber_ = false;
};

/// Whoever knows the file and line turns this into a Mistake.
struct BadExpression : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the names in an expression mean. Both throw BadExpression at a name they do not know.
struct Vocabulary {
    std::function<Value(std::string_view name)> variable;
    std::function<Value(std::string_view name, std::span<const Value> arguments)> call;
};

Value evaluate(std::string_view expression, const Vocabulary& vocabulary);
/// Replaces each {expression} in `text` by its value.
Value interpolate(std::string_view text, const Vocabulary& vocabulary);

}  // namespace packer
