// The game as the shells start it.
#include "core/app/DesignResolution.h"
#include "engine/scene/Director.h"
#include "engine/shell/Application.h"

namespace kx {
namespace {

class GameApplication : public Application {
public:
    void onLaunch() override {
        applyDesignResolution();
        Director::instance().showScene(Scene::create());
    }
};

}  // namespace

std::unique_ptr<Application> createApplication() {
    return std::make_unique<GameApplication>();
}

}  // namespace kx
