#include "engine/render/Image.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/io/Files.h"

namespace kx {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

void startDecoders() {
    // Once and under the static's lock: the library's own start on first use is not safe across threads.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

void premultiply(Color& pixel) {
    if (pixel.a == 255) return;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

}  // namespace

std::optional<Image> Image::load(std::string_view file) {
    const auto bytes = Files::read(file);
    if (!bytes || bytes->empty()) return std::nullopt;
    startDecoders();
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), SDL_TRUE));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w < 1 || surface->h < 1) return std::nullopt;

    Image image{surface->w, surface->h, {}};
    image.pixels.reserve(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const auto* row =
            reinterpret_cast<const Color*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    for (Color& pixel : image.pixels) premultiply(pixel);
    return image;
}

bool Image::savePng(const std::string& path) const {
    startDecoders();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace kx
