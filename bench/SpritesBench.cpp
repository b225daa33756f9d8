// 5,000 moving, blended 32 x 32 sprites, each frame finished: as nodes, by one bare draw call, and by SDL's renderer.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/render/Material.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GlWindow.h"

namespace kx {
namespace {

constexpr int kSpriteCount = 5000;
constexpr int kSide = 32;
constexpr Size kScreen = desktop::kDefaultWindowSize;

/// The same corners, moving alike, for all three.
class Swarm {
public:
    // The generator keeps its default seed and braces evaluate from left to right, so every swarm
    // gets the same corners and steps. Steps run from 0 to 2 on each axis.
    Swarm() {
        std::minstd_rand generator;
        std::uniform_real_distribution<float> share;
        for (int i = 0; i < kSpriteCount; ++i) {
            corners.push_back(kRoom.at({share(generator), share(generator)}));
            steps_.push_back(Vec2{share(generator), share(generator)} * 2);
        }
    }

    void move() {
        for (size_t i = 0; i < corners.size(); ++i) {
            corners[i] += steps_[i];
            // A step is at most 2, so one subtraction is enough, and the overshoot is kept: 1.5
            // past the edge comes back in at 1.5.
            if (corners[i].x > kRoom.width) corners[i].x -= kRoom.width;
            if (corners[i].y > kRoom.height) corners[i].y -= kRoom.height;
        }
    }

    // Its length and order must stay as they are, since move() pairs it with the steps by index.
    std::vector<Vec2> corners;

private:
    // Smaller than the screen by one sprite, so a corner at the far edge still leaves the whole
    // picture in view.
    static constexpr Size kRoom{kScreen.width - kSide, kScreen.height - kSide};
    std::vector<Vec2> steps_;
};

Image translucentDisc() {
    Image image{kSide, kSide, std::vector(kSide * kSide, Color{0, 0, 0, 0})};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measured from (16, 16): in row 16, x = 0 is 16 away and stays clear, while x = 1 is
            // 15 away and is filled.
            if (Vec2{x - kSide / 2, y - kSide / 2}.length() < kSide / 2) image.at(x, y) = {190, 150, 70, 200};
        }
    }
    return image;
}

void engine(benchmark::State& state) {
    const support::GlWindow window;
    Swarm swarm;
    const Ref<Scene> scene = Scene::create();
    SpriteFrame* disc = SpriteFrame::create(make<Texture>(translucentDisc()));
    // The sprites share one frame, and the anchor makes a position mean the bottom left corner, as
    // in bareGl.
    for (int i = 0; i < kSpriteCount; ++i) scene->addChild(Sprite::create(disc))->setAnchor(kBottomLeft);
    Director::instance().showScene(scene);
    for (auto _ : state) {
        swarm.move();
        for (size_t i = 0; const auto& sprite : scene->children()) sprite->setPosition(swarm.corners[i++]);
        Director::instance().frame(1.0f / 60);
        window.finish();
    }
    scene->removeAllChildren();
}

void bareGl(benchmark::State& state) {
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
    };
    // Two triangles that share the diagonal from (0, 0) to (1, 1). The same numbers serve as
    // texture coordinates.
    constexpr std::array<Vec2, 6> kTriangles{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};

    const support::GlWindow window;
    Swarm swarm;
    // 30,000 vertices, sized once: the attribute pointers below lead into this storage, so it must
    // not be reallocated.
    std::vector<Vertex> vertices(kSpriteCount * kTriangles.size());
    // Declared after the window, so the pool ends before the window does.
    const AutoreleasePool pool;
    make<Texture>(translucentDisc())->bind();
    make<Shader>(
        "precision mediump float; uniform sampler2D u_texture; varying vec2 v_texCoord;"
        "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }")
        ->use();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(2);
    // With no buffer object bound, these are plain memory addresses that glDrawArrays reads at
    // every call, so rewriting the vertices is enough to move the sprites.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].texCoord);
    for (auto _ : state) {
        swarm.move();
        for (Vertex* next = vertices.data(); const Vec2 corner : swarm.corners) {
            for (const Vec2 unit : kTriangles) {
                // Points then become clip coordinates: 0 maps to -1, half the width to 0 and the
                // full width to 1.
                const Vec2 point = corner + unit * kSide;
                *next++ = {{point.x * 2 / kScreen.width - 1, point.y * 2 / kScreen.height - 1}, unit};
            }
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        window.finish();
    }
}

void sdlRenderer(benchmark::State& state) {
    // The driver and the hints have to be set before the video subsystem, the renderer and the
    // texture are created, as SDL reads them then.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", true);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(static_cast<int>(kScreen.width), static_cast<int>(kScreen.height), 0, &window,
                                    &renderer) != 0) {
        return state.SkipWithError(SDL_GetError());
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, translucentDisc().pixels.data(), kSide * sizeof(Color));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Swarm swarm;
    for (auto _ : state) {
        swarm.move();
        SDL_RenderClear(renderer);
        for (const Vec2 corner : swarm.corners) {
            // SDL counts y from the top, so the same corners give a layout mirrored top to bottom,
            // with as many pixels to fill.
            const SDL_FRect target{corner.x, corner.y, kSide, kSide};
            SDL_RenderCopyF(renderer, texture, nullptr, &target);
        }
        // Batching holds the copies back, so they must be handed to GL before the wait, which
        // would otherwise miss them.
        SDL_RenderFlush(renderer);
        support::GlWindow::finish();
    }
    // Destroying the renderer frees its texture as well, and it has to go before its window.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Wall time, because waiting for the drawing to finish need not show up as CPU time.
BENCHMARK(engine)->Name("Sprites/engine")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(bareGl)->Name("Sprites/bare_gl")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(sdlRenderer)->Name("Sprites/sdl_renderer")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kx
