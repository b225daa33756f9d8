/*
 * Turns a written word into a point or into nodes of the stage. The constructor only parses: it
 * cuts off an offset after `@`, then keeps either a point or a list of segments. Each later call
 * searches the stage afresh, `narrow` taking the matches of one segment as the scopes of the next,
 * so the answer follows the stage as it changes. `visible` filters these matches, `node` picks one
 * or explains why it cannot, and `point` finds a place on it.
 */
#include "tests/driver/client/Target.h"

#include "engine/scene/Director.h"
#include "tests/driver/client/Tree.h"
#include "tests/driver/script/Words.h"

namespace drive {
namespace {

using kx::Node;
using kx::Rect;
using kx::Vec2;
using Nodes = std::vector<Node*>;

/// Splits at every separator that is not within quotes.
std::vector<std::string> split(std::string_view text, char separator) {
    // Starting with one part means that even an empty text gives one, so callers may read
    // `parts[0]` unasked. Quotes stay in the parts, since `answersTo` tells a text by them:
    // Panel/"a/b" splits at `/` into Panel and "a/b".
    std::vector<std::string> parts(1);
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"' && (at == 0 || text[at - 1] != '\\')) quoted = !quoted;
        if (text[at] == separator && !quoted) {
            parts.emplace_back();
        } else {
            parts.back() += text[at];
        }
    }
    return parts;
}

bool answersTo(const Node& node, std::string_view test) {
    constexpr std::string_view kPicture = "pic:";
    constexpr std::string_view kTag = "tag:";
    if (test.starts_with('"')) {
        const std::string text = node.displayedText();
        return !text.empty() && fits(text, unquote(test));
    }
    if (test.starts_with(kPicture)) return showsPicture(node, unquote(test.substr(kPicture.size())));
    // A tag that is no number gives an empty optional, which equals no tag.
    if (test.starts_with(kTag)) return parseNumber(test.substr(kTag.size())) == node.tag();
    // A name may be a pattern, but a class name must match exactly.
    return fits(node.name(), test) || className(node) == test;
}

void addOnce(Nodes& nodes, Node* node) {
    // Null is a root's parent, reached by `..`. Duplicates come from siblings with one parent, or
    // from scopes that lie within each other.
    if (node && std::ranges::count(nodes, node) == 0) nodes.push_back(node);
}

void collect(Node& node, std::string_view test, Nodes& found) {
    if (answersTo(node, test)) {
        addOnce(found, &node);
        // A button and the label or picture that draws it are one thing to the eye.
        if (test.starts_with('"') || test.starts_with("pic:")) return;
    }
    for (const auto& child : node.children()) collect(*child, test, found);
}

/// The matches of one segment below any of `scopes`; with no scopes, on the whole stage.
Nodes narrow(const std::optional<Nodes>& scopes, std::string_view segment) {
    const auto parts = split(segment, '#');
    Nodes found;
    for (Node* scope : scopes.value_or(stageRoots())) {
        if (parts[0] == "..") {
            addOnce(found, scope->parent());
        } else if (!scopes) {
            // The first segment may match a root itself, later ones only what lies below a scope,
            // at any depth.
            collect(*scope, parts[0], found);
        } else {
            for (const auto& child : scope->children()) collect(*child, parts[0], found);
        }
    }
    if (parts.size() == 1) return found;

    const auto place = static_cast<ptrdiff_t>(parseNumber(parts[1]).value_or(0));
    if (place == 0) throw Fatal("after # comes a place: 1 is the first, -1 the last");
    // Hidden nodes do not count towards the place, but rows scrolled out of sight do. The count
    // runs over the matches of all scopes together.
    std::erase_if(found, [](const Node* node) { return !node->isShown(); });
    if (std::abs(place) > std::ssize(found)) return {};
    // Of 3 matches, #1 gives index 0 and #-1 gives 3 - 1 = 2; #4 has returned nothing above.
    return {found[place > 0 ? place - 1 : std::ssize(found) + place]};
}

}  // namespace

std::optional<Rect> visiblePart(const Node& node) {
    Rect box = node.worldBounds();
    // A node without a size, such as a plain container, is wherever its origin is.
    const bool isDot = node.localBounds().isEmpty();
    const auto cutTo = [&](const Rect& window) {
        // Any intersection with an empty box is empty, so a dot needs the other test to count as
        // visible at all.
        const bool meets = isDot ? window.intersects(box) : !window.intersection(box).isEmpty();
        box = window.intersection(box);
        return meets;
    };
    if (!cutTo({Vec2{}, kx::visibleSize()})) return std::nullopt;
    // A button from x 900 to 1000 on a screen 960 wide is already cut to 900..960 here; each
    // clipping ancestor can only shrink it further.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren() && !cutTo(above->worldBounds())) return std::nullopt;
    }
    return box;
}

std::optional<Vec2> parsePoint(std::string_view text) {
    const auto parts = split(text, ',');
    if (parts.size() != 2) return std::nullopt;
    const auto x = parseNumber(parts[0]);
    const auto y = parseNumber(parts[1]);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

bool showsPicture(const Node& node, std::string_view pattern) {
    const std::string picture = node.displayedPicture();
    return !picture.empty() && (fits(picture, pattern) || fits(picture.substr(picture.rfind('/') + 1), pattern));
}

Target::Target(std::string word) : word_(std::move(word)) {
    const auto parts = split(word_, '@');
    if (parts.size() > 1) {
        const auto offset = parsePoint(parts[1]);
        if (!offset) throw Fatal("after @ comes an offset, such as -40,0");
        offset_ = *offset;
    }
    point_ = parts[0] == "centre" ? kx::visibleSize().centre() : parsePoint(parts[0]);
    // Whatever does not parse as a point is a path, so there is at least one segment whenever
    // `point_` is empty. `all` relies on this when it reads `found`.
    if (!point_) segments_ = split(parts[0], '/');
}

Nodes Target::all() const {
    if (isPoint()) throw Fatal("this needs a node, not a point");
    std::optional<Nodes> found;
    for (const auto& segment : segments_) found = narrow(found, segment);
    return *found;
}

Nodes Target::visible() const {
    Nodes found = all();
    std::erase_if(found, [](const Node* node) { return !node->isShown() || !visiblePart(*node); });
    return found;
}

Node& Target::node() const {
    if (const Nodes seen = visible(); !seen.empty()) {
        // The last match is the one drawn on top. Rows of a list share its path, so the search
        // from the front gives the first of them; it ends at the last match at the latest.
        return **std::ranges::find(seen, pathOf(*seen.back()), [](const Node* node) { return pathOf(*node); });
    }
    const Nodes found = all();
    if (found.empty()) fail("there is no {}", word_);
    if (const auto shown = std::ranges::find_if(found, &Node::isShown); shown != found.end()) {
        const Vec2 centre = (*shown)->worldBounds().centre();
        fail("{} is off screen or scrolled out of sight, at {:.0f},{:.0f}", word_, centre.x, centre.y);
    }
    const Node* hider = found.back();
    while (hider->isVisible()) hider = hider->parent();
    fail("{} is hidden, as {} is invisible", word_, pathOf(*hider));
}

Vec2 Target::point() const {
    // The middle is that of the visible part: 930 for a button cut to 900..960. The offset may
    // lead off the node, but not off the screen.
    const Vec2 point = (point_ ? *point_ : visiblePart(node())->centre()) + offset_;
    if (!Rect({}, kx::visibleSize()).contains(point)) fail("{} is off screen, at {},{}", word_, point.x, point.y);
    return point;
}

}  // namespace drive
