// The hot update: brings the resources up to the server's version, without a new application package.
#pragma once

#include <deque>
#include <mutex>

#include "core/startup/Downloader.h"
#include "core/startup/UpdateCommit.h"
#include "core/startup/VersionRecord.h"
#include "engine/base/Scheduler.h"
#include "engine/base/StoppableThread.h"

namespace kx {

enum class UpgradeError { CannotWrite = 0, TransferFailed = 1 };

/// Called on the main thread. The manager may be let go of from inside any of these.
class UpgradeManagerDelegateProtocol {
public:
    virtual void onError(UpgradeError /*error*/) {}
    virtual void onProgress(int /*percent*/) {}
    virtual void onSuccess() {}
    /// The version file offers nothing, or could not be had: go on with what there is.
    virtual void onNoUpdate() {}

protected:
    ~UpgradeManagerDelegateProtocol() = default;
};

/// Every file is downloaded beside the resources and checked against its hash; only when all are there do they take
/// their places, together with the version file, through an `UpdateCommit`. A run that is cut off anywhere leaves one
/// whole version, old or new, and the old one is offered the update again. The version file, too, is fetched and
/// compared on the worker, so that the game goes on drawing. Destroying the manager stops its worker and waits for it.
class UpgradeManager : public Object {
public:
    /// The package URL and the storage path end in a slash.
    static UpgradeManager* create(std::string packageUrl, std::string versionFileUrl, std::string storagePath) {
        return make<UpgradeManager>(std::move(packageUrl), std::move(versionFileUrl), std::move(storagePath));
    }
    UpgradeManager(std::string packageUrl, std::string versionFileUrl, std::string storagePath);

    /// The packaged archive has yet to be unpacked.
    static bool needUncompress();

    void setDelegate(UpgradeManagerDelegateProtocol* delegate) { delegate_ = delegate; }
    /// The offer says that the last download failed.
    void setAfterFailure(bool afterFailure) { afterFailure_ = afterFailure; }

    /// True when the version file is being fetched: the delegate hears the rest, `onNoUpdate` included. False: go on
    /// with what there is.
    bool update();
    /// The first half of `update`. It blocks while it unpacks the archive, then fetches the version file on the worker
    /// and calls `then` on the main thread: true when there is something to download. False when it cannot fetch.
    bool checkVersion(std::function<void(bool found)> then);
    /// What accepting the offer does.
    void startDownload();

    /// More than this is not a version file: the real one is a few hundred kilobytes. A transfer is bound by its
    /// size and its pace, not by a time: a slow link that keeps going finishes.
    static constexpr int64_t kLongestVersionFile = 4 << 20;
    /// Whatever the version file says: the largest resource of the pack is a few megabytes. A file that it declares
    /// larger is refused, and one that it does not declare may be as large. All that it does not declare shares one
    /// such allowance, beside what it declares, so that the whole update is bound by its version file.
    static constexpr int64_t kLargestResource = int64_t{8} << 20;

private:
    using Message = std::function<void(UpgradeManagerDelegateProtocol&)>;

    bool packageChanged() const;
    bool unpackPackage();
    void resetResources(const std::string& copy) const;
    bool uncompress(const std::string& copy) const;
    void finishLastUpdate() const;
    void fetchRemoteVersion(const StopToken& stop);
    bool compareVersions(const Downloader::Result& result, const std::string& text);
    VersionRecord loadVersion() const;
    bool holdsFile(const std::string& path, const std::string& hash, bool recorded) const;
    void removeLeftoversOf(const VersionRecord& record) const;
    void showUpdateTip();
    void dispatchMessage();
    /// What a whole update, or the commit of one that a kill cut off, leaves in the settings.
    static void recordVersion(const std::string& version);

    // On the worker.
    void upgradeThread(const StopToken& stop);
    std::optional<UpgradeError> processQueue(const StopToken& stop);
    std::optional<UpgradeError> download(const std::string& path, const StopToken& stop);
    std::optional<UpgradeError> saveVersion(const std::vector<std::string>& files,
                                            const std::vector<std::string>& deletions) const;
    void sendMessage(Message message);

    const std::string packageUrl_;
    const std::string versionFileUrl_;
    const std::string storagePath_;
    const std::string localVersionPath_;
    const UpdateCommit commit_;
    UpgradeManagerDelegateProtocol* delegate_ = nullptr;

    bool afterFailure_ = false;
    bool isUnpacked_ = false;
    bool downloading_ = false;
    std::function<void(bool found)> checked_;

    // Set by the worker's check of the version file, before its message; read after it.
    Downloader downloader_;
    VersionRecord remote_;
    std::vector<FileOper> queue_;
    int64_t totalBytes_ = 0;
    // On the worker: what the rest of the update may still download.
    int64_t budgetBytes_ = 0;

    std::mutex messagesMutex_;
    std::deque<Message> messages_;
    ScheduledCall relay_{this};
    StoppableThread worker_;  // Last, so that it has ended before anything it uses is destroyed.
};

}  // namespace kx
