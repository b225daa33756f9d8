#include "core/startup/UpgradeManager.h"

#include "core/startup/PendingFile.h"
#include "core/startup/ResourceArchive.h"
#include "core/startup/UpdateOffer.h"
#include "data/JsonUtil.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"

namespace kx {
namespace {

constexpr const char* kArchive = "Resources.zip";
constexpr const char* kVersionFile = "version";
constexpr std::string_view kPackageVersionKey = "kelvoraxe-package-version";
constexpr std::string_view kCurrentVersionKey = "kelvoraxe-current-verison";
/// Raising it makes every device unpack the archive again.
constexpr int kPackageVersion = 10;

}  // namespace

UpgradeManager::UpgradeManager(std::string packageUrl, std::string versionFileUrl, std::string storagePath)
    : packageUrl_(std::move(packageUrl)),
      versionFileUrl_(std::move(versionFileUrl)),
      storagePath_(std::move(storagePath)),
      localVersionPath_(Files::writablePath() + kVersionFile) {}

bool UpgradeManager::needUncompress() {
    const int unpacked = Settings::getInt(kPackageVersionKey);
    logLine("needUncompress %d %d", unpacked, kPackageVersion);
    return unpacked < kPackageVersion;
}

bool UpgradeManager::update() {
    return checkVersion([this](bool found) {
        if (found) return showUpdateTip();
        if (delegate_) delegate_->onNoUpdate();
    });
}

bool UpgradeManager::checkVersion(std::function<void(bool found)> then) {
    if (!needUncompress() && packageChanged()) {
        // Marked first, so that a start that is cut off in the middle of the change finishes it.
        logLine("package archive changed");
        Settings::setInt(kPackageVersionKey, 0);
        Settings::flush();
    }
    isUnpacked_ = !needUncompress() || unpackPackage();
    Files::addSearchPathInFront(storagePath_);
    logLine("setSearchPath %s", storagePath_.c_str());
    if (versionFileUrl_.empty()) return false;
    if (!downloader_.isReady()) {
        logLine("can not init curl");
        return false;
    }
    checked_ = std::move(then);
    relay_.everyFrame([this](float) { dispatchMessage(); });
    worker_ = StoppableThread([this, work = BackgroundWork()](const StopToken& stop) { fetchRemoteVersion(stop); });
    return true;
}

namespace {

/// The package's own file: the storage folder, which comes first once it has been set up, is passed over.
std::string packagedPath(std::string_view name, const std::string& storagePath) {
    for (const std::string& folder : Files::searchPaths()) {
        std::error_code error;
        if (folder != storagePath && std::filesystem::is_regular_file(folder + std::string(name), error)) {
            return folder + std::string(name);
        }
    }
    return {};
}

}  // namespace

/// A new application package brings an archive of its own. The copy tells which one was unpacked; without one, as after
/// an archive that could not be unpacked, nothing is known and nothing changes.
bool UpgradeManager::packageChanged() const {
    const std::string copy = Files::writablePath() + kArchive;
    return Files::exists(copy) && listArchive(copy) != listArchive(packagedPath(kArchive, storagePath_));
}

bool UpgradeManager::unpackPackage() {
    const std::string copy = Files::writablePath() + kArchive;
    if (packageChanged()) resetResources(copy);
    if (!uncompress(copy)) {
        // A damaged copy would fail every later attempt too.
        std::remove(copy.c_str());
        logLine("uncompress failed %s", packagedPath(kArchive, storagePath_).c_str());
        return false;
    }
    std::remove(localVersionPath_.c_str());
    Settings::setText(kCurrentVersionKey, "version");
    Settings::setInt(kPackageVersionKey, kPackageVersion);
    Settings::flush();
    logLine("uncompress success");
    return true;
}

/// Takes away what the old archive and the updates since have put in the storage folder, so that none of it shadows the
/// new package. The record goes after its files and the copy last: a start that is cut off finds them again.
void UpgradeManager::resetResources(const std::string& copy) const {
    logLine("reset resources of %s", copy.c_str());
    const auto remove = [this](const std::string& path) {
        if (isResourcePath(path)) std::remove((storagePath_ + path).c_str());
    };
    std::string mistake;
    const auto local = VersionRecord::parse(Files::read(localVersionPath_).value_or(""), mistake);
    if (local) std::ranges::for_each(JsonUtil::memberNames(local->hashes()), remove);
    for (const ArchiveEntry& entry : listArchive(copy).value_or(std::vector<ArchiveEntry>())) remove(entry.name);
    std::remove(localVersionPath_.c_str());
    std::remove(copy.c_str());
}

bool UpgradeManager::uncompress(const std::string& copy) const {
    const std::string source = packagedPath(kArchive, storagePath_);
    logLine("uncompress %s to %s", source.c_str(), copy.c_str());
    if (!Files::exists(copy)) {
        const std::optional<std::string> bytes = Files::read(source);
        if (!bytes || !Files::writeAtomically(copy, *bytes)) return false;
        logLine("file size %zu", bytes->size());
    }
    return unpackArchive(copy, storagePath_);
}

namespace {

/// What a killed download or unpacking left: nothing else in the folder has such a name.
void removeLeftovers(const std::string& storagePath) {
    namespace fs = std::filesystem;
    std::vector<fs::path> leftovers;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(storagePath, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".partial" && entry->is_regular_file(error))
            leftovers.push_back(entry->path());
    }
    for (const fs::path& leftover : leftovers) {
        logLine("remove leftover %s", leftover.c_str());
        fs::remove(leftover, error);
    }
}

/// A plain file where the path needs a folder, put there by another version or another server, would fail this
/// download at every start; the version being fetched has no such file.
void clearFoldersOf(const std::string& storagePath, const std::string& path) {
    namespace fs = std::filesystem;
    fs::path folder = storagePath;
    const fs::path parts(path);
    for (auto part = parts.begin(); std::next(part) != parts.end(); ++part) {
        folder /= *part;
        std::error_code error;
        if (fs::exists(fs::symlink_status(folder, error)) && !fs::is_directory(folder, error)) {
            logLine("remove file in the way %s", folder.c_str());
            fs::remove(folder, error);
        }
    }
}

/// And the other way round: a folder where the path needs a file. Whatever it holds is of no version being fetched.
void clearPlaceOf(const std::string& destination) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(destination, error))) return;
    logLine("remove folder in the way %s", destination.c_str());
    fs::remove_all(destination, error);
}

}  // namespace

void UpgradeManager::fetchRemoteVersion(const StopToken& stop) {
    removeLeftovers(storagePath_);
    auto text = std::make_shared<std::string>();
    const auto result = downloader_.fetch(versionFileUrl_,
                                          [&text](std::string_view bytes) {
                                              *text += bytes;
                                              return true;
                                          },
                                          stop, {.bytes = kLongestVersionFile});
    sendMessage([this, result, text](auto&) {
        const bool found = compareVersions(result, *text);
        std::exchange(checked_, nullptr)(found);
    });
}

bool UpgradeManager::compareVersions(const Downloader::Result& result, const std::string& text) {
    logLine("versionFileUrl %s", versionFileUrl_.c_str());
    // The text names every file of the game: its start is enough to tell it from an error page.
    logLine("get version res %d retcode %d %zu %.80s", result.transferCode, result.status, text.size(), text.c_str());
    if (!result.succeeded()) {
        logLine("can not get version file content, error code is %d", result.transferCode);
        return false;
    }

    std::string mistake;
    std::optional<VersionRecord> record = VersionRecord::parse(text, mistake);
    if (!record) {
        logLine("version file parse to json failed : %s", mistake.c_str());
        return false;
    }
    remote_ = std::move(*record);

    const VersionRecord local = loadVersion();
    if (isUnpacked_ && local.version() == remote_.version()) {
        logLine("no new version %s %s", local.version().c_str(), remote_.version().c_str());
        return false;
    }
    queue_ = createQueue(local, remote_);
    totalBytes_ = 0;
    for (const FileOper& operation : queue_) totalBytes_ += operation.size;
    logLine("will update %s bytes", std::to_string(totalBytes_).c_str());
    return true;
}

VersionRecord UpgradeManager::loadVersion() const {
    const auto text = Files::read(Files::exists(localVersionPath_) ? localVersionPath_ : kVersionFile);
    if (!text) logLine("version file is not exist");
    std::string mistake;
    return VersionRecord::parse(text.value_or(""), mistake).value_or(VersionRecord());
}

void UpgradeManager::showUpdateTip() {
    UpdateOffer* offer = UpdateOffer::create(totalBytes_, afterFailure_, whileAlive(this, [this] { startDownload(); }));
    Director::instance().runningScene()->addChildAt(offer, visibleSize().at({0.5f, 0.5f}));
}

void UpgradeManager::startDownload() {
    if (std::exchange(downloading_, true)) return;
    // The version file's fetch has posted its last message by now.
    if (worker_.joinable()) worker_.join();
    sendMessage([](auto& delegate) { delegate.onProgress(0); });
    worker_ = StoppableThread([this, work = BackgroundWork()](const StopToken& stop) { upgradeThread(stop); });
}

void UpgradeManager::dispatchMessage() {
    std::unique_lock lock(messagesMutex_);
    if (messages_.empty()) return;
    const Message message = std::move(messages_.front());
    messages_.pop_front();
    lock.unlock();

    struct : UpgradeManagerDelegateProtocol {
    } nobody;
    message(delegate_ ? *delegate_ : nobody);
}

void UpgradeManager::recordSuccess() const {
    logLine("UPGRADEMANAGER_MESSAGE_UPDATE_SUCCEED");
    Settings::setText(kCurrentVersionKey, remote_.version());
    // A completed update stands in for an archive that could not be unpacked.
    if (needUncompress()) Settings::setInt(kPackageVersionKey, kPackageVersion);
    Settings::flush();
}

namespace {

/// What the version file declares of the files to download, and one largest resource for all that it does not.
int64_t updateBudget(const std::vector<FileOper>& queue, const VersionRecord& remote) {
    int64_t declared = 0;
    for (const FileOper& operation : queue) {
        if (operation.kind != FileOper::Kind::Delete) declared += remote.declaredSize(operation.path).value_or(0);
    }
    return declared + UpgradeManager::kLargestResource;
}

}  // namespace

void UpgradeManager::upgradeThread(const StopToken& stop) {
    budgetBytes_ = updateBudget(queue_, remote_);
    std::optional<UpgradeError> error = processQueue(stop);
    if (!error) error = saveVersion();
    sendMessage([this, error](auto& delegate) {
        if (error) return delegate.onError(*error);
        recordSuccess();
        delegate.onSuccess();
    });
}

std::optional<UpgradeError> UpgradeManager::processQueue(const StopToken& stop) {
    int64_t doneBytes = 0;
    size_t processed = 0;
    int shown = 0;
    for (const auto& [kind, path, size] : queue_) {
        if (kind == FileOper::Kind::Delete) {
            if (std::remove((storagePath_ + path).c_str()) != 0) logLine("remove file failed %s", path.c_str());
        } else {
            logLine("download %zu %zu %s", queue_.size(), processed, path.c_str());
            if (const auto error = download(path, stop)) return error;
        }
        ++processed;
        doneBytes += size;
        // New files and deletions have no size: when there is nothing else, the files are counted.
        const auto percent = static_cast<int>(totalBytes_ > 0 ? doneBytes * 100 / totalBytes_
                                                              : static_cast<int64_t>(processed * 100 / queue_.size()));
        // Each message takes a frame, so a thousand small files must not send a thousand.
        if (std::exchange(shown, percent) != percent) {
            sendMessage([percent](auto& delegate) { delegate.onProgress(percent); });
        }
    }
    logLine("queue process success");
    return std::nullopt;
}

std::optional<UpgradeError> UpgradeManager::download(const std::string& path, const StopToken& stop) {
    // A file longer than it was said to be, or than any resource, is not the file that was offered.
    const std::optional<int64_t> declared = remote_.declaredSize(path);
    if (declared > kLargestResource) {
        logLine("refuse size %s %s", path.c_str(), std::to_string(*declared).c_str());
        return UpgradeError::TransferFailed;
    }
    const int64_t longest = std::clamp<int64_t>(budgetBytes_, 0, declared.value_or(kLargestResource));

    const std::string destination = storagePath_ + path;
    clearFoldersOf(storagePath_, path);
    PendingFile file(destination);
    if (!file.isGood()) {
        logLine("can not create file %s", destination.c_str());
        return UpgradeError::CannotWrite;
    }
    const auto result = downloader_.fetch(
        packageUrl_ + path, [&file](std::string_view bytes) { return file.write(bytes); }, stop, {.bytes = longest});
    budgetBytes_ -= result.received;
    if (!result.succeeded() && file.isGood()) {
        logLine("error when download file %s", path.c_str());
        return UpgradeError::TransferFailed;
    }
    clearPlaceOf(destination);
    if (!file.commit()) {
        logLine("can not access file %s", destination.c_str());
        return UpgradeError::CannotWrite;
    }
    logLine("succeed downloading file %s", path.c_str());
    return std::nullopt;
}

std::optional<UpgradeError> UpgradeManager::saveVersion() const {
    logLine("saveVersion %s", localVersionPath_.c_str());
    if (!Files::writeAtomically(localVersionPath_, remote_.toText())) return UpgradeError::CannotWrite;
    return std::nullopt;
}

void UpgradeManager::sendMessage(Message message) {
    const std::lock_guard lock(messagesMutex_);
    messages_.push_back(std::move(message));
}

}  // namespace kx
