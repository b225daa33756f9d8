// Another player's city packet: its base64 and layout, then the city that adds, dresses and moves the figure.
#include <cstdio>
#include <cstdlib>

#include "core/net/CityPacket.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/support/CityRig.h"

using namespace kx;

namespace {

/// Long enough for a few steps of every command that a packet can hold.
constexpr int kTicksPerInput = 15;

support::CityRig* rig = nullptr;

/// Only these survive the trip through the writer.
bool inRange(const CityPacket& packet) {
    return packet.x >= 0 && packet.y >= 0 &&
           std::ranges::all_of(packet.commands, [](const CityPacketCommand& command) { return command.value >= 0; });
}

/// Writing what was read gives the same packet back.
void checkRoundTrip(const CityPacket& packet) {
    const std::optional<std::string> text = packet.encode();
    if (!text || CityPacket::decode(*text) == packet) return;
    std::fprintf(stderr, "The packet reads back otherwise: %s\n", text->c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rig = new support::CityRig;
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::textOf(data, size));
    if (const std::optional<CityPacket> packet = CityPacket::decode(text); packet && inRange(*packet)) {
        checkRoundTrip(*packet);
    }
    Json::Value records(Json::arrayValue);
    records.append(Json::objectValue)["m"] = text;
    rig->city().dataHandler(records);
    TextureCache::instance().waitForBackgroundLoads();
    rig->tick(kTicksPerInput);
    return 0;
}
