// Publishing a hot update.
#include "engine/io/Files.h"
#include "tests/driver/stage/Stage.h"

namespace drive {
namespace {

/// The server restarts with a version that differs from the pack's in this one file.
const StageStep kPublish("server publish", "FILE OLD-TEXT NEW-TEXT", [](Stage& stage, Words& words) {
    const std::string file = words.text();
    const std::string oldText = words.text();
    const auto packed = [&stage](const std::string& name) {
        return kx::Files::read((stage.options().pack / name).string()).value_or("");
    };
    std::string bytes = packed(file);
    const size_t place = bytes.find(oldText);
    if (place == std::string::npos) throw Fatal("the pack's file has no such text");
    bytes.replace(place, oldText.size(), words.text());

    Json::Value version = parseJson(packed("version")).value();
    version["version"] = version["data"][file] = "published";
    version["size"][file] = static_cast<int>(bytes.size());
    const std::filesystem::path updates = stage.scratchFolder() / "updates";
    kx::Files::writeAtomically(updates / file, bytes);
    kx::Files::writeAtomically(updates / "version", toLine(version));

    stage.stopServer();
    stage.serverOptions().updates = updates;
    stage.startServer();
});

}  // namespace
}  // namespace drive
