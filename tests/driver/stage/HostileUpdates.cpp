#include "tests/driver/stage/HostileUpdates.h"

#include <httplib.h>

#include "core/startup/ContentHash.h"
#include "engine/io/Files.h"
#include "tests/driver/script/Words.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

using Mode = HostileUpdates::Mode;

const std::map<std::string, Mode> kModes{{"own-files", Mode::OwnFiles},
                                         {"missing-file", Mode::MissingFile},
                                         {"rehash", Mode::Rehash},
                                         {"trickle", Mode::Trickle},
                                         {"huge", Mode::Huge},
                                         {"oversize", Mode::Oversize},
                                         {"drip", Mode::Drip},
                                         {"slow-link", Mode::SlowLink},
                                         {"undeclared", Mode::Undeclared}};

/// MissingFile lacks the file that the real server changes, the modes of `kSendings` send it, or the version file, in
/// their way. OwnFiles brings a new one, beside the game's own names, and lacks one that sorts after them.
constexpr const char* kChangedFile = "desc/text_cn.xml";
constexpr const char* kLackingFile = "zz/lacking.png";
/// Rehash says that this one has changed, and sends it as it is.
constexpr const char* kRehashedFile = "desc/shop.json";
/// Each as a folder would stand where the game writes; "desc" as a file where its own files need a folder.
constexpr std::array kOwnNames{"settings.json",       "version",       "Resources.zip",
                               "./settings.json",     "Settings.json", "sealing.key",
                               "settings.json.tmp/x", "version.tmp/x", "desc/text_cn.xml.partial/x"};
constexpr const char* kPlainFolder = "desc";
/// The added file comes so slowly that a kill in the middle of the update most likely lands in the middle of it.
constexpr const char* kAddedBytes = R"({"added":true})";
constexpr int64_t kAddedFileBytesPerSecond = 7;
constexpr size_t kChunkBytes = 64 << 10;

/// How a file is sent: its own bytes, then blanks (with which JSON and XML may end), without a length, as it goes.
struct Sending {
    size_t blanks = 0;
    /// On a phone's link, which the driver may play faster; nothing is as fast as loopback goes.
    int64_t bytesPerSecond = 0;
};

/// How each of these modes sends the version file and the changed file; nothing is as a plain server would.
struct Serving {
    std::optional<Sending> version;
    std::optional<Sending> changed;
    /// What the version file says of the changed file's size.
    bool sized = true;
    /// What the changed file's text says in place of the pack's, so that the game shows the update.
    std::pair<const char*, const char*> replaced;
};

const std::map<Mode, Serving> kSendings{
    // A day for the version file, half a day for the file: each far below the least pace.
    {Mode::Trickle, {.version = Sending{.bytesPerSecond = 2}}},
    {Mode::Drip, {.changed = Sending{.bytesPerSecond = 2}}},
    {Mode::Huge, {.version = Sending{.blanks = size_t{400} << 20}}},
    {Mode::Oversize, {.changed = Sending{.blanks = size_t{64} << 20}}},
    {Mode::Undeclared, {.changed = Sending{.blanks = size_t{32} << 20}, .sized = false}},
    // Twice the least pace: each takes longer than a bound of half a minute and a second per 8 KB would allow.
    {Mode::SlowLink,
     {.version = Sending{.bytesPerSecond = 2 << 10},
      .changed = Sending{.bytesPerSecond = 2 << 10},
      .replaced = {"Leave Kelvoraxe?", HostileUpdates::kSlowText}}},
};

void send(const std::string& bytes, Sending how, int pace, httplib::Response& out) {
    const int64_t rate = how.bytesPerSecond * pace;
    const size_t chunk = rate > 0 ? std::max<size_t>(1, rate / 16) : kChunkBytes;
    const size_t length = bytes.size() + how.blanks;
    out.set_chunked_content_provider(
        "text/plain", [=, sent = size_t{0}, start = std::optional<std::chrono::steady_clock::time_point>()](
                          size_t, httplib::DataSink& sink) mutable {
            if (sent == length) {
                sink.done();
                return true;
            }
            // Kept to the rate on average, however late a write comes back.
            if (!start) start = std::chrono::steady_clock::now();
            if (rate > 0) std::this_thread::sleep_until(*start + std::chrono::microseconds(sent * 1'000'000 / rate));
            const size_t count = std::min(chunk, length - sent);
            std::string piece = sent < bytes.size() ? bytes.substr(sent, count) : std::string();
            piece.resize(count, ' ');
            sent += count;
            return sink.write(piece.data(), piece.size());
        });
}

std::string changedBytes(Mode mode, const fs::path& pack) {
    std::string bytes = kx::Files::read((pack / kChangedFile).string()).value_or("");
    const auto serving = kSendings.find(mode);
    if (serving == kSendings.end() || !serving->second.replaced.first) return bytes;
    const auto [from, to] = serving->second.replaced;
    bytes.replace(bytes.find(from), std::string_view(from).size(), to);
    return bytes;
}

/// The pack's version file, with the changed file at a new version, and the files that it names served from `folder`.
Json::Value hostileVersion(Mode mode, const fs::path& pack, const fs::path& folder) {
    Json::Value version = parseJson(kx::Files::read((pack / "version").string()).value_or("")).value();
    version["version"] = HostileUpdates::kVersion;
    const auto name = [&](const std::string& path, const std::string& bytes, bool served) {
        version["data"][path] = kx::ContentHash::of(bytes);
        version["size"][path] = static_cast<Json::UInt64>(bytes.size());
        if (served) kx::Files::writeAtomically((folder / "Resources" / path).lexically_normal().string(), bytes);
    };
    if (mode == Mode::Rehash) {
        const std::string bytes = kx::Files::read((pack / kRehashedFile).string()).value_or("");
        name(kRehashedFile, bytes, true);
        version["data"][kRehashedFile] = kx::ContentHash::of(bytes + HostileUpdates::kVersion);
        return version;
    }
    if (mode != Mode::OwnFiles) {
        const std::string bytes = changedBytes(mode, pack);
        name(kChangedFile, bytes, false);
        // Bytes as the pack's are offered under the hash of others, which the server never sends.
        if (bytes == kx::Files::read((pack / kChangedFile).string())) {
            version["data"][kChangedFile] = kx::ContentHash::of(bytes + HostileUpdates::kVersion);
        }
        if (const auto serving = kSendings.find(mode); serving != kSendings.end() && !serving->second.sized) {
            version["size"].removeMember(kChangedFile);
        }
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

}  // namespace

std::optional<HostileUpdates::Mode> HostileUpdates::modeNamed(const std::string& name) {
    const auto found = kModes.find(name);
    return found == kModes.end() ? std::nullopt : std::optional(found->second);
}

HostileUpdates::HostileUpdates(Mode mode, const fs::path& pack, const fs::path& folder, const std::string& address,
                               int pace)
    : http_(std::make_unique<httplib::Server>()) {
    fs::remove_all(folder);
    fs::create_directories(folder / "Resources");
    const std::string version = toLine(hostileVersion(mode, pack, folder));
    const Serving serving = kSendings.contains(mode) ? kSendings.at(mode) : Serving();
    http_->set_keep_alive_max_count(1);
    http_->Get("/version", [serving, pace, version](const httplib::Request&, httplib::Response& out) {
        if (!serving.version) return out.set_content(version, "text/plain");
        send(version, *serving.version, pace, out);
    });
    if (serving.changed) {
        http_->Get(std::string("/Resources/") + kChangedFile,
                   [serving, pace, bytes = changedBytes(mode, pack)](const httplib::Request&, httplib::Response& out) {
                       send(bytes, *serving.changed, pace, out);
                   });
    }
    if (mode == Mode::OwnFiles) {
        http_->Get(std::string("/Resources/") + kAddedFile, [](const httplib::Request&, httplib::Response& out) {
            send(kAddedBytes, {.bytesPerSecond = kAddedFileBytesPerSecond}, 1, out);
        });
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
