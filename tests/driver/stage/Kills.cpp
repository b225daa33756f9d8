#include "tests/driver/stage/Kills.h"

#include <curl/curl.h>
#include <fmt/ranges.h>
#include <minizip/unzip.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <random>
#include <thread>

#include "core/startup/ContentHash.h"
#include "engine/io/Files.h"
#include "server/Json.h"
#include "server/Tables.h"
#include "tests/controls/ServerControls.h"
#include "tests/driver/stage/HostileUpdates.h"
#include "tests/driver/stage/Package.h"
#include "tests/driver/stage/SpawnSelf.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

enum class Work { Unpacking, HotUpdate, SettingsWrite, Requests, NewPackage, HostileUpdate };
/// The hostile update leaves what it could before the kill, and the next rounds update and write settings through it.
constexpr std::array kWorks{Work::Unpacking,     Work::HostileUpdate, Work::HotUpdate,
                            Work::SettingsWrite, Work::Requests,      Work::NewPackage};
constexpr std::array kGameWorks{Work::Unpacking, Work::HostileUpdate, Work::HotUpdate, Work::SettingsWrite,
                                Work::NewPackage};
const std::map<Work, const char*> kWorkNames{
    {Work::Unpacking, "the first unpacking"},        {Work::HotUpdate, "a hot update"},
    {Work::SettingsWrite, "settings writes"},        {Work::Requests, "the server's requests"},
    {Work::NewPackage, "a new package's unpacking"}, {Work::HostileUpdate, "a hostile update"}};

/// The server's calendar stands still in these rounds, so that a replay meets the same day.
constexpr std::int64_t kLedgerDate = 1741773600;
constexpr const char* kPackageVersionKey = "kelvoraxe-package-version";
constexpr int kPackageVersion = 10;
constexpr int kSettingsWrites = 300;
/// A hot update: this text changes, and the largest tables that the archive lacks come again, each with blanks of
/// about this many bytes more than in the last version; JSON and XML may end in blanks.
constexpr const char* kTextFile = "desc/text_cn.xml";
constexpr const char* kChangedText = "Leave Kelvoraxe?";
constexpr std::array kPaddedKinds{".json", ".plist"};
constexpr size_t kPaddedFiles = 16;
constexpr size_t kPaddingBytes = 512 << 10;
constexpr const char* kPublishedPrefix = "kill-";
/// What the game keeps while it commits an update.
constexpr const char* kStagingFolder = "update.partial";
constexpr const char* kCommitRecord = "update.commit";
/// After a kill in an update, the game starts once with no update server to turn to, and plays what it has.
constexpr const char* kReachCoverOffline = "wait until visible pic:*cover_prompt.png within 60";
constexpr const char* kReachCover = R"(keep tap "Update" until visible pic:*cover_prompt.png within 60)";
/// The hostile server's update fails at its end, and is offered again.
constexpr std::array kTakeHostileUpdate{"wait until visible UpdateOffer within 60", R"(tap "Update")",
                                        R"(expect log "upgrade error 1" within 60)"};
/// The new package's archive changes the text, and the package comes with a version of its own.
constexpr const char* kNewPackageVersion = "new-package";
constexpr const char* kPackageText = "Leave Kelvoraxe? (new package)";
/// Requests: the ledger's role sells one item at a time, and is given plenty at first.
constexpr int kStock = 1000000;
constexpr int kSuccess = 2000;
constexpr double kLongestRequestRun = 0.3;
constexpr auto kServerPatience = std::chrono::seconds(20);
constexpr long kRequestSeconds = 10;
constexpr auto kLookEvery = std::chrono::microseconds(200);

std::string readAll(const fs::path& path) {
    return kx::Files::read(path.string()).value_or("");
}

Json::Value readJson(const fs::path& path) {
    return parseJson(readAll(path)).value_or(Json::Value());
}

bool anyPartialFile(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".partial") return true;
    }
    return false;
}

std::vector<std::string> archiveEntries(const fs::path& archive) {
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen(archive.c_str()), &unzClose);
    if (!zip) throw Fatal("cannot open " + archive.string());
    std::vector<std::string> names;
    for (int found = unzGoToFirstFile(zip.get()); found == UNZ_OK; found = unzGoToNextFile(zip.get())) {
        std::array<char, 512> name{};
        unz_file_info info;
        unzGetCurrentFileInfo(zip.get(), &info, name.data(), name.size() - 1, nullptr, 0, nullptr, 0);
        if (!std::string_view(name.data()).ends_with('/')) names.emplace_back(name.data());
    }
    return names;
}

/// Kills after a delay, on a thread of its own, unless it is stopped first.
class Killer {
public:
    Killer(std::function<void()> kill, Seconds delay)
        : thread_([this, kill = std::move(kill), delay](const std::stop_token& stop) {
              std::mutex mutex;
              std::unique_lock lock(mutex);
              std::condition_variable_any().wait_for(lock, stop, delay, [] { return false; });
              if (stop.stop_requested()) return;
              struck_ = true;
              kill();
          }) {}

    /// Whether it has killed.
    bool stop() {
        thread_.request_stop();
        if (thread_.joinable()) thread_.join();
        return struck_;
    }

private:
    std::atomic<bool> struck_ = false;
    std::jthread thread_;
};

/// When, after it was made, each of two conditions first held.
class Watch {
public:
    Watch(std::function<bool()> begun, std::function<bool()> done)
        : begun_(std::move(begun)), done_(std::move(done)), thread_([this](const std::stop_token& stop) {
              while (!stop.stop_requested() && !end_) {
                  look();
                  std::this_thread::sleep_for(kLookEvery);
              }
          }) {}

    /// Throws when the second condition does not hold even now.
    std::pair<double, double> stop() {
        thread_.request_stop();
        thread_.join();
        look();
        if (!end_) throw Fatal("the work never finished");
        return {begin_.value_or(0), *end_};
    }

private:
    void look() {
        const double now = Seconds(Clock::now() - start_).count();
        if (!begin_ && begun_()) begin_ = now;
        if (!end_ && done_()) end_ = now;
    }

    const Clock::time_point start_ = Clock::now();
    const std::function<bool()> begun_;
    const std::function<bool()> done_;
    std::optional<double> begin_;
    std::optional<double> end_;
    std::jthread thread_;
};

size_t collect(char* bytes, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, size * count);
    return size * count;
}

/// One request as the client sends it; nothing when the server does not answer.
std::optional<Json::Value> post(const std::string& address, const std::string& pid, const std::string& action,
                                const Json::Value& message) {
    std::string body = "pid=" + pid + "&message=";
    for (const unsigned char byte : toLine(message) + "\n") {
        body += std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    const std::string url = fmt::format("http://{}:{}/MainServer/{}", address, server::kHttpPort, action);
    std::string answer;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kRequestSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    if (curl_easy_perform(curl.get()) != CURLE_OK) return std::nullopt;
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    auto reply = parseJson(answer);
    if (status != 200 || !reply || (*reply)["ret"].asInt() != kSuccess) {
        throw Fatal(fmt::format("{} was answered with {} {}", action, status, answer));
    }
    return reply;
}

/// A role's whole saved state, its private books included, as the database holds it.
Json::Value savedState(const fs::path& folder, int roleId) {
    sqlite3* handle = nullptr;
    // Writable, so that it can take in what a killed server left in the log.
    const int opened = sqlite3_open_v2((folder / "server.sqlite").c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(handle, &sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    if (opened != SQLITE_OK ||
        sqlite3_prepare_v2(handle, "SELECT state FROM roles WHERE id = ?", -1, &statement, nullptr) != SQLITE_OK) {
        throw Fatal(fmt::format("cannot read the database: {}", sqlite3_errmsg(handle)));
    }
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, &sqlite3_finalize);
    sqlite3_bind_int(statement, 1, roleId);
    if (sqlite3_step(statement) != SQLITE_ROW) throw Fatal(fmt::format("the database has lost role {}", roleId));
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    return parseJson(text ? text : "").value_or(Json::Value());
}

/// The server rounds: a process of its own, fed requests until it is killed, then compared with a replay.
class ServerRounds {
public:
    ServerRounds(Stage& stage, std::mt19937& random)
        : stage_(stage),
          random_(random),
          data_(stage.scratchFolder() / "ledger"),
          replayData_(stage.scratchFolder() / "ledger-replay") {
        server::Tables tables(stage.options().pack);
        for (const auto& row : tables.rows("item")) {
            if (row["sellCoin"].asInt() > 0) {
                item_ = row["id"].asString();
                break;
            }
        }
        if (item_.empty()) throw Fatal("the pack has no item that sells");
        stage.stopServer();
        ServerControls setUp(serverOptions(data_), kLedgerDate);
        player_ = setUp.server().installFixture("veteran", "ledger");
        setUp.give(player_.roleId, item_, kStock);
    }

    struct Outcome {
        int answered = 0;
        /// The request in flight was saved, though its answer never came.
        bool keptUnanswered = false;
    };

    Outcome playRound() {
        stage_.stopServer();
        fs::remove_all(replayData_);
        fs::copy(data_, replayData_, fs::copy_options::recursive);

        const pid_t server = start();
        logIn();
        int answered = 0;
        Killer killer([server] { ::kill(server, SIGKILL); },
                      Seconds(std::uniform_real_distribution(0.0, kLongestRequestRun)(random_)));
        while (sell()) ++answered;
        if (!killer.stop()) throw Fatal("the server stopped answering by itself");
        waitpid(server, nullptr, 0);
        return {answered, compareWithReplay(savedState(data_, player_.roleId), answered)};
    }

    /// The last kill, too, is followed by a start.
    void startOnceMore() {
        stage_.stopServer();
        const pid_t server = start();
        logIn();
        ::kill(server, SIGKILL);
        waitpid(server, nullptr, 0);
    }

private:
    server::Options serverOptions(const fs::path& data) const {
        return {.pack = stage_.options().pack, .data = data, .address = stage_.serverOptions().address};
    }

    pid_t start() const {
        std::array<int, 2> ready{};
        if (pipe(ready.data()) != 0) throw Fatal("cannot make a pipe");
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, ready[1], kReadyDescriptor);
        posix_spawn_file_actions_addclosefrom_np(&files, kReadyDescriptor + 1);
        std::vector<std::string> words{"kelvoraxe-drive", kServerProcessOption, data_.string(),
                                       stage_.options().pack.string(), stage_.serverOptions().address};
        pid_t server = 0;
        const int error = spawnSelf(server, files, std::move(words));
        posix_spawn_file_actions_destroy(&files);
        close(ready[1]);
        char signal = 0;
        const bool started = error == 0 && read(ready[0], &signal, 1) == 1;
        close(ready[0]);
        if (!started) throw Fatal("the server did not start after the kill");
        return server;
    }

    void logIn() const {
        const auto deadline = Clock::now() + kServerPatience;
        while (!post(stage_.serverOptions().address, player_.pid, "LoginChoose",
                     server::object({{"rid", player_.roleId}}))) {
            if (Clock::now() > deadline) throw Fatal("the server does not answer after the kill");
        }
    }

    bool sell() const {
        return post(stage_.serverOptions().address, player_.pid, "SellMaterial",
                    server::object({{"materialId", item_}, {"num", 1}}))
            .has_value();
    }

    /// The same server, from the same saved state, with the same requests: the killed one must have kept all of each
    /// answered request, and of the one in flight all or nothing. True when it kept that one.
    bool compareWithReplay(const Json::Value& kept, int answered) const {
        ServerControls replay(serverOptions(replayData_), kLedgerDate);
        replay.server().poll();
        logIn();
        for (int sold = 0; sold < answered; ++sold) sell();
        if (savedState(replayData_, player_.roleId) == kept) return false;
        sell();
        if (savedState(replayData_, player_.roleId) == kept) return true;
        throw Fatal(fmt::format("after {} answered sales the role is neither as after {} nor as after {}:\n{}",
                                answered, answered, answered + 1, toLine(kept)));
    }

    Stage& stage_;
    std::mt19937& random_;
    const fs::path data_;
    const fs::path replayData_;
    std::string item_;
    server::Player player_;
};

/// The game's rounds: one device, killed while it unpacks, updates or writes its settings.
class GameRounds {
public:
    GameRounds(Stage& stage, std::mt19937& random)
        : stage_(stage),
          random_(random),
          data_(stage.device().dataFolder),
          updates_(stage.scratchFolder() / "kill-updates"),
          newPackage_(stage.scratchFolder() / "kill-package"),
          archive_(archiveEntries(stage.options().pack / "Resources.zip")) {
        makeUpgradedPackage(stage.options().pack, newPackage_, kTextFile, kChangedText, kPackageText,
                            kNewPackageVersion);
        newArchive_ = archiveEntries(newPackage_ / "Resources.zip");
        const Json::Value version = readJson(stage.options().pack / "version");
        std::vector<std::pair<std::uintmax_t, std::string>> bySize;
        for (const auto& path : version["size"].getMemberNames()) {
            const bool padded =
                std::ranges::any_of(kPaddedKinds, [&](const char* kind) { return path.ends_with(kind); });
            if (padded && !std::ranges::count(archive_, path))
                bySize.emplace_back(version["size"][path].asUInt64(), path);
        }
        std::ranges::sort(bySize, std::greater());
        if (bySize.size() > kPaddedFiles) bySize.resize(kPaddedFiles);
        for (const auto& [size, path] : bySize) padded_.push_back(path);
    }

    /// Plays the round once without a kill, to learn when its work begins and ends.
    void learn(Work work) {
        prepare(work);
        stage_.launch();
        Watch watch([this, work] { return begun(work); }, [this, work] { return done(work); });
        for (const auto& line : steps(work)) stage_.run(Words(line));
        spans_[work] = watch.stop();
        endRound(work);
        if (stage_.options().verbose) {
            fmt::print(stderr, "{} runs from {:.3f} s to {:.3f} s\n", kWorkNames.at(work), spans_[work].first,
                       spans_[work].second);
        }
        stage_.closeGame();
        check();
    }

    /// Whether the kill cut the work off in the middle.
    bool playRound(Work work) {
        prepare(work);
        stage_.launch();
        const auto [begin, end] = spans_.at(work);
        // A little on either side, too: just before the work and just after it are moments like any other.
        constexpr double kEarlier = 0.9;
        constexpr double kLater = 1.1;
        const double delay = std::uniform_real_distribution(begin * kEarlier, end * kLater)(random_);
        ClientProcess& process = *stage_.device().process;
        Killer killer([&process] { process.kill(); }, Seconds(delay));
        try {
            for (const auto& line : steps(work)) stage_.run(Words(line));
        } catch (const Fatal&) {
            if (!killer.stop()) throw;
        }
        const bool killed = killer.stop();
        const bool cutOff = killed && begun(work) && !done(work);
        endRound(work);
        if (killed) {
            stage_.device().process.reset();
            checkWhole(work);
            if (work == Work::HotUpdate || work == Work::HostileUpdate) startOffline();
        } else {
            stage_.closeGame();
        }

        stage_.launch();
        stage_.run(Words(kReachCover));
        stage_.closeGame();
        check();
        return cutOff;
    }

private:
    /// Read by the watch's thread as well.
    const fs::path& data() const { return data_; }

    Json::Value settings() const { return readJson(data() / "settings.json"); }

    void prepare(Work work) {
        stage_.startServer();
        if (work == Work::Unpacking) {
            fs::remove_all(data());
            fs::create_directories(data());
        }
        if (work == Work::HotUpdate) publish();
        if (work == Work::NewPackage) switchPackage();
        if (work == Work::HostileUpdate) {
            // From the installed package, so that nothing but its own names differs from what the device has.
            hostile_ = std::make_unique<HostileUpdates>(HostileUpdates::Mode::OwnFiles, package(),
                                                        stage_.scratchFolder() / "kill-hostile",
                                                        stage_.serverOptions().address);
            stage_.controls().answerWith("GetResource", hostile_->url());
            roundStart_ = fs::file_time_type::clock::now();
        }
    }

    /// Before the next start, which meets the real server again.
    void endRound(Work work) {
        if (work != Work::HostileUpdate) return;
        hostile_.reset();
        stage_.stopServer();
        stage_.startServer();
    }

    static std::vector<std::string> steps(Work work) {
        if (work == Work::SettingsWrite) return {kReachCover, fmt::format("write settings {}", kSettingsWrites)};
        if (work == Work::HostileUpdate) return {kTakeHostileUpdate.begin(), kTakeHostileUpdate.end()};
        return {kReachCover};
    }

    bool begun(Work work) const {
        switch (work) {
            case Work::Unpacking: return fs::exists(data() / "Resources.zip");
            case Work::HotUpdate:
            case Work::HostileUpdate: return anyPartialFile(data());
            case Work::NewPackage: return settings()[kPackageVersionKey] != kPackageVersion;
            default: return settings().isMember(kCountKey);
        }
    }

    bool done(Work work) const {
        switch (work) {
            case Work::Unpacking: return settings()[kPackageVersionKey] == kPackageVersion;
            case Work::HotUpdate: return readJson(data() / "version")["version"] == latest_;
            case Work::NewPackage:
                return settings()[kPackageVersionKey] == kPackageVersion &&
                       readAll(data() / "Resources.zip") == readAll(package() / "Resources.zip");
            case Work::HostileUpdate: {
                // Its one resource is the last thing that it downloads, and it waits for a commit that never comes.
                std::error_code error;
                const auto written = fs::last_write_time(data() / kStagingFolder / HostileUpdates::kAddedFile, error);
                return !error && written >= roundStart_;
            }
            default: return settings()[kCountKey] == kSettingsWrites;
        }
    }

    /// The device turns from the pack to the new package and back, and the server is in step with the one installed,
    /// as it is when an upgrade of the app comes out.
    void switchPackage() {
        onNewPackage_ = !onNewPackage_;
        stage_.device().package = onNewPackage_ ? newPackage_ : fs::path();
        latest_ = readJson(package() / "version")["version"].asString();
        stage_.stopServer();
        stage_.serverOptions().updates = stage_.device().package;
        stage_.startServer();
    }

    const fs::path& package() const { return onNewPackage_ ? newPackage_ : stage_.options().pack; }
    const std::vector<std::string>& archive() const { return onNewPackage_ ? newArchive_ : archive_; }

    std::string textOfNewPackage() const {
        std::string bytes = textOf(0);
        return bytes.replace(bytes.find(kChangedText), std::string_view(kChangedText).size(), kPackageText);
    }

    /// A new version, in which one text differs and the padded tables are longer.
    void publish() {
        latest_ = fmt::format("{}{}", kPublishedPrefix, ++published_);
        Json::Value version = readJson(stage_.options().pack / "version");
        version["version"] = latest_;
        std::vector<std::string> updated = padded_;
        updated.emplace_back(kTextFile);
        for (const auto& path : updated) {
            const std::string bytes = bytesOf(latest_, path);
            version["data"][path] = kx::ContentHash::of(bytes);
            version["size"][path] = Json::UInt64{bytes.size()};
            kx::Files::writeAtomically((updates_ / path).string(), bytes);
        }
        kx::Files::writeAtomically((updates_ / "version").string(), toLine(version));
        stage_.stopServer();
        stage_.serverOptions().updates = updates_;
        stage_.startServer();
    }

    /// The text file as version NUMBER of the rounds has it; 0 is the pack's.
    std::string textOf(int number) const {
        std::string bytes = readAll(stage_.options().pack / kTextFile);
        const size_t place = bytes.find(kChangedText);
        if (place == std::string::npos) throw Fatal(fmt::format("{} lacks {:?}", kTextFile, kChangedText));
        if (number > 0) bytes.insert(place + std::string_view(kChangedText).size(), fmt::format(" ({})", number));
        return bytes;
    }

    /// What the version of that name holds at the path: a published one, the new package's or the pack's.
    std::string bytesOf(const std::string& version, const std::string& path) const {
        if (version == kNewPackageVersion && path == kTextFile) return textOfNewPackage();
        if (!version.starts_with(kPublishedPrefix)) return readAll(stage_.options().pack / path);
        const int number = std::stoi(version.substr(std::string_view(kPublishedPrefix).size()));
        if (path == kTextFile) return textOf(number);
        std::string bytes = readAll(stage_.options().pack / path);
        if (std::ranges::count(padded_, path)) bytes.append(kPaddingBytes + number, ' ');
        return bytes;
    }

    Json::Value localVersion() const {
        const bool updated = fs::exists(data() / "version");
        return readJson(updated ? data() / "version" : package() / "version");
    }

    /// Every file that the storage folder holds of the local version is that version's.
    void checkOneVersion(std::vector<std::string>& faults) const {
        const Json::Value version = localVersion();
        const std::string name = version["version"].asString();
        for (const auto& path : version["data"].getMemberNames()) {
            if (fs::is_regular_file(data() / path) && readAll(data() / path) != bytesOf(name, path)) {
                faults.push_back(fmt::format("{} is not of version {}", path, name));
            }
        }
    }

    /// Just after a kill, as the next start finds it: a version file and settings that can be read, and every file
    /// whole. Unless a commit is under way, which the next start finishes, they are all of the local version; an
    /// unpacking, though, writes the package's files one by one.
    void checkWhole(Work work) const {
        std::vector<std::string> faults;
        const Json::Value version = localVersion();
        if (!version["data"].isObject()) faults.emplace_back("the version file is unreadable");
        if (work != Work::Unpacking && work != Work::NewPackage) {
            if (!fs::exists(data() / kCommitRecord)) checkOneVersion(faults);
        } else {
            std::vector<std::string> versions{kNewPackageVersion, ""};
            for (int number = std::max(1, published_ - 1); number <= published_; ++number) {
                versions.push_back(fmt::format("{}{}", kPublishedPrefix, number));
            }
            for (const auto& path : version["data"].getMemberNames()) {
                if (!fs::exists(data() / path)) continue;
                const std::string bytes = readAll(data() / path);
                // A new package may be in the middle of taking the place of a hot update, or the other way round.
                if (std::ranges::none_of(versions, [&](const std::string& one) { return bytes == bytesOf(one, path); }))
                    faults.push_back(path + " is torn");
            }
        }
        checkOwnFiles(faults);
        if (fs::exists(data() / "settings.json")) checkSettings(faults);
        if (!faults.empty()) throw Fatal(fmt::format("after the kill, {}", fmt::join(faults, "; ")));
    }

    /// None of the game's own files holds what the hostile server sent in their names, and none of what the game
    /// writes has a folder in its place.
    void checkOwnFiles(std::vector<std::string>& faults) const {
        for (const char* own : {"settings.json", "version", "Resources.zip", "sealing.key"}) {
            if (readAll(data() / own) == HostileUpdates::kJunk) {
                faults.push_back(fmt::format("{} was sent by the server", own));
            }
            if (fs::is_directory(data() / (std::string(own) + ".tmp")))
                faults.push_back(fmt::format("{}.tmp is a folder", own));
        }
        if (fs::is_directory(data() / (std::string(kTextFile) + ".partial"))) {
            faults.push_back(fmt::format("{}.partial is a folder", kTextFile));
        }
    }

    /// Readable, and with each pair that was written together still together.
    void checkSettings(std::vector<std::string>& faults) const {
        const Json::Value values = settings();
        if (!values.isObject()) {
            faults.emplace_back("the settings are unreadable");
            return;
        }
        if (values.isMember(kCountKey) && values[kPaddingKey].asString() != paddingFor(values[kCountKey].asInt())) {
            faults.emplace_back("the settings hold halves of two writes");
        }
    }

    /// After a start with no update server: the kill left one whole version, and nothing of a commit is left.
    void startOffline() {
        stage_.controls().answerWith("GetResource", fmt::format("http://{}:1/", stage_.serverOptions().address));
        stage_.launch();
        stage_.run(Words(kReachCoverOffline));
        stage_.closeGame();
        std::vector<std::string> faults;
        checkOneVersion(faults);
        for (const char* own : {kCommitRecord, kStagingFolder}) {
            if (fs::exists(data() / own)) faults.push_back(fmt::format("{} is left", own));
        }
        if (!faults.empty()) throw Fatal(fmt::format("after a start without updates, {}", fmt::join(faults, "; ")));
        stage_.stopServer();
        stage_.startServer();
    }

    /// After a whole start: the archive's files are out, the version is the last one offered, every file is that
    /// version's, and the settings are readable, with each pair written together still together.
    void check() const {
        std::vector<std::string> faults;
        const Json::Value version = localVersion();
        const std::string name = version["version"].asString();
        const auto compare = [&](const std::string& path) {
            if (!fs::exists(data() / path)) return faults.push_back(path + " is missing");
            if (readAll(data() / path) != bytesOf(name, path)) faults.push_back(path + " is not as sent");
        };
        std::ranges::for_each(archive(), compare);

        if (!version["data"].isObject()) faults.emplace_back("the version file is unreadable");
        if (!latest_.empty() && name != latest_) {
            faults.push_back(fmt::format("the version is {}, not {}", toLine(version["version"]), latest_));
        }
        for (const auto& path : version["data"].getMemberNames()) {
            const bool published = name.starts_with(kPublishedPrefix) && std::ranges::count(padded_, path);
            if (published || (fs::exists(data() / path) && !std::ranges::count(archive(), path))) compare(path);
        }

        checkOwnFiles(faults);
        checkSettings(faults);
        if (settings()[kPackageVersionKey] != kPackageVersion) faults.emplace_back("the settings lack the unpacking");
        if (!faults.empty()) throw Fatal(fmt::format("after the next start, {}", fmt::join(faults, "; ")));
    }

    Stage& stage_;
    std::mt19937& random_;
    const fs::path data_;
    const fs::path updates_;
    const fs::path newPackage_;
    const std::vector<std::string> archive_;
    std::vector<std::string> newArchive_;
    bool onNewPackage_ = false;
    std::unique_ptr<HostileUpdates> hostile_;
    fs::file_time_type roundStart_;
    std::vector<std::string> padded_;
    std::string latest_;
    int published_ = 0;
    std::map<Work, std::pair<double, double>> spans_;
};

}  // namespace

bool playKills(Stage& stage, const KillOptions& options) {
    std::mt19937 random(options.seed);
    struct Tally {
        int kills = 0;
        int inTheMiddle = 0;  ///< Of the game's work, and for the server a request saved but not answered.
        int answered = 0;
    };
    std::map<Work, Tally> tally;
    int round = 0;
    try {
        GameRounds game(stage, random);
        for (const Work work : kGameWorks) game.learn(work);
        ServerRounds ledger(stage, random);
        for (; round < options.kills; ++round) {
            const Work work = kWorks.at(round % kWorks.size());
            Tally& counts = tally[work];
            ++counts.kills;
            if (work == Work::Requests) {
                const auto outcome = ledger.playRound();
                counts.answered += outcome.answered;
                counts.inTheMiddle += outcome.keptUnanswered ? 1 : 0;
            } else {
                counts.inTheMiddle += game.playRound(work) ? 1 : 0;
            }
            if (stage.options().verbose) fmt::print(stderr, "kill {}: {}\n", round + 1, kWorkNames.at(work));
        }
        ledger.startOnceMore();
    } catch (const std::exception& error) {
        fmt::print(stderr, "\nFAILED in kill {}\n  {}\n", round + 1, error.what());
        return false;
    }
    for (const auto& [work, counts] : tally) {
        if (work == Work::Requests) {
            fmt::print("{}: {} kills after {} answered requests; {} kept the request in flight, unanswered\n",
                       kWorkNames.at(work), counts.kills, counts.answered, counts.inTheMiddle);
        } else {
            fmt::print("{}: {} kills, {} in the middle of it\n", kWorkNames.at(work), counts.kills, counts.inTheMiddle);
        }
    }
    fmt::print("{} kills hold\n", options.kills);
    return true;
}

int serveAsServer(const std::string& data, const std::string& pack, const std::string& address) {
    ServerControls controls({.pack = pack, .data = data, .address = address}, kLedgerDate);
    // The first poll runs the day's tick; a replay does the same before its first request.
    controls.server().poll();
    if (write(kReadyDescriptor, "!", 1) != 1) return EXIT_FAILURE;
    close(kReadyDescriptor);
    for (;;) controls.server().poll(std::chrono::milliseconds(100));
}

}  // namespace drive
