/*
 * Lists the pictures of the manifests and plans the jobs that make them. listPictures walks the
 * entries in order and gives each picture the latest folder or sheet above it; listStates adds one
 * more picture for each extra state. planPictures then plans a job per loose picture, but gathers
 * sheet frames by path first, so that a sheet named by several entries is still packed by one job.
 */
#include "packer/art/Pictures.h"

#include "packer/core/Support.h"
#include "packer/image/Dither.h"
#include "packer/image/Sheet.h"

namespace packer {
namespace {

/// A state's suffix is written "_p" or "-hui:disabled": the common ones tell by their last letter.
std::pair<std::string, std::string> readState(const std::string& text, const Place& place) {
    // The colon is looked for first, so an explicit state wins over the last letter:
    // "-chip:selected" is selected. The state's name is not checked here; applyState rejects an
    // unknown one when the picture is rendered.
    if (const size_t colon = text.find(':'); colon != text.npos) return {text.substr(0, colon), text.substr(colon + 1)};
    if (text.ends_with('p')) return {text, "pressed"};
    if (text.ends_with('h')) return {text, "disabled"};
    if (text.ends_with('s')) return {text, "selected"};
    throw Mistake(place, "which state is \"{0}\"? Write {0}:pressed, {0}:disabled or {0}:selected", text);
}

void listStates(const Entry& entry, const Entry& destination, std::vector<ListedPicture>& pictures) {
    std::string stem = entry.words[0];
    std::string extension = ".png";
    if (stem.ends_with(".png") || stem.ends_with(".jpg")) {
        // Works for both endings because each has four characters. "ok.jpg" with states=_p gives
        // "ok.jpg" and "ok_p.jpg".
        extension = stem.substr(stem.size() - extension.size());
        stem.resize(stem.size() - extension.size());
    }
    // The state options must go, because bindLayer passes on to the style whatever options it does
    // not know as placement.
    const Entry layers = remainderOf(entry, 1, {"state", "states"});
    pictures.push_back({{stem + extension, layers, entry.option("state", "normal")}, destination});
    if (!entry.options.contains("states")) return;
    for (const std::string& text : split(entry.option("states"), ',')) {
        const auto [suffix, state] = readState(text, entry.place);
        pictures.push_back({{stem + suffix + extension, layers, state}, destination});
    }
}

void planSheet(const std::string& stem, const std::vector<Picture>& pictures, const Kit& kit, Plan& plan) {
    std::string recipe;
    for (const Picture& picture : pictures) recipe += picture.name + picture.state + kit.recipe(picture.layers);
    const Place place = pictures.back().layers.place;
    plan.add({place, stem + ".plist", recipe, [=, &kit] {
                  // These frames get stretched, sliced and used as bars, so each keeps a clear rim.
                  std::vector<Frame> frames(pictures.size());
                  // The vector has its full size beforehand, so each call writes a slot of its own
                  // without a lock, and the frames keep the manifest's order.
                  parallelFor(frames.size(), [&](size_t i) {
                      frames[i] = Frame(pictures[i].name, pictures[i].render(kit), Trim::ClearRim);
                  });
                  return packSheet(stem, frames, place);
              }});
}

}  // namespace

std::vector<ListedPicture> listPictures(const Content& content) {
    std::vector<ListedPicture> pictures;
    const Entry* destination = nullptr;
    for (const Entry& entry : content.entries()) {
        const std::string& first = entry.words[0];
        if (first == "folder" || first == "sheet") {
            entry.word(1, "a path");
            // Points into the vector that `content` owns, so it stays valid for the loop. Checking
            // the path here lets planPictures read words[1] directly.
            destination = &entry;
        } else if (!isKindOfEntry(first)) {
            // A folder or sheet does not carry over into the next manifest, although the entries
            // of all manifests run on in one list.
            if (!destination || destination->place.file != entry.place.file) {
                throw Mistake(entry.place, "{} is no kind of entry, and a picture needs a folder or a sheet above it",
                              first);
            }
            listStates(entry, *destination, pictures);
        }
    }
    return pictures;
}

void planPictures(const Content& content, const Kit& kit, Plan& plan) {
    std::map<std::string, std::vector<Picture>> sheets;
    std::map<std::string, Place> frames;  // The game finds a frame by its name alone, whichever sheet holds it.
    for (const ListedPicture& picture : listPictures(content)) {
        const Place& place = picture.layers.place;
        const std::filesystem::path where = picture.destination.words[1];
        if (picture.destination.words[0] == "sheet") {
            const auto [earlier, isNew] = frames.emplace(picture.name, place);
            if (!isNew)
                throw Mistake(place, "the frame {} is already made at {}", picture.name, earlier->second.text());
            // Without the extension, "ui/hud" and "ui/hud.plist" name the same sheet. Storing it
            // as a plain Picture drops the destination, which the key now stands for.
            sheets[std::filesystem::path(where).replace_extension().string()].push_back(picture);
            continue;
        }
        // Also under a name that ends in .jpg: the game tells the format by the bytes.
        const std::string path = (where / picture.name).lexically_normal().string();
        // The closure holds its own copy of `picture`, whose list is gone once the loop ends.
        plan.add({place, path, picture.state + kit.recipe(picture.layers), [=, &kit] {
                      Image image = picture.render(kit);
                      ditherToSixteenBits(image);
                      return Outputs{{path, encodePng(image)}};
                  }});
    }
    // Waits for the loop to finish, for a later entry may still add frames to an earlier sheet.
    for (const auto& [stem, pictures] : sheets) planSheet(stem, pictures, kit, plan);
}

}  // namespace packer
