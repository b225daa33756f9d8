#include "core/startup/UpgradeManager.h"

#include "core/startup/ContentHash.h"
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
constexpr const char* kCommitRecord = "update.commit";
/// The game's files of the writable folder that are written through a temporary file of the same name and ".tmp".
constexpr std::array kWrittenAtomically{"settings.json", kVersionFile, kArchive, kCommitRecord};
constexpr std::string_view kPackageVersionKey = "kelvoraxe-package-version";
constexpr std::string_view kCurrentVersionKey = "kelvoraxe-current-verison";
/// Raising it makes every device unpack the archive again.
constexpr int kPackageVersion = 10;

}  // namespace

UpgradeManager::UpgradeManager(std::string packageUrl, std::string versionFileUrl, std::string storagePath)
    : packageUrl_(std::move(packageUrl)),
      versionFileUrl_(std::move(versionFileUrl)),
      storagePath_(std::move(storagePath)),
      localVersionPath_(Files::writablePath() + kVersionFile),
      commit_(storagePath_, localVersionPath_, Files::writablePath() + kCommitRecord) {}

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
    finishLastUpdate();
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

/// Before anything reads a resource: a commit that was cut off is finished, and what an update or an older build left
/// is taken away.
void UpgradeManager::finishLastUpdate() const {
    if (const std::optional<std::string> text = commit_.finishOrDiscard()) {
        std::string mistake;
        if (const auto record = VersionRecord::parse(*text, mistake)) recordVersion(record->version());
    }
    // A folder in the place of a temporary file would make every later write of the file fail.
    for (const char* own : kWrittenAtomically) {
        const std::string temporary = Files::writablePath() + own + ".tmp";
        std::error_code error;
        if (!std::filesystem::is_directory(std::filesystem::symlink_status(temporary, error))) continue;
        logLine("remove leftover %s", temporary.c_str());
        std::filesystem::remove_all(temporary, error);
    }
    removeLeftoversOf(loadVersion());
}

/// What a download of one of the record's files left beside it, as older builds wrote them, file or folder. Nothing
/// else has such a name: no version file or archive may name it.
void UpgradeManager::removeLeftoversOf(const VersionRecord& record) const {
    for (const std::string& path : JsonUtil::memberNames(record.hashes())) {
        if (!isResourcePath(path)) continue;
        const std::string leftover = storagePath_ + path + ".partial";
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(leftover, error))) continue;
        logLine("remove leftover %s", leftover.c_str());
        std::filesystem::remove_all(leftover, error);
    }
}

void UpgradeManager::fetchRemoteVersion(const StopToken& stop) {
    std::string text;
    const auto result = downloader_.fetch(versionFileUrl_,
                                          [&text](std::string_view bytes) {
                                              text += bytes;
                                              return true;
                                          },
                                          stop, {.bytes = kLongestVersionFile});
    const bool found = compareVersions(result, text);
    sendMessage([this, found](auto&) { std::exchange(checked_, nullptr)(found); });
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
    removeLeftoversOf(remote_);
    queue_ = createQueue(local, remote_, [this](const std::string& path, const std::string& hash, bool recorded) {
        return holdsFile(path, hash, recorded);
    });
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

/// The record may be wrong: a file torn by an older build, or changed by another hand, is read again, and so is one
/// that the record names with a hash of another kind, as older packs wrote them. The package's own files, which never
/// change, are read only where the record differs; a file that neither the storage folder nor the package has is
/// missing.
bool UpgradeManager::holdsFile(const std::string& path, const std::string& hash, bool recorded) const {
    std::string held = storagePath_ + path;
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(held, error))) {
        held = packagedPath(path, storagePath_);
        if (held.empty() || recorded) return !held.empty();
    }
    const bool holds = ContentHash::ofFile(held) == hash;
    if (recorded && !holds) logLine("stale file %s", path.c_str());
    return holds;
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

void UpgradeManager::recordVersion(const std::string& version) {
    Settings::setText(kCurrentVersionKey, version);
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
    // What waits from an earlier run of this start was not checked against this version.
    commit_.discard();
    budgetBytes_ = updateBudget(queue_, remote_);
    const std::optional<UpgradeError> error = processQueue(stop);
    sendMessage([this, error](auto& delegate) {
        if (error) return delegate.onError(*error);
        logLine("UPGRADEMANAGER_MESSAGE_UPDATE_SUCCEED");
        recordVersion(remote_.version());
        delegate.onSuccess();
    });
}

std::optional<UpgradeError> UpgradeManager::processQueue(const StopToken& stop) {
    int64_t doneBytes = 0;
    size_t processed = 0;
    int shown = 0;
    std::vector<std::string> files;
    std::vector<std::string> deletions;
    for (const auto& [kind, path, size] : queue_) {
        if (kind == FileOper::Kind::Delete) {
            deletions.push_back(path);
        } else {
            files.push_back(path);
            logLine("download %zu %zu %s", queue_.size(), processed, path.c_str());
            if (const auto error = download(path, stop)) return error;
        }
        ++processed;
        doneBytes += size;
        // Deletions have no size, nor has a file whose size is not declared: when nothing has one, files are counted.
        const auto percent = static_cast<int>(totalBytes_ > 0 ? doneBytes * 100 / totalBytes_
                                                              : static_cast<int64_t>(processed * 100 / queue_.size()));
        // Each message takes a frame, so a thousand small files must not send a thousand.
        if (std::exchange(shown, percent) != percent) {
            sendMessage([percent](auto& delegate) { delegate.onProgress(percent); });
        }
    }
    logLine("queue process success");
    return saveVersion(files, deletions);
}

std::optional<UpgradeError> UpgradeManager::download(const std::string& path, const StopToken& stop) {
    // A file longer than it was said to be, or than any resource, is not the file that was offered.
    const std::optional<int64_t> declared = remote_.declaredSize(path);
    if (declared > kLargestResource) {
        logLine("refuse size %s %s", path.c_str(), std::to_string(*declared).c_str());
        return UpgradeError::TransferFailed;
    }
    const int64_t longest = std::clamp<int64_t>(budgetBytes_, 0, declared.value_or(kLargestResource));

    const std::string destination = commit_.stagedPath(path);
    PendingFile file(destination);
    if (!file.isGood()) {
        logLine("can not create file %s", destination.c_str());
        return UpgradeError::CannotWrite;
    }
    ContentHash hash;
    const auto result = downloader_.fetch(packageUrl_ + path,
                                          [&file, &hash](std::string_view bytes) {
                                              hash.add(bytes);
                                              return file.write(bytes);
                                          },
                                          stop, {.bytes = longest});
    budgetBytes_ -= result.received;
    if (!result.succeeded() && file.isGood()) {
        logLine("error when download file %s", path.c_str());
        return UpgradeError::TransferFailed;
    }
    // Whatever the server meant, these are not the bytes that the version names: nothing of them is kept.
    if (file.isGood() && hash.text() != JsonUtil::asString(JsonUtil::member(remote_.hashes(), path))) {
        logLine("hash mismatch %s", path.c_str());
        return UpgradeError::TransferFailed;
    }
    if (!file.commit()) {
        logLine("can not access file %s", destination.c_str());
        return UpgradeError::CannotWrite;
    }
    logLine("succeed downloading file %s", path.c_str());
    return std::nullopt;
}

std::optional<UpgradeError> UpgradeManager::saveVersion(const std::vector<std::string>& files,
                                                        const std::vector<std::string>& deletions) const {
    logLine("saveVersion %s", localVersionPath_.c_str());
    if (!commit_.isClear(files, deletions) || !commit_.commit(files, deletions, remote_.toText())) {
        return UpgradeError::CannotWrite;
    }
    return std::nullopt;
}

void UpgradeManager::sendMessage(Message message) {
    const std::lock_guard lock(messagesMutex_);
    messages_.push_back(std::move(message));
}

}  // namespace kx
