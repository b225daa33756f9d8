/*
 * Computes expressions while reading them from left to right, without building a tree.
 * interpolate() cuts out the text between braces and passes it to evaluate(), which runs a fresh
 * Evaluator over it. There choice() handles "? :", binary() the operators and operand() the single
 * items, each taking what it understands from the front of rest_. A name is looked up in the
 * Vocabulary only while live_ is set, and whatever cannot be read throws BadExpression.
 */
#include "packer/art/Expression.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "packer/core/Support.h"

namespace packer {
namespace {

// Two numbers compare by value, so '1.0' equals 1; any other pair compares by text.
bool areEqual(const Value& a, const Value& b) {
    return a.isNumber() && b.isNumber() ? a.number() == b.number() : a.text() == b.text();
}

// A higher precedence binds tighter. Both sides are worked out before apply is called, so "and"
// and "or" do not shield their right side from errors; they return one of the operands, as in 0 or
// 5, which gives 5.
struct Operator {
    std::string_view symbol;
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

// Where one symbol begins another, the longer comes first.
using V = const Value&;
// The remainder takes the sign of the divisor: -1 % 4 is -1 - 4 * floor(-0.25), which is 3.
constexpr Operator kOperators[] = {
    {"or", 1, [](V a, V b) { return a.isTrue() ? a : b; }},
    {"and", 2, [](V a, V b) { return a.isTrue() ? b : a; }},
    {"==", 3, [](V a, V b) { return Value(areEqual(a, b)); }},
    {"!=", 3, [](V a, V b) { return Value(!areEqual(a, b)); }},
    {"<=", 3, [](V a, V b) { return Value(a.number() <= b.number()); }},
    {">=", 3, [](V a, V b) { return Value(a.number() >= b.number()); }},
    {"<", 3, [](V a, V b) { return Value(a.number() < b.number()); }},
    {">", 3, [](V a, V b) { return Value(a.number() > b.number()); }},
    {"+", 4, [](V a, V b) { return Value(a.number() + b.number()); }},
    {"-", 4, [](V a, V b) { return Value(a.number() - b.number()); }},
    {"*", 5, [](V a, V b) { return Value(a.number() * b.number()); }},
    {"/", 5, [](V a, V b) { return Value(a.number() / b.number()); }},
    {"%", 5, [](V a, V b) { return Value(a.number() - b.number() * std::floor(a.number() / b.number())); }},
};

/// Evaluates as it reads. In the branch of a choice that is not taken it only reads.
class Evaluator {
public:
    Evaluator(std::string_view text, const Vocabulary& vocabulary)
        : whole_(text), rest_(text), vocabulary_(vocabulary) {}

    Value run() {
        const Value value = choice();
        // Anything but blanks after a complete expression is an error, as in "1 2".
        if (!trim(rest_).empty()) fail();
        return value;
    }

private:
    Value choice() {
        const Value condition = binary(1);
        if (!accept("?")) return condition;
        // Both branches must be read, as only reading shows where each one ends.
        const Value yes = branch(condition.isTrue());
        expect(":");
        const Value no = branch(!condition.isTrue());
        return condition.isTrue() ? yes : no;
    }

    Value branch(bool taken) {
        // A choice nested in a branch that is not taken stays dead, whatever its own condition
        // says.
        const bool wasLive = std::exchange(live_, live_ && taken);
        Value value = choice();
        live_ = wasLive;
        return value;
    }

    Value binary(int weakest) {
        Value left = operand();
        while (const Operator* found = acceptOperator(weakest)) {
            // The right side may take only tighter operators, which groups equals from the left:
            // 10 - 4 - 3 is 3, not 9. In 1 + 2 * 3 the right side of "+" takes in 2 * 3 first.
            const Value right = binary(found->precedence + 1);
            if (live_) left = found->apply(left, right);
        }
        return left;
    }

    const Operator* acceptOperator(int weakest) {
        for (const Operator& candidate : kOperators) {
            // An operator that is too weak stays unread, for a caller further up to take.
            if (candidate.precedence >= weakest && accept(candidate.symbol)) return &candidate;
        }
        return nullptr;
    }

    Value operand() {
        // The sign applies to the next operand alone, before any operator between two operands.
        if (accept("-")) return -operand().number();
        if (accept("!")) return !operand().isTrue();
        if (accept("(")) {
            const Value inner = choice();
            expect(")");
            return inner;
        }
        if (accept("'")) {
            const std::string text(take([](char c) { return c != '\''; }));
            expect("'");
            return live_ ? Value(text) : Value();
        }
        // The accept() calls above have already skipped the blanks, which take() does not do. A
        // run such as 1.2.3 is taken whole and left for Value to judge.
        if (const auto digits = take([](unsigned char c) { return std::isdigit(c) || c == '.'; }); !digits.empty()) {
            return Value(std::string(digits)).number();
        }
        const std::string_view name = take([](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (name.empty()) fail();
        if (!accept("(")) return live_ ? vocabulary_.variable(name) : Value();
        std::vector<Value> arguments;
        // A call has at least one argument, since choice() fails at an immediate ")".
        do arguments.push_back(choice());
        while (accept(","));
        expect(")");
        return live_ ? vocabulary_.call(name, arguments) : Value();
    }

    template <class Test>
    std::string_view take(Test belongs) {
        const std::string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    bool accept(std::string_view symbol) {
        // Blanks are dropped even if the symbol then does not match.
        take([](unsigned char c) { return c <= ' '; });
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    void expect(std::string_view symbol) {
        if (!accept(symbol)) fail();
    }

    [[noreturn]] void fail() const { throw BadExpression(fmt::format("cannot read {{{}}} at \"{}\"", whole_, rest_)); }

    std::string_view whole_;
    std::string_view rest_;
    const Vocabulary& vocabulary_;
    bool live_ = true;
};

}  // namespace

// The spelling is kept beside the number, so that text() gives back 1.50 as it was written.
Value::Value(std::string text) : text_(std::move(text)) {
    const std::optional<double> number = parseNumber(text_);
    number_ = number.value_or(0);
    isNumber_ = number.has_value();
}

double Value::number() const {
    if (!isNumber_) throw BadExpression(fmt::format("\"{}\" is not a number", text_));
    return number_;
}

std::string Value::text() const {
    if (!isNumber_ || !text_.empty()) return text_;
    if (!std::isfinite(number_)) throw BadExpression("a sum has no finite result");
    // Computed numbers are rounded to four decimals: 1/3 is written as 0.3333.
    return fmt::format("{}", std::round(number_ * 1e4) / 1e4 + 0.0);  // Adding zero turns -0 into 0.
}

Value evaluate(std::string_view expression, const Vocabulary& vocabulary) {
    return Evaluator(expression, vocabulary).run();
}

Value interpolate(std::string_view text, const Vocabulary& vocabulary) {
    std::string result;
    // The first closing brace ends the expression. Values go straight into the result and are not
    // searched for braces again: "x{1/4}y" becomes "x0.25y".
    for (size_t open; (open = text.find('{')) != text.npos;) {
        const size_t close = text.find('}', open);
        if (close == text.npos) throw BadExpression("a brace is not closed");
        result.append(text.substr(0, open))
            .append(evaluate(text.substr(open + 1, close - open - 1), vocabulary).text());
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace packer
