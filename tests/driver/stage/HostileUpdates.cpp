#include "tests/driver/stage/HostileUpdates.h"

#include <httplib.h>

#include "engine/io/Files.h"
#include "tests/driver/script/Words.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, HostileUpdates::Mode> kModes{{"own-files", HostileUpdates::Mode::OwnFiles},
                                                         {"missing-file", HostileUpdates::Mode::MissingFile},
                                                         {"trickle", HostileUpdates::Mode::Trickle},
                                                         {"huge", HostileUpdates::Mode::Huge}};

/// MissingFile lacks the file that the real server changes. OwnFiles brings a new one, beside the game's own names,
/// and lacks one that sorts after them.
constexpr const char* kChangedFile = "desc/text_cn.xml";
constexpr const char* kLackingFile = "zz/lacking.png";
constexpr auto kTrickleEvery = std::chrono::milliseconds(500);
constexpr size_t kHugeBytes = size_t{400} << 20;
constexpr size_t kChunkBytes = 64 << 10;

/// The pack's version file, with the changed file at a new version, and the files that it names served from `folder`.
Json::Value hostileVersion(HostileUpdates::Mode mode, const fs::path& pack, const fs::path& folder) {
    Json::Value version = parseJson(kx::Files::read((pack / "version").string()).value_or("")).value();
    version["version"] = HostileUpdates::kVersion;
    const auto name = [&](const std::string& path, const std::string& bytes, bool served) {
        version["data"][path] = HostileUpdates::kVersion;
        version["size"][path] = static_cast<Json::UInt64>(bytes.size());
        if (served) kx::Files::writeAtomically((folder / "Resources" / path).lexically_normal().string(), bytes);
    };
    if (mode == HostileUpdates::Mode::MissingFile) {
        name(kChangedFile, kx::Files::read((pack / kChangedFile).string()).value_or(""), false);
        return version;
    }
    name(HostileUpdates::kAddedFile, "{}", true);
    for (const char* own : {"settings.json", "version", "Resources.zip", "./settings.json", "Settings.json"}) {
        name(own, HostileUpdates::kJunk, true);
    }
    name(kLackingFile, "lacking", false);
    return version;
}

}  // namespace

std::optional<HostileUpdates::Mode> HostileUpdates::modeNamed(const std::string& name) {
    const auto found = kModes.find(name);
    return found == kModes.end() ? std::nullopt : std::optional(found->second);
}

HostileUpdates::HostileUpdates(Mode mode, const fs::path& pack, const fs::path& folder, const std::string& address)
    : http_(std::make_unique<httplib::Server>()) {
    fs::remove_all(folder);
    fs::create_directories(folder / "Resources");
    const std::string version = toLine(hostileVersion(mode, pack, folder));
    http_->set_keep_alive_max_count(1);
    http_->Get("/version", [mode, version](const httplib::Request&, httplib::Response& out) {
        if (mode == Mode::OwnFiles || mode == Mode::MissingFile) return out.set_content(version, "text/plain");
        out.set_chunked_content_provider("text/plain",
                                         [mode, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                                             if (mode == Mode::Trickle) {
                                                 std::this_thread::sleep_for(kTrickleEvery);
                                                 return sink.write(" ", 1);
                                             }
                                             const std::string chunk(kChunkBytes, ' ');
                                             if ((sent += chunk.size()) <= kHugeBytes)
                                                 return sink.write(chunk.data(), chunk.size());
                                             sink.done();
                                             return true;
                                         });
    });
    http_->set_mount_point("/Resources/", (folder / "Resources").string());
    const int port = http_->bind_to_any_port(address);
    if (port < 0) throw Fatal("the hostile update server cannot listen on " + address);
    url_ = fmt::format("http://{}:{}/", address, port);
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::yield();
}

HostileUpdates::~HostileUpdates() {
    http_->stop();
    listener_.join();
}

}  // namespace drive
