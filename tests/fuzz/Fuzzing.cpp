/*
 * Brings the game into the state that a fuzz target starts from, using the same loaders and reply
 * handlers as the game itself. Targets that need a player load the sample pack once and then call
 * logInRole, which may run again before each input to replace what the last one left behind.
 */
#include "tests/fuzz/Fuzzing.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BuildPaths.h"
#include "core/app/LoadRes.h"
#include "core/net/NetworkManager.h"
#include "core/net/ResponseData.h"
#include "core/player/PlayerManager.h"
#include "data/JsonUtil.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"

namespace kx::fuzz {
namespace {

/// A role reply of the sample server: a role well into the game, with mail, bag, cards and quests.
std::string readSampleRole() {
    const std::optional<std::string> text = Files::read(KELVORAXE_FUZZ_DIR "/corpus/role/veteran.json");
    if (!text) {
        std::fprintf(stderr, "The sample role is missing.\n");
        std::abort();
    }
    return *text;
}

}  // namespace

void silenceLog() {
    setLogSink([](std::string_view) {});
}

void mountSamplePack() {
    Files::setSearchPaths({KELVORAXE_PACK_DIR "/"});
}

void loadSamplePack() {
    mountSamplePack();
    for (const LoadRes::Loader& load : LoadRes::loadDesc()) load();
}

std::string_view sampleRole() {
    // Read from disk on the first call only; the returned view stays valid because the string
    // lives until exit.
    static const std::string role = readSampleRole();
    return role;
}

void logInRole() {
    // The account reply goes first, then the role reply takes the same path as one from HTTP.
    NetworkManager::dataHandler(ResultCode::kSuccess, "LoginUser", JsonUtil::parseJson(R"({"pid": "fuzz"})").value());
    HttpResponse reply;
    reply.status = HttpResponse::kOk;
    reply.body = sampleRole();
    reply.tag = "LoginChoose";
    NetworkManager::responseHandler(reply);
}

}  // namespace kx::fuzz
