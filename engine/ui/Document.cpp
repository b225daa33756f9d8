/*
 * Reads a JSON layout, expands it into a plain tree of widgets and caches the result by path.
 * `Document::load` parses the file and hands it to an `Expander`, which gathers the styles first
 * and then walks the widgets, merging styles, making repeats and filling in variables. Mistakes of
 * type or size are thrown as JSON exceptions and end in `load`, which logs them and returns null.
 * Failures are not cached, so the next load reads the file again.
 */
#include "engine/ui/Document.h"

#include <fmt/format.h>
#include <json/reader.h>

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/StringMap.h"
#include "engine/io/Files.h"

namespace kx::ui {
namespace {

using Json::Value;

constexpr const char* kKinds[] = {"panel", "image",  "label", "button", "bar",       "slider",
                                  "field", "scroll", "list",  "pages",  "particles", "armature"};
constexpr std::string_view kPictureKeys[] = {"pic", "pressed", "disabled", "icon", "track", "knob", "file"};
constexpr const char* kSharedStyles = "Styles.json";
// Bounds that stop a style which contains itself, and a slip of the finger in a count.
constexpr int kMaxDepth = 24;
constexpr int kMaxWidgets = 5000;

struct Cache {
    StringMap<std::shared_ptr<const Document>> documents;
};

std::string folderOf(const std::string& path) {
    // Keeps the slash: "ui/a.json" gives "ui/". Without a slash, `npos + 1` wraps to 0 and the
    // folder is empty.
    return path.substr(0, path.rfind('/') + 1);
}

std::optional<Value> parseFile(const std::string& path) {
    const std::optional<std::string> text = Files::read(path);
    if (!text) {
        logMissing("layout", path);
        return std::nullopt;
    }
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Without these two settings the reader would let the later of two equal keys win and ignore
    // text after the root value.
    builder["rejectDupKeys"] = true;
    builder["failIfExtra"] = true;
    Value value;
    std::string error;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (reader->parse(text->data(), text->data() + text->size(), &value, &error) && value.isObject()) return value;
    std::ranges::replace(error, '\n', ' ');
    logMissing("layout", fmt::format("{}: {}", path, error));
    return std::nullopt;
}

/// A single text may stand where a list of texts is expected.
Value asList(const Value& value) {
    if (!value.isString()) return value;
    Value list;
    list.append(value);
    return list;
}

// Replaces whole values at the top level only; nested objects are not merged. Null changes do
// nothing.
void overlay(Value& base, const Value& changes) {
    for (auto entry = changes.begin(); entry != changes.end(); ++entry) base[entry.name()] = *entry;
}

/// Replaces each "{name}" that is a variable. "${name}" is a text's own placeholder, and stays.
Value substitute(const Value& value, const Value& variables) {
    if (!value.isString()) {
        Value copy = value;
        for (Value& element : copy) element = substitute(element, variables);
        return copy;
    }
    std::string text = value.asString();
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const Value& variable = variables[text.substr(open + 1, close - open - 1)];
        // An unknown or null variable leaves its braces in the text. The search moves on by one
        // character only, so an inner "{b}" in "{a{b}}" is still found.
        if (variable.isNull() || (open > 0 && text[open - 1] == '$')) {
            ++open;
            continue;
        }
        // A text that is nothing but a variable takes on its type: with n = 5, "{n}" becomes the
        // number 5 and "x{n}" the text "x5".
        if (open == 0 && close + 1 == text.size()) return variable;
        text.replace(open, close + 1 - open, variable.asString());
        // Skips what was inserted, so braces inside a value are not expanded again and a variable
        // that contains itself cannot loop.
        open += variable.asString().size();
    }
    return text;
}

/// Turns a file as it is written into the plain tree of a `Document`. Values of the wrong type throw.
class Expander {
public:
    explicit Expander(const Document& document) : document_(document), folder_(folderOf(document.path)) {}

    Value expandFile(Value file) {
        // Later styles replace earlier ones of the same name: shared, then included, then the
        // file's own.
        if (Files::exists(folder_ + kSharedStyles)) include(kSharedStyles);
        for (const Value& name : asList(take(file, "include"))) include(name.asString());
        overlay(styles_, take(file, "styles"));
        // Comes after the includes, which are looked up beside the file itself. From here on the
        // folder serves pictures; it is joined without a separator, so it must end with a slash.
        if (file.isMember("folder")) folder_ = take(file, "folder").asString();
        file["kind"] = "panel";
        Value roots;
        expand(file, Value(), 0, roots);
        return roots[0];
    }

private:
    static Value take(Value& object, const char* key) {
        Value value;
        object.removeMember(key, &value);
        return value;
    }

    void include(const std::string& name) {
        // Only the styles are taken, and an include inside the included file is not followed. A
        // file that cannot be read is logged and passed over.
        if (const std::optional<Value> file = parseFile(folder_ + name)) overlay(styles_, (*file)["styles"]);
    }

    /// The widget's own keys over those of its styles.
    Value styled(Value widget, const Value& variables, int depth) const {
        if (depth > kMaxDepth) Json::throwRuntimeError("a style contains itself");
        for (const char* kind : kKinds) {
            if (!widget.isMember(kind)) continue;
            // The short form is unfolded here: "button": "ok" becomes kind "button" and name "ok",
            // while an empty text gives no name.
            widget["kind"] = kind;
            if (const Value name = take(widget, kind); name != "") widget["name"] = name;
        }
        Value merged(Json::objectValue);
        for (const Value& name : asList(substitute(take(widget, "like"), variables))) {
            if (const Value& style = styles_[name.asString()]; style.isObject()) {
                mergeInto(merged, styled(style, variables, depth + 1));
            } else {
                document_.complain(fmt::format("unknown style '{}'", name.asString()));
            }
        }
        mergeInto(merged, std::move(widget));
        return merged;
    }

    static void mergeInto(Value& base, Value changes) {
        // Children add up, the style's before the widget's, and "with" is merged by key. Both are
        // taken out of `changes` first, or the last overlay would replace them.
        for (const Value& child : take(changes, "children")) base["children"].append(child);
        overlay(base["with"], take(changes, "with"));
        overlay(base, changes);
    }

    /// Appends the widget to `siblings`, once for each of its repeats.
    void expand(const Value& written, const Value& outerVariables, int depth, Value& siblings) {
        Value widget = styled(written, outerVariables, depth);
        // Children and "with" are held back from the substitution below, because they need the
        // variables of each single copy. The repeat settings know only the outer variables.
        const Value children = take(widget, "children");
        const Value with = take(widget, "with");
        const auto setting = [&](const char* key) { return substitute(take(widget, key), outerVariables); };
        const Value each = setting("each");
        const Value repeat = setting("repeat");
        const Value step = setting("step");
        const int first = setting("from").asInt();
        const int columns = setting("columns").asInt();
        const bool repeats = !each.isNull() || !repeat.isNull();
        // The larger number wins: 3 entries with a repeat of 5 give 5 copies, and in the last two
        // "{it}" is null and stays as written.
        const int count = repeats ? std::max(repeat.asInt(), static_cast<int>(each.size())) : 1;

        for (int index = 0; index < count; ++index) {
            if (++widgetCount_ > kMaxWidgets) Json::throwRuntimeError("too many widgets");
            Value variables = outerVariables;
            if (repeats) variables["i"] = first + index;
            if (!each.isNull()) variables["it"] = each[index];
            // "with" can use `i`, `it` and the outer variables, but not its own other entries. The
            // keys of an object in "each" come last and override it.
            overlay(variables, substitute(with, variables));
            if (each[index].isObject()) overlay(variables, each[index]);

            Value& copy = siblings.append(substitute(widget, variables));
            if (!copy.isMember("kind")) copy["kind"] = impliedKind(copy);
            // Runs before the children are added, since each child has its own paths located in
            // its own `expand`.
            locatePictures(copy);
            if (repeats) {
                // With 3 columns and a step of 100, -40, copy 4 is in column 1 of row 1 and shifts
                // by 100, -40. Without columns both parts grow with the index, which makes a
                // diagonal or, with a 0, a plain row.
                copy["shift"].append(step[0].asFloat() * static_cast<float>(columns > 0 ? index % columns : index));
                copy["shift"].append(step[1].asFloat() * static_cast<float>(columns > 0 ? index / columns : index));
            }
            for (const Value& child : children) expand(child, variables, depth + 1, copy["children"]);
        }
    }

    static const char* impliedKind(const Value& widget) {
        if (widget.isMember("text") || widget.isMember("key")) return "label";
        return widget.isMember("pic") ? "image" : "panel";
    }

    /// Gives the pictures that lie in the file's folder their whole path, in key frames too.
    void locatePictures(Value& value) const {
        for (auto entry = value.begin(); entry != value.end(); ++entry) {
            if (!entry->isString()) {
                // Descends into every nested value, while a text changes only under a picture key
                // and only if the file exists; other names stay as written.
                locatePictures(*entry);
            } else if (std::ranges::count(kPictureKeys, entry.name()) && Files::exists(folder_ + entry->asString())) {
                *entry = folder_ + entry->asString();
            }
        }
    }

    const Document& document_;
    std::string folder_;
    Value styles_;
    int widgetCount_ = 0;
};

}  // namespace

std::shared_ptr<const Document> Document::load(const std::string& path) {
    auto& documents = singleton<Cache>().documents;
    if (const auto cached = documents.find(path); cached != documents.end()) return cached->second;
    // Made before parsing, because the expander needs the path and reports unknown styles through
    // it.
    const auto document = std::make_shared<Document>(Document{path, {}});
    try {
        std::optional<Value> file = parseFile(path);
        if (!file) return nullptr;
        document->root = Expander(*document).expandFile(std::move(*file));
    } catch (const Json::Exception& error) {
        document->complain(error.what());
        return nullptr;
    }
    // Only a fully expanded document enters the cache.
    return documents[path] = document;
}

void Document::forget(const std::string& path) {
    // Holders of the document keep it alive through their own pointers; the next `load` parses the
    // file anew.
    singleton<Cache>().documents.erase(path);
}

void Document::complain(std::string_view mistake) const {
    logMissing("layout", fmt::format("{}: {}", path, mistake));
}

}  // namespace kx::ui
