// The start-up, step by step: logo, title, the two update checks, the tables, and the cover that a touch logs in from.
#pragma once

#include "core/startup/UpgradeManager.h"
#include "engine/scene/Layer.h"

namespace kx {

class Cover;
class StartUpProgress;
struct HttpResponse;

class LogoLayer : public Layer, private UpgradeManagerDelegateProtocol {
public:
    static LogoLayer* create() { return make<LogoLayer>(); }

    /// The SDK has no update of the application: go on with the resources. Only the first call counts.
    void startLoading();
    /// The login has succeeded: the cover closes and takes no more touches.
    void changeUser();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void showLogo();
    void showLoadingRes();
    void showLoadingResEnd();

    void checkPackageUpdate();
    void getResourceUrl();
    void onGetResourceUrl(const HttpResponse& response);
    void showNetworkError();
    void checkResourceUpdate(bool afterFailure = false);
    void onError(UpgradeError error) override;
    void onProgress(int percent) override;
    void onSuccess() override;
    void onNoUpdate() override;

    void loadResource();
    void onLoadResProgress();
    void loadResEnd();
    void hideLoadingRes();
    void showRoleAnim();

    static inline bool firstShow = true;

    Ref<Node> title_;
    Ref<StartUpProgress> progress_;
    Ref<UpgradeManager> upgrade_;
    Ref<Cover> cover_;
    std::string versionUrl_;
    bool waitingForSdk_ = false;
    bool coverEnded_ = false;
};

}  // namespace kx
