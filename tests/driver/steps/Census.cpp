// Counting what is alive, to see that going somewhere and back leaves nothing behind.
#include "engine/render/Texture.h"
#include "tests/driver/script/Vocabulary.h"

namespace drive {
namespace {

int countedObjects = 0;
int countedTextures = 0;

const Step kTakeCensus("take census", "", [](Words&) {
    countedObjects = kx::Object::liveCount();
    countedTextures = kx::Texture::liveCount();
});

const Expectation kNothingLeft("nothing left behind", "", [](Words&) {
    const int objects = kx::Object::liveCount() - countedObjects;
    const int textures = kx::Texture::liveCount() - countedTextures;
    if (objects > 0 || textures > 0) fail("there are {} more objects and {} more textures", objects, textures);
});

}  // namespace
}  // namespace drive
