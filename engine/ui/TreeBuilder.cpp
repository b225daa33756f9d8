/*
 * Builds a tree of nodes from a layout document. buildTree treats the document's root as the
 * fields of the given panel, and finish then works downwards: for each child a reader chosen by
 * "kind" creates the node and reads what is special to it, and finish reads the common fields and
 * the child's own children. A node's size has to be settled before its children are read, since
 * their percentages are shares of its box. Unknown words are logged and passed over, but a Json
 * exception ends the whole build.
 */
#include "engine/ui/TreeBuilder.h"

#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Armature.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetFields.h"
#include "engine/ui/Widgets.h"

namespace kx::ui {
namespace {

template <class Value>
using Word = std::pair<std::string_view, Value>;

// Shares of the width and height counted from the bottom left corner, so the top is y = 1.
constexpr Word<Vec2> kAnchors[] = {{"centre", kCentre},     {"center", kCentre},     {"left", {0, 0.5}},
                                   {"right", {1, 0.5}},     {"top", {0.5, 1}},       {"bottom", {0.5, 0}},
                                   {"top-left", {0, 1}},    {"bottom-left", {0, 0}}, {"top-right", {1, 1}},
                                   {"bottom-right", {1, 0}}};
constexpr Word<HAlign> kAlignments[] = {
    {"left", HAlign::Left}, {"centre", HAlign::Centre}, {"center", HAlign::Centre}, {"right", HAlign::Right}};
constexpr Word<VAlign> kVerticalAlignments[] = {
    {"top", VAlign::Top}, {"centre", VAlign::Middle}, {"center", VAlign::Middle}, {"bottom", VAlign::Bottom}};
constexpr Word<Flow> kFlows[] = {{"row", Flow::Row}, {"column", Flow::Column}};
constexpr Word<Axis> kAxes[] = {{"horizontal", Axis::Horizontal}, {"vertical", Axis::Vertical}};

void readText(WidgetFields& fields, Widget& widget) {
    // Read even when "text" is present, in which case a key that is not empty wins. With neither
    // field setText is not called, and the widget keeps what it has.
    const std::string key = fields.text("key");
    if (fields.has("text")) widget.setText(fields.text("text"));
    if (!key.empty()) widget.setText(theme().translate ? theme().translate(key) : key);
}

void readFont(WidgetFields& fields, Label& label) {
    TextStyle style = label.style();
    style.fontSize = fields.number("font", kDefaultFontSize);
    style.bold = fields.flag("bold", style.bold);
    const Json::Value& outline = fields["outline"];
    // The outline is either a width or a pair of width and colour: 3 gives a width of 3 in ink,
    // [3, "gold"] the same in gold. A missing one reads as null and so as width 0.
    style.outline = (outline.isArray() ? outline[0] : outline).asFloat();
    style.outlineColor = outline.isArray() ? fields.color(outline[1]).value_or(palette::kInk) : palette::kInk;
    label.setStyle(style);
}

template <class Kind>
Kind* readImage(WidgetFields& fields) {
    Kind* image = make<Kind>();
    image->setPicture(fields.text("pic"));
    // Read before "fit" is looked at, so that "size" counts as a known key even where "fit"
    // overrules it.
    const std::optional<Size> sliced = fields.size("size");
    if (const std::optional<Size> scaled = fields.size("fit")) {
        image->setSize(*scaled);
    } else if (sliced) {
        image->sliceTo(*sliced);
    }
    return image;
}

Node* readLabel(WidgetFields& fields) {
    auto* label = make<Label>();
    readFont(fields, *label);
    const HAlign align = fields.choice("align", kAlignments).value_or(HAlign::Centre);
    label->setAlignment(align, fields.choice("valign", kVerticalAlignments).value_or(VAlign::Middle));
    // The anchor follows the alignment, so "at" marks the edge where a left or right aligned text
    // begins or ends. An "anchor" in the layout still wins, because readNode runs later.
    label->setAnchor({align == HAlign::Left ? 0 : align == HAlign::Right ? 1 : 0.5f, 0.5f});
    label->setMaxWidth(fields.number("width", 0));
    if (const auto box = fields.size("size")) label->setBox(*box);
    readText(fields, *label);
    return label;
}

Node* readButton(WidgetFields& fields) {
    auto* button = readImage<Button>(fields);
    button->setPressedPicture(fields.text("pressed"));
    button->setDisabledPicture(fields.text("disabled"));
    button->setIcon(fields.text("icon"));
    // readFont puts default values in place of a missing size or outline, so the title's own style
    // is left alone unless one of these keys asks for a change. "bold" alone therefore also sets
    // the size to 22 and the outline to 0.
    if (fields.has("font") || fields.has("outline") || fields.has("bold")) readFont(fields, *button->title());
    if (const auto color = fields.color("focusColor")) button->setFocusedTextColor(*color);
    readText(fields, *button);
    return button;
}

template <class Kind>
Kind* readBar(WidgetFields& fields) {
    Kind* bar = readImage<Kind>(fields);
    bar->setTrack(fields.text("track"));
    // Without "percent" the bar keeps the value that its kind starts with.
    bar->setPercent(fields.number("percent", bar->percent()));
    return bar;
}

Node* readLoadingBar(WidgetFields& fields) {
    auto* bar = readBar<LoadingBar>(fields);
    bar->setReversed(fields.flag("reverse"));
    return bar;
}

Node* readSlider(WidgetFields& fields) {
    auto* slider = readBar<Slider>(fields);
    slider->setKnob(fields.text("knob"));
    return slider;
}

Node* readField(WidgetFields& fields) {
    auto* field = readImage<TextField>(fields);
    field->setFontSize(fields.number("font", kDefaultFontSize));
    field->setPlaceholder(fields.text("hint"));
    field->setMaxLength(fields["limit"].asUInt());
    field->setPassword(fields.flag("password"));
    readText(fields, *field);
    return field;
}

void readBox(WidgetFields& fields, Panel& panel) {
    if (const auto size = fields.size("size")) panel.setSize(*size);
    if (const auto fill = fields.color("fill")) panel.setFill(*fill);
    panel.setPicture(fields.text("pic"));
    panel.setClipsChildren(fields.flag("clip", panel.clipsChildren()));
}

Panel* readPanel(WidgetFields& fields, Panel* panel) {
    readBox(fields, *panel);
    // "gap" is read only along with a flow; without one it is reported as an unknown key.
    if (const auto flow = fields.choice("flow", kFlows)) panel->setFlow(*flow, fields.number("gap", 0));
    return panel;
}

template <class Kind>
Node* readScrolling(WidgetFields& fields) {
    Kind* view = make<Kind>();
    readBox(fields, *view);
    // A key that does not apply to the kind is not read here, so "axis" on pages or "gap" on a
    // plain scroll view ends up in the log.
    if constexpr (!std::same_as<Kind, PageView>) view->setAxis(fields.choice("axis", kAxes).value_or(Axis::Vertical));
    if constexpr (std::same_as<Kind, ListView>) view->setGap(fields.number("gap", 0));
    // Must be set before finish measures the children, whose shares refer to the view's content.
    // The inner size itself is, like "size", a share of the box around the view.
    if (const auto inner = fields.size("inner")) view->setInnerSize(*inner);
    view->setBounce(fields.flag("bounce", true));
    return view;
}

Node* readArmature(WidgetFields& fields) {
    // One armature inside another could be the same file, without end.
    static bool insideArmature = false;
    // Read before the flag is raised: an exception from here would otherwise leave the flag set
    // and make later armatures fail.
    const std::string file = fields.text("file");
    // The flag stays up while create runs, so an armature met during that time finds it true and
    // throws.
    if (std::exchange(insideArmature, true)) Json::throwRuntimeError("an armature contains itself or another");
    Armature* armature = Armature::create(file);
    insideArmature = false;
    if (armature && fields.has("play")) armature->play(fields.text("play"));
    return armature;
}

// The lambdas are there for the return type: a pointer to a function that returns ImageView* does
// not convert to one that returns Node*.
constexpr Word<Node* (*)(WidgetFields&)> kReaders[] = {
    {"panel", [](WidgetFields& fields) -> Node* { return readPanel(fields, Panel::create()); }},
    {"image", [](WidgetFields& fields) -> Node* { return readImage<ImageView>(fields); }},
    {"label", readLabel},
    {"button", readButton},
    {"bar", readLoadingBar},
    {"slider", readSlider},
    {"field", readField},
    {"scroll", readScrolling<ScrollView>},
    {"list", readScrolling<ListView>},
    {"pages", readScrolling<PageView>},
    {"particles", [](WidgetFields& fields) -> Node* { return ParticleSystem::create(fields.text("file")); }},
    {"armature", readArmature},
};

void readNode(WidgetFields& fields, Node& node) {
    node.setName(fields.text("name"));
    node.setZOrder(fields["z"].asInt());
    if (fields.has("tag")) node.setTag(fields["tag"].asInt());
    // The two add up, and a missing one counts as zero, so "shift" can nudge a position given in
    // percent by a fixed distance.
    node.setPosition(fields.point("at") + fields.point("shift"));
    // Either a pair of numbers or one of the words above. With neither, the anchor set by the
    // kind's constructor or reader stays.
    if (fields["anchor"].isArray()) {
        node.setAnchor(readPair(fields["anchor"]));
    } else if (const auto anchor = fields.choice("anchor", kAnchors)) {
        node.setAnchor(*anchor);
    }
    if (fields.has("scale")) {
        const Vec2 scale = readPair(fields["scale"]);
        node.setScale(scale.x, scale.y);
    }
    node.setRotation(fields.number("rotate", 0));
    // Clamped first, because converting a float outside 0 to 255 to a byte is undefined.
    node.setOpacity(static_cast<uint8_t>(std::clamp(fields.number("opacity", 255), 0.0f, 255.0f)));
    if (fields.flag("cascade")) node.setCascadesOpacity(true);
    node.setVisible(!fields.flag("hidden"));
}

void readWidget(WidgetFields& fields, Widget& widget) {
    if (const auto color = fields.color("color")) widget.setTextColor(*color);
    // Only false is acted on, since setEnabled(true) would make even a plain image touchable.
    if (!fields.flag("enabled", true)) widget.setEnabled(false);
    // Has to follow "enabled": the default is the present state, so a disabled widget stays
    // untouchable unless "touch" says true, which gives one that is dimmed but takes touches.
    widget.setTouchable(fields.flag("touch", widget.isTouchable()));
    widget.setFocused(fields.flag("focused"));
}

/// Reads what all kinds have, the children included.
void finish(const Document& document, WidgetFields& fields, Node& node) {
    readNode(fields, node);
    auto* widget = dynamic_cast<Widget*>(&node);
    if (widget) readWidget(fields, *widget);
    // In a scrolling view the children belong to the content node, and their box is that node's.
    Node& host = widget ? *widget->childHost() : node;
    const Json::Value& children = fields["children"];
    // Comes after the last read of this node's fields, "children" included, since whatever has not
    // been asked for by now is reported.
    fields.complainOfUnreadKeys();

    const Rect box = host.localBounds();
    for (const Json::Value& written : children) {
        WidgetFields childFields(document, written, box);
        const auto reader = childFields.choice("kind", kReaders);
        Node* child = reader ? (*reader)(childFields) : nullptr;
        // A child with an unknown kind, or one whose reader returned null, is skipped together
        // with its own children; its siblings still follow.
        if (!child) continue;
        // A page takes the view's size in place of any size that its reader gave it.
        if (dynamic_cast<PageView*>(&node))
            child->setSize(node.size());  // Before its children take their shares of it.
        // The child joins its host only once it is complete. An exception further down therefore
        // leaves out the unfinished branch but keeps the siblings added before it.
        finish(document, childFields, *child);
        host.addChild(child);
    }
}

}  // namespace

bool buildTree(const Document& document, Panel& root) try {
    WidgetFields fields(document, document.root, {{}, visibleSize()});
    // Asking for a key marks it as read, which keeps these from being reported as unknown; the
    // values are not needed here.
    for (const char* readElsewhere : {"kind", "actions", "movements"}) fields[readElsewhere];
    // The sheets come first, because readPanel and the readers below it already ask for pictures
    // by name.
    for (const Json::Value& sheet : fields["sheets"]) FrameCache::instance().addSheet(sheet.asString());
    finish(document, fields, *readPanel(fields, &root));
    return true;
} catch (const Json::Exception& error) {
    document.complain(error.what());
    return false;
}

}  // namespace kx::ui
