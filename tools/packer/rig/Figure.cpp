/*
 * Resolves `figure` entries into sources and reads a source into a drawing and a motion that can
 * be posed. The cast goes through the entries in order, copying what a figure inherits and sharing
 * the file texts of each folder among its figures. A Figure then reads its files through a reader
 * that fills in its own variables, so that one file can serve many figures. Runtime errors from
 * reading or composing are thrown again as mistakes at the figure's line.
 */
#include "packer/rig/Figure.h"

#include <set>

#include "packer/core/Support.h"
#include "packer/rig/Paint.h"

namespace packer::rig {
namespace {

using Files = std::map<std::string, std::string>;

// Keys each file by its path from the folder: for content/a, the file content/a/b/x.rig is
// b/x.rig. A path that starts with two dots lies outside and is left out.
std::shared_ptr<const Files> readSources(const Content& content, const std::filesystem::path& folder) {
    Files files;
    for (const char* ending : {".rig", ".motion"}) {
        for (const std::filesystem::path& file : content.filesEndingIn(ending)) {
            const std::string name = file.lexically_relative(folder).generic_string();
            if (!name.starts_with("..")) files[name] = readFile(file);
        }
    }
    return std::make_shared<const Files>(std::move(files));
}

// The reader refers to the source and must not outlive it.
SourceReader readerFor(const FigureSource& source) {
    return [&source](const std::string& name) {
        const auto file = source.files->find(name);
        if (file == source.files->end()) throw std::runtime_error("there is no file " + name);
        return fillVariables(file->second, source.variables);
    };
}

/// Adds the file and, in turn, every file that it names.
void collect(const Files& files, const std::string& text, std::set<std::string>& used) {
    for (const auto& [name, contents] : files) {
        // A name counts wherever it occurs, even in a comment, which can only make the recipe
        // change too often. Inserting before going deeper ends the recursion when files name each
        // other.
        if (text.find(name) != text.npos && used.insert(name).second) collect(files, contents, used);
    }
}

}  // namespace

// The fallback serves only an option that is absent; one set to nothing stays empty.
std::string FigureSource::option(const std::string& name, std::string_view fallback) const {
    const auto found = variables.find(name);
    return found == variables.end() ? std::string(fallback) : found->second;
}

std::string FigureSource::recipe() const {
    std::string text;
    for (const auto& [key, value] : variables) text += fmt::format("{}={}\n", key, value);
    std::set<std::string> used;
    // Starts from the variables, since these name the first files. Texts are added unfilled, as
    // the values are already in the recipe.
    collect(*files, text, used);
    for (const std::string& file : used) text += files->at(file);
    return fingerprint(text);
}

Cast::Cast(const Content& content) {
    std::map<std::filesystem::path, std::shared_ptr<const Files>> folders;
    for (const Entry& entry : content.entries("figure")) {
        FigureSource figure;
        if (entry.options.contains("like")) {
            // Only figures already read can be found, so a figure must come after the one it is
            // like. It also takes over that figure's files, not those beside its own manifest.
            figure = find(entry.option("like"), entry.place);
        } else {
            auto& files = folders[entry.place.file.parent_path()];
            if (!files) files = readSources(content, entry.place.file.parent_path());
            figure.files = files;
        }
        figure.name = entry.word(1, "the figure's name");
        figure.place = entry.place;
        // Own options replace inherited ones, and all others stay, `in` included.
        for (const auto& [name, value] : entry.options) figure.variables[name] = value;
        if (!figures_.emplace(figure.name, figure).second) {
            throw Mistake(entry.place, "there is already a figure {}", figure.name);
        }
    }
}

const FigureSource& Cast::find(const std::string& name, const Place& askedAt) const {
    const auto found = figures_.find(name);
    if (found == figures_.end()) throw Mistake(askedAt, "there is no figure {}", name);
    return found->second;
}

// The try covers the reading of members too. A figure without a motion gets an empty one and so
// has no animations.
Figure::Figure(const FigureSource& source) try
    : place_(source.place),
      variables_(source.variables),
      motion_(source.option("motion").empty() ? Motion{} : readMotion(source.option("motion"), readerFor(source))),
      drawing_(source.option("rig"), readerFor(source)) {
} catch (const std::runtime_error& error) {
    // The members no longer exist here, so the place must come from the source.
    throw Mistake(source.place, "{}", error.what());
}

std::string Figure::compose(Layer layer, Pose pose, double flutter) const try {
    // Inserting keeps what is there: a switch set by the motion wins over the figure's variable of
    // that name. A variable hat=red meets the condition `hat:red` when no pose sets the hat.
    pose.switches.insert(variables_.begin(), variables_.end());
    return drawing_.compose(layer, motion_.skeleton, pose, flutter);
} catch (const std::runtime_error& error) {
    throw Mistake(place_, "{}", error.what());
}

}  // namespace packer::rig
