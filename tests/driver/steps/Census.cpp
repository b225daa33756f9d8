// Counting what is alive, to see that going somewhere and back leaves nothing behind and the memory level.
#include <atomic>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/shell/Runtime.h"
#include "tests/driver/client/Client.h"
#include "tests/driver/client/Journal.h"
#include "tests/driver/client/Tree.h"
#include "tests/driver/script/Vocabulary.h"

namespace drive {
namespace {

constexpr double kMegabyte = 1 << 20;

/// The address sanitizer holds freed memory back for a while and keeps a shadow of its own: its figures are not the
/// game's.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsMeasured = false;
#elif defined(__has_feature)
constexpr bool kMemoryIsMeasured = !__has_feature(address_sanitizer);
#else
constexpr bool kMemoryIsMeasured = true;
#endif

int countedObjects = 0;
int countedTextures = 0;
std::int64_t countedBytes = 0;

double megabytes(std::int64_t bytes) {
    return static_cast<double>(bytes) / kMegabyte;
}

/// Words such as "5 %" or "256 MB": the number, then that word.
double amount(Words& words, std::string_view unit) {
    const double number = words.number();
    if (!words.accept(unit)) throw Fatal(fmt::format("the number is in {}", unit));
    return number;
}

/// Reads the resident memory every 5 ms of real time, so that a peak between two steps is seen too: uploading a large
/// sheet holds it twice for a few tens of milliseconds.
class PeakWatch {
public:
    PeakWatch() : peak_(residentBytes()), thread_([this](const std::stop_token& stop) { watch(stop); }) {}

    /// The highest reading since the last call, or since the watch began.
    std::int64_t takePeak() { return std::max(peak_.exchange(residentBytes()), residentBytes()); }

private:
    void watch(const std::stop_token& stop) noexcept {
        constexpr auto kInterval = std::chrono::milliseconds(5);
        while (!stop.stop_requested()) {
            std::int64_t now = 0;
            try {
                now = residentBytes();
            } catch (const std::exception&) {
                return;  // The steps that read it themselves say what is wrong.
            }
            std::int64_t peak = peak_.load();
            while (now > peak && !peak_.compare_exchange_weak(peak, now)) {
            }
            std::this_thread::sleep_for(kInterval);
        }
    }

    std::atomic<std::int64_t> peak_;
    std::jthread thread_;
};

PeakWatch& peakWatch() {
    static PeakWatch watch;
    return watch;
}

const Step kOpenWindow("open window", "", [](Words&) {
    openWindow();
    peakWatch();
});

const Step kDrawEveryFrame("draw every frame", "", [](Words&) {
    drawEveryFrame();
    peakWatch();
});

/// The client has no sound device otherwise. SDL's dummy device plays nowhere, but the effects are decoded and held
/// as a phone's device holds them.
const Step kHearSound("hear sound", "", [](Words&) {
    if (kx::Runtime::isStarted()) throw Fatal("say \"hear sound\" before the launch, before anything has played");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
});

const Step kTakeCensus("take census", "", [](Words&) {
    countedObjects = kx::Object::liveCount();
    countedTextures = kx::Texture::liveCount();
    countedBytes = residentBytes();
    journal().note("census", fmt::format("{} objects, {:.1f} MB resident; {}", countedObjects, megabytes(countedBytes),
                                         describeTextures()));
});

/// One row of the memory table: this screen now, and the highest point on the way to it.
const Step kMeasure("measure memory", "SCREEN", [](Words& words) {
    const std::string screen = words.text();
    if (residentBytesWithContext() == 0) fail("no GL context has been made; say \"open window\" before the launch");
    const std::int64_t now = residentBytes();
    const std::int64_t peak = peakWatch().takePeak();
    const std::int64_t context = residentBytesWithContext();
    const std::int64_t files = residentFileBytes() - residentFileBytesWithContext();
    // What a phone would hold of the pictures: those uploaded on its GPU, the rest in the game's memory.
    const auto uploaded = static_cast<std::int64_t>(kx::Texture::uploadedBytes());
    const auto held = static_cast<std::int64_t>(kx::Texture::heldBytes());
    const auto sound = static_cast<std::int64_t>(kx::Audio::heldBytes());
    const std::string row = fmt::format(
        "{}: {:.1f} MB beyond the GL driver's ({:.1f} MB of it mapped files), peak {:.1f} MB on the way; pictures "
        "{:.1f} MB on a phone, {:.1f} MB of them held by the game; sound {:.1f} MB; {:.1f} MB resident, peak {:.1f} "
        "MB; {}",
        screen, megabytes(now - context), megabytes(files), megabytes(peak - context), megabytes(uploaded + held),
        megabytes(held), megabytes(sound), megabytes(now), megabytes(peak), describeTextures());
    journal().note("memory", row);
    fmt::print(stderr, "memory of {}\n", row);
});

const Expectation kNothingLeft("nothing left behind", "", [](Words&) {
    const int objects = kx::Object::liveCount() - countedObjects;
    const int textures = kx::Texture::liveCount() - countedTextures;
    if (objects > 0 || textures > 0) fail("there are {} more objects and {} more textures", objects, textures);
});

const Expectation kCached("cached", "FILE", [](Words& words) {
    const std::string file = words.text();
    bool cached = false;
    kx::TextureCache::instance().forEach([&](const kx::Texture& texture, bool) { cached |= texture.file() == file; });
    if (!cached) fail("the texture cache does not hold {}", file);
});

const Expectation kGrowth("memory grown by under", "PERCENT %", [](Words& words) {
    const double limit = amount(words, "%");
    if (!kMemoryIsMeasured) return;
    const std::int64_t now = residentBytes();
    const double grown = 100.0 * static_cast<double>(now - countedBytes) / static_cast<double>(countedBytes);
    if (grown >= limit) {
        fail("it has grown by {:.2f} %, from {:.1f} MB to {:.1f} MB", grown, megabytes(countedBytes), megabytes(now));
    }
    journal().note("memory", fmt::format("{:.1f} MB resident, {:+.2f} % since the census", megabytes(now), grown));
});

const Expectation kOwnMemory("memory beyond the GL driver's under", "MEGABYTES MB", [](Words& words) {
    const double limit = amount(words, "MB");
    if (!kMemoryIsMeasured) return;
    if (residentBytesWithContext() == 0) fail("no GL context has been made; say \"open window\" before the launch");
    const double own = megabytes(residentBytes() - residentBytesWithContext());
    if (own >= limit) fail("the game holds {:.1f} MB beyond the GL driver's", own);
    journal().note("memory", fmt::format("{:.1f} MB beyond the {:.1f} MB that the GL context brought", own,
                                         megabytes(residentBytesWithContext())));
});

}  // namespace
}  // namespace drive
