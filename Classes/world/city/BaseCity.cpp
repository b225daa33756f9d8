#include "world/city/BaseCity.h"

#include "core/app/LoadingScene.h"
#include "core/app/SceneManager.h"
#include "data/WorldTables.h"

namespace kx {

bool BaseCity::load(int cityId) {
    cityDesc_ = CityDescLib::getCityDesc(cityId);
    if (!cityDesc_ || !setBackground(cityDesc_->bgId)) return false;
    SceneManager::loadingScene->gotoLoading(
        this, [this] { return loadProgress(); }, [this] { enterCity(); });
    return true;
}

void BaseCity::enterCity() {
    SceneManager::enterCityScene();
    enterWorld();
}

float BaseCity::getLeftSide() const {
    return cityDesc_->canWalkLeft;
}

float BaseCity::getRightSide() const {
    return cityDesc_->canWalkRight;
}

}  // namespace kx
