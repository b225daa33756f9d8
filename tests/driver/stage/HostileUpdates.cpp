#include "tests/driver/stage/HostileUpdates.h"

#include <httplib.h>

#include "core/startup/ContentHash.h"
#include "engine/io/Files.h"
#include "tests/driver/script/Words.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, HostileUpdates::Mode> kModes{
    {"own-files", HostileUpdates::Mode::OwnFiles}, {"missing-file", HostileUpdates::Mode::MissingFile},
    {"rehash", HostileUpdates::Mode::Rehash},      {"trickle", HostileUpdates::Mode::Trickle},
    {"huge", HostileUpdates::Mode::Huge},          {"oversize", HostileUpdates::Mode::Oversize},
    {"drip", HostileUpdates::Mode::Drip}};

/// MissingFile lacks the file that the real server changes, Oversize and Drip send it badly. OwnFiles brings a new
/// one, beside the game's own names, and lacks one that sorts after them.
constexpr const char* kChangedFile = "desc/text_cn.xml";
constexpr const char* kLackingFile = "zz/lacking.png";
/// Rehash says that this one has changed, and sends it as it is.
constexpr const char* kRehashedFile = "desc/shop.json";
/// Each as a folder would stand where the game writes; "desc" as a file where its own files need a folder.
constexpr std::array kOwnNames{"settings.json",       "version",       "Resources.zip",
                               "./settings.json",     "Settings.json", "sealing.key",
                               "settings.json.tmp/x", "version.tmp/x", "desc/text_cn.xml.partial/x"};
constexpr const char* kPlainFolder = "desc";
constexpr auto kTrickleEvery = std::chrono::milliseconds(500);
/// The added file comes so slowly that a kill in the middle of the update most likely lands in the middle of it.
constexpr const char* kAddedBytes = R"({"added":true})";
constexpr auto kAddedFileByteEvery = std::chrono::milliseconds(150);
constexpr size_t kHugeBytes = size_t{400} << 20;
constexpr size_t kOversizeBytes = size_t{64} << 20;
constexpr auto kDripEvery = std::chrono::milliseconds(500);
constexpr size_t kChunkBytes = 64 << 10;

/// The pack's version file, with the changed file at a new version, and the files that it names served from `folder`.
Json::Value hostileVersion(HostileUpdates::Mode mode, const fs::path& pack, const fs::path& folder) {
    Json::Value version = parseJson(kx::Files::read((pack / "version").string()).value_or("")).value();
    version["version"] = HostileUpdates::kVersion;
    const auto name = [&](const std::string& path, const std::string& bytes, bool served) {
        version["data"][path] = kx::ContentHash::of(bytes);
        version["size"][path] = static_cast<Json::UInt64>(bytes.size());
        if (served) kx::Files::writeAtomically((folder / "Resources" / path).lexically_normal().string(), bytes);
    };
    // The file is said to have changed, under the hash of bytes that the server never sends.
    const auto changed = [&](const std::string& path, bool served) {
        const std::string bytes = kx::Files::read((pack / path).string()).value_or("");
        name(path, bytes, served);
        version["data"][path] = kx::ContentHash::of(bytes + HostileUpdates::kVersion);
    };
    if (mode == HostileUpdates::Mode::Rehash) {
        changed(kRehashedFile, true);
        return version;
    }
    if (mode != HostileUpdates::Mode::OwnFiles) {
        // Only what the server sends differs from the pack's file.
        changed(kChangedFile, false);
        return version;
    }
    // Served by the hostile server's own hand.
    name(HostileUpdates::kAddedFile, kAddedBytes, false);
    for (const char* own : kOwnNames) name(own, HostileUpdates::kJunk, true);
    // Where its folder is: served by hand, too.
    name(kPlainFolder, HostileUpdates::kJunk, false);
    name(kLackingFile, "lacking", false);
    return version;
}

/// The changed file for Oversize and Drip, and the added file for OwnFiles: each without a length, as it goes.
void serveBadly(HostileUpdates::Mode mode, const std::string& bytes, httplib::Response& out) {
    using Mode = HostileUpdates::Mode;
    out.set_chunked_content_provider(
        "text/plain", [mode, bytes, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
            if (mode == Mode::Oversize && sent == 0) {
                sent = bytes.size();
                return sink.write(bytes.data(), bytes.size());
            }
            if (mode == Mode::Oversize && sent < bytes.size() + kOversizeBytes) {
                const std::string chunk(kChunkBytes, ' ');
                sent += chunk.size();
                return sink.write(chunk.data(), chunk.size());
            }
            // The drip never ends.
            if (mode == Mode::Drip || (mode == Mode::OwnFiles && sent < bytes.size())) {
                std::this_thread::sleep_for(mode == Mode::Drip ? kDripEvery : kAddedFileByteEvery);
                return sink.write(&bytes[sent++ % bytes.size()], 1);
            }
            sink.done();
            return true;
        });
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
        if (mode != Mode::Trickle && mode != Mode::Huge) return out.set_content(version, "text/plain");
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
    const std::string changed = kx::Files::read((pack / kChangedFile).string()).value_or("");
    const auto badly = [mode](const std::string& bytes) {
        return [mode, bytes](const httplib::Request&, httplib::Response& out) { serveBadly(mode, bytes, out); };
    };
    if (mode == Mode::Oversize || mode == Mode::Drip) {
        http_->Get(std::string("/Resources/") + kChangedFile, badly(changed));
    }
    if (mode == Mode::OwnFiles) {
        http_->Get(std::string("/Resources/") + kAddedFile, badly(kAddedBytes));
        http_->Get(std::string("/Resources/") + kPlainFolder,
                   [](const httplib::Request&, httplib::Response& out) { out.set_content(kJunk, "text/plain"); });
    }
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
