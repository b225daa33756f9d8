// Expectations about what is on screen.
#include "engine/ui/Widget.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/client/Target.h"
#include "tests/driver/client/Tree.h"

namespace drive {
namespace {

using kx::Node;

// The node itself is tested too, not only what is below it. A hidden node ends the search of its
// branch, so nothing under it can match, even if it is marked visible itself.
bool holdsBelow(const Node& node, const std::function<bool(const Node&)>& test) {
    return node.isVisible() && (test(node) || std::ranges::any_of(node.children(), [&](const auto& child) {
                                    return holdsBelow(*child, test);
                                }));
}

// The lookup is the whole check: node() has to find the target, and what it returns is dropped.
const Expectation kVisible("visible", "TARGET", [](Words& words) { Target(words.raw()).node(); });
// Passes both when the target is hidden and when it does not exist. "hidden" insists that it
// exists, and "absent" that it does not, not even out of sight.
const Expectation kGone("gone", "TARGET", [](Words& words) {
    if (const auto seen = Target(words.raw()).visible(); !seen.empty()) fail("{} is visible", pathOf(*seen.back()));
});
const Expectation kHidden("hidden", "TARGET", [](Words& words) {
    const Target target(words.raw());
    if (target.all().empty()) fail("there is no {}, hidden or not", target.word());
    if (const auto seen = target.visible(); !seen.empty()) fail("{} is visible", pathOf(*seen.back()));
});
const Expectation kAbsent("absent", "TARGET", [](Words& words) {
    if (const auto found = Target(words.raw()).all(); !found.empty()) fail("there is {}", pathOf(*found.back()));
});
// Only visible matches count, so "0" is a fair number to expect. ssize gives a signed count to
// compare with the signed integer.
const Expectation kCount("count", "TARGET NUMBER", [](Words& words) {
    const auto count = std::ssize(Target(words.raw()).visible());
    if (count != words.integer()) fail("{} are visible", count);
});
const Expectation kEnabled("enabled", "TARGET", [](Words& words) {
    const auto* widget = dynamic_cast<kx::ui::Widget*>(&Target(words.raw()).node());
    if (!widget) throw Fatal("that is no widget");
    if (!widget->isTouchable()) fail("it takes no touches");
    if (!widget->isBright()) fail("it is dimmed");
});

// The words may be matched by the node's text as a whole or by a single visible part of it, so a
// label inside a button is enough.
const Expectation kText("text", "TARGET TEXT", [](Words& words) {
    const Node& node = Target(words.raw()).node();
    const std::string wanted = words.text();
    // Parts that display nothing themselves are passed over, so that a pattern loose enough to fit
    // empty text is not met by a mere container.
    const auto says = [&](const Node& part) { return !part.displayedText().empty() && fits(textOf(part), wanted); };
    if (!fits(textOf(node), wanted) && !holdsBelow(node, says)) fail("{} says {:?}", pathOf(node), textOf(node));
});
const Expectation kPicture("picture", "TARGET FILE", [](Words& words) {
    const Node& node = Target(words.raw()).node();
    const std::string wanted = words.text();
    if (!holdsBelow(node, [&](const Node& part) { return showsPicture(part, wanted); })) {
        fail("it shows:\n{}", describe(node, Detail::All));
    }
});

// Numbers that a screen shows, and where things are.

std::map<std::string, double> remembered;

/// "TARGET" is the first whole number in its text; "x TARGET" and "y TARGET" are its centre on screen.
double takeMeasure(Words& words) {
    if (words.accept("x")) return Target(words.raw()).node().worldBounds().centre().x;
    if (words.accept("y")) return Target(words.raw()).node().worldBounds().centre().y;
    const Node& node = Target(words.raw()).node();
    std::string text = textOf(node);
    // Thousands separators go first, or "1,250" would be read as 1.
    std::erase(text, ',');
    const size_t start = text.find_first_of("0123456789");
    if (start == std::string::npos) fail("{} says {:?}, which has no number", pathOf(node), text);
    // Parsing starts at the first digit and stops at the first character that cannot belong to the
    // number, so the sign is looked up separately, just before that digit. "HP -1,250/2,000" has
    // become "HP -1250/2000" and gives -1250.
    return std::strtod(&text[start], nullptr) * (start > 0 && text[start - 1] == '-' ? -1 : 1);
}

/// "120", "gold" or "gold-120".
double valueOf(const std::string& word) {
    // A word that parses as a number is never looked up, so a value remembered under a name like
    // "120" cannot be reached.
    if (const auto number = parseNumber(word)) return *number;
    // The name ends at the first sign, so names with a plus or minus in them are not found. The
    // sign stays with the change: with gold at 500, "gold-120" splits into "gold" and -120 and
    // gives 380. With no sign the change is 0.
    const size_t sign = std::min(word.find_first_of("+-"), word.size());
    const auto known = remembered.find(word.substr(0, sign));
    const auto change = sign == word.size() ? 0 : parseNumber(word.substr(sign));
    if (known == remembered.end() || !change) throw Fatal(word + " is neither a number nor remembered");
    return known->second + *change;
}

// Equality allows for less than half a unit, as centres on screen may be fractions: 99.6 equals
// 100, but 99.5 does not. The other four compare exactly, so 99.6 is also "<" 100.
const std::map<std::string, std::function<bool(double, double)>> kComparisons{
    {"=", [](double a, double b) { return std::abs(a - b) < 0.5; }},
    {"!=", [](double a, double b) { return std::abs(a - b) >= 0.5; }},
    {"<", std::less()},
    {"<=", std::less_equal()},
    {">", std::greater()},
    {">=", std::greater_equal()},
};

const Step kRemember("remember", "NAME [x | y] TARGET", [](Words& words) {
    const std::string name = words.text();
    eventually([&] {
        // takeMeasure uses words up, so each try works on a copy and a failed one leaves the
        // originals for the next. The copy is handed back after success, so that the step ends
        // with its words read. A failed measure also stores nothing, because the right side of the
        // assignment is evaluated first; a later success under the same name replaces the old
        // value.
        Words measure = words;
        remembered[name] = takeMeasure(measure);
        words = measure;
    });
});
// The words are read strictly from left to right: the measure, the comparison, then the value,
// which may be a number, a remembered name or a name with a change.
const Expectation kNumber("number", "[x | y] TARGET = | != | < | <= | > | >= VALUE", [](Words& words) {
    const double actual = takeMeasure(words);
    const auto comparison = kComparisons.find(words.raw());
    if (comparison == kComparisons.end()) throw Fatal("compare with =, !=, <, <=, > or >=");
    const double wanted = valueOf(words.raw());
    if (!comparison->second(actual, wanted)) fail("{} is not {} {}", actual, comparison->first, wanted);
});

}  // namespace
}  // namespace drive
