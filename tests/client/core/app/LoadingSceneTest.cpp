#include <gmock/gmock.h>

#include "core/app/LoadingScene.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/client/support/TestData.h"

namespace kx {
namespace {

/// The loading pictures in the texture cache.
std::vector<std::string> loadingPictures() {
    std::vector<std::string> files;
    TextureCache::instance().forEach([&](const Texture& texture, bool) {
        if (texture.file().starts_with("pics/loading/")) files.push_back(texture.file());
    });
    return files;
}

TEST(LoadingScene, LetsGoOfItsFullScreenPictureOnceLeft) {
    test::loadSamplePack();
    const Ref<LoadingScene> loading = LoadingScene::create();
    Director::instance().showScene(loading);
    Director::instance().frame(0, Painting::None);
    loading->gotoLoading(
        nullptr, [] { return 0.5f; }, [] {});
    EXPECT_THAT(loadingPictures(), testing::SizeIs(1));

    // The scene itself stays for the next load.
    Director::instance().showScene(Scene::create());
    Director::instance().frame(0, Painting::None);
    EXPECT_THAT(loadingPictures(), testing::IsEmpty());
}

}  // namespace
}  // namespace kx
