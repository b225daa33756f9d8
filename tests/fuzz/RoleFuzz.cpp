// The role reply, which fills the whole player state: the role, its bag, cards, quests, mail and clocks.
#include "core/net/CityPacket.h"
#include "core/net/NetworkManager.h"
#include "core/player/PlayerManager.h"
#include "core/player/RoleProfile.h"
#include "engine/base/Object.h"
#include "engine/io/HttpClient.h"
#include "tests/fuzz/Fuzzing.h"

using namespace kx;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    fuzz::loadSamplePack();
    fuzz::logInRole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const AutoreleasePool frame;
    HttpResponse reply;
    reply.status = HttpResponse::kOk;
    reply.body = fuzz::textOf(data, size);
    reply.tag = "LoginChoose";
    NetworkManager::responseHandler(reply);
    // The city sends what the role reply said of the role to everybody else.
    (void)CityPacket::ofRole(currentRole(), PlayerManager::sharedManager().pid()).encode();
    return 0;
}
