// The hot update: brings the resources up to the server's version, without a new application package.
#pragma once

#include <deque>
#include <mutex>

#include "core/startup/Downloader.h"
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

protected:
    ~UpgradeManagerDelegateProtocol() = default;
};

/// Every file is replaced in one step and the version file last, so a run that is cut off anywhere leaves only whole
/// files, and is offered again. Destroying the manager stops its worker and waits for it.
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

    /// True when an update is being offered to the player; the delegate hears the rest. False: go on with what there
    /// is.
    bool update();
    /// The first half of `update`. It blocks while it unpacks the archive and fetches the version file.
    bool checkVersion();
    /// What accepting the offer does.
    void startDownload();

private:
    using Message = std::function<void(UpgradeManagerDelegateProtocol&)>;

    bool unpackPackage();
    bool uncompress(const std::string& copy) const;
    bool fetchRemoteVersion();
    VersionRecord loadVersion() const;
    void showUpdateTip();
    void dispatchMessage();
    void recordSuccess() const;

    // On the worker.
    void upgradeThread(const StopToken& stop);
    std::optional<UpgradeError> processQueue(const StopToken& stop);
    std::optional<UpgradeError> download(const std::string& path, const StopToken& stop);
    std::optional<UpgradeError> saveVersion() const;
    void sendMessage(Message message);

    const std::string packageUrl_;
    const std::string versionFileUrl_;
    const std::string storagePath_;
    const std::string localVersionPath_;
    UpgradeManagerDelegateProtocol* delegate_ = nullptr;

    // Set by the check, before the worker starts.
    Downloader downloader_;
    VersionRecord remote_;
    std::vector<FileOper> queue_;
    int64_t totalBytes_ = 0;

    std::mutex messagesMutex_;
    std::deque<Message> messages_;
    ScheduledCall relay_{this};
    StoppableThread worker_;  // Last, so that it has ended before anything it uses is destroyed.
};

}  // namespace kx
