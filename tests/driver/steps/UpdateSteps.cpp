// Publishing a hot update, serving a hostile one, and upgrading the application.
#include "core/startup/ContentHash.h"
#include "engine/io/Files.h"
#include "tests/controls/ServerControls.h"
#include "tests/driver/stage/HostileUpdates.h"
#include "tests/driver/stage/Package.h"
#include "tests/driver/stage/Stage.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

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
    version["version"] = "published";
    version["data"][file] = kx::ContentHash::of(bytes);
    version["size"][file] = static_cast<int>(bytes.size());
    const std::filesystem::path updates = stage.scratchFolder() / "updates";
    kx::Files::writeAtomically(updates / file, bytes);
    kx::Files::writeAtomically(updates / "version", toLine(version));

    stage.stopServer();
    stage.serverOptions().updates = updates;
    stage.startServer();
});

/// What another hand does to a resource that the game keeps, while the game is closed.
const StageStep kTamper("tamper with", "FILE damaged|removed", [](Stage& stage, Words& words) {
    const fs::path file = stage.device().dataFolder / words.text();
    const std::string how = words.text();
    if (!fs::is_regular_file(file)) throw Fatal("the device keeps no such file");
    if (how == "damaged") {
        kx::Files::writeAtomically(file.string(), "damaged");
    } else if (how == "removed") {
        fs::remove(file);
    } else {
        throw Fatal("damaged or removed, not " + how);
    }
});

/// The links of the update servers and of the next launches, played that many times faster than a phone's.
const StageStep kPace("update pace", "TIMES", [](Stage& stage, Words& words) {
    const int times = words.integer();
    if (times < 1) throw Fatal("a pace is played at least once as fast");
    stage.setLinkPace(times);
});

constexpr const char* kHostileModes = "own-files|missing-file|rehash|oversize|drip|trickle|huge|slow-link|undeclared";

/// The next resource list points the game at a server of the kind named, as `server answer GetResource URL` would.
const StageStep kHostile("hostile updates", kHostileModes, [](Stage& stage, Words& words) {
    const std::string name = words.text();
    const auto mode = HostileUpdates::modeNamed(name);
    if (!mode) throw Fatal("no such hostile server: " + name);
    stage.setUpdateServer(nullptr);
    auto server = std::make_unique<HostileUpdates>(*mode, stage.options().pack, stage.scratchFolder() / "hostile",
                                                   stage.serverOptions().address, stage.linkPace());
    stage.controls().answerWith("GetResource", server->url());
    stage.setUpdateServer(std::move(server));
});

/// The device installs a new package whose archive has this file with one text replaced; the server is in step
/// with it.
const StageStep kUpgrade("package upgrade", "FILE OLD-TEXT NEW-TEXT", [](Stage& stage, Words& words) {
    const std::string file = words.text();
    const std::string oldText = words.text();
    const fs::path folder = stage.scratchFolder() / "packages" / stage.device().name;
    makeUpgradedPackage(stage.options().pack, folder, file, oldText, words.text(), "upgraded");
    stage.device().package = folder;
    stage.stopServer();
    stage.serverOptions().updates = folder;
    stage.startServer();
});

}  // namespace
}  // namespace drive
