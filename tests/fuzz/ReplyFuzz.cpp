// A server's reply to an action, as the HTTP pipeline takes it: its code, its sync applied to a role well into the
// game, and its data posted to whoever listens.
#include "core/net/NetworkManager.h"
#include "engine/base/Object.h"
#include "engine/io/HttpClient.h"
#include "tests/fuzz/Fuzzing.h"

using namespace kx;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    fuzz::loadSamplePack();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const AutoreleasePool frame;
    // Every input meets the same role.
    fuzz::logInRole();
    HttpResponse reply;
    reply.status = HttpResponse::kOk;
    reply.body = fuzz::textOf(data, size);
    reply.tag = "ShopBuy";
    NetworkManager::responseHandler(reply);
    return 0;
}
