/*
 * Plans one job for each file to be copied. The source is read while planning, because its bytes
 * are the recipe; a JSON file is read again through `JsonFile` when its job runs.
 */
#include "packer/data/Copies.h"

#include "packer/core/Json.h"
#include "packer/core/Support.h"

namespace packer {
namespace {

void planCopy(const Place& place, const std::filesystem::path& source, const std::string& path, Plan& plan) {
    const std::string bytes = readFile(source, place);
    const bool isJson = path.ends_with(".json") || path.ends_with("Json");
    plan.add({place, path, bytes, [=] { return Outputs{{path, isJson ? JsonFile(source).text() : bytes}}; }});
}

}  // namespace

void planCopies(const Content& content, Plan& plan) {
    for (const auto& [file, name] : content.filesIn("layouts")) planCopy({file}, file, "pics/UI/" + name, plan);
    for (const auto& [file, name] : content.filesIn("files")) planCopy({file}, file, name, plan);
    for (const Entry& entry : content.entries("copy")) {
        // SOURCE is relative to the folder of the manifest that names it; an absolute path
        // replaces that folder.
        const std::filesystem::path source = entry.place.file.parent_path() / entry.word(2, "copy PATH SOURCE");
        planCopy(entry.place, source, entry.words[1], plan);
    }
}

}  // namespace packer
