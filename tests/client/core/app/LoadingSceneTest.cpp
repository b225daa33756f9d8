#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "core/app/LoadingScene.h"
#include "data/SysConfig.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/client/support/TestData.h"

namespace kx {
namespace {

/// The loading pictures in the texture cache.
std::set<std::string> loadingPictures() {
    std::set<std::string> files;
    TextureCache::instance().forEach([&](const Texture& texture, bool) {
        if (texture.file().starts_with("pics/loading/")) files.insert(texture.file());
    });
    return files;
}

TEST(LoadingScene, LetsGoOfItsFullScreenPictureOnceLeft) {
    test::loadSamplePack();
    // A loading scene that another test prepared, and never showed, may hold a picture of its own.
    const std::set<std::string> before = loadingPictures();
    const Ref<LoadingScene> loading = LoadingScene::create();
    Director::instance().showScene(loading);
    Director::instance().frame(0, Painting::None);
    loading->gotoLoading(
        nullptr, [] { return 0.5f; }, [] {});
    std::set<std::string> shown = before;
    shown.insert(fmt::format("pics/loading/loading_{}.png", SysConfig::loadingNumber));
    EXPECT_EQ(loadingPictures(), shown);

    // The scene itself stays for the next load.
    Director::instance().showScene(Scene::create());
    Director::instance().frame(0, Painting::None);
    EXPECT_EQ(loadingPictures(), before);
}

}  // namespace
}  // namespace kx
