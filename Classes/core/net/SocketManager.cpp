/*
 * Keeps at most one socket per slot, writes framed messages to it and polls it on every frame of
 * the game. A message is an eight-byte header, holding the id and the body's length, followed by
 * the body; incoming bodies are base64 over JSON. `update` flushes each socket, `recvMsg` cuts out
 * the complete messages and `popMsg` sends them down the path that HTTP replies take. Observers
 * run inside that loop and may replace sockets, so a local shared pointer keeps the current one
 * alive.
 */
#include "core/net/SocketManager.h"

#include <algorithm>

#include "core/net/CGameSocket.h"
#include "core/net/GetChatTrigger.h"
#include "core/net/NetworkManager.h"
#include "core/net/ResponseData.h"
#include "core/player/PlayerManager.h"
#include "core/util/Base64.h"
#include "core/util/PackUtil.h"
#include "data/JsonUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "ui/kit/login/AgainLoginAlert.h"

namespace kx {
namespace {

/// The message id and the length of the body.
constexpr size_t kHeaderSize = 8;
constexpr int kConnectWaitSeconds = 30;
// Polling, counting and `removeAllSocket` go by this list, so a new slot must be added here too.
constexpr SocketSlot kSlots[] = {SocketSlot::Main, SocketSlot::Duel};

struct Push {
    int id;
    std::string_view notification;
};

// An id that is not listed posts nothing, though its sync is still applied.
constexpr Push kPushes[] = {
    {SocketMessage::kDuelCommand, "PvpCmdHandle"},  {SocketMessage::kDuelOpening, "ComeInBattle"},
    {SocketMessage::kRoomEnter, "RoomEnterPlayer"}, {SocketMessage::kRoomLeave, "RoomOutPlayer"},
    {SocketMessage::kNews, "HandleNews"},
};

size_t indexOf(SocketSlot slot) {
    return static_cast<size_t>(slot);
}

}  // namespace

SocketManager::SocketManager() {
    poll_.everyFrame([this](float) { update(); });
}

SocketManager::~SocketManager() = default;

SocketManager& SocketManager::sharedManager() {
    return singleton<SocketManager>();
}

void SocketManager::createSocket(SocketSlot slot) {
    createSocket(NetworkManager::getInstance().baseUrl(ServerGroup::Socket),
                 slot == SocketSlot::Main ? kMainPort : kDuelPort, slot);
}

void SocketManager::createSocket(const std::string& host, int port, SocketSlot slot) {
    removeSocket(slot);
    const auto socket = std::make_shared<CGameSocket>();
    // The old socket is already gone here, so a failed attempt leaves the slot empty; callers can
    // tell by `isConnected`.
    if (!socket->Create(host, port, kConnectWaitSeconds, true)) return;
    slots_[indexOf(slot)] = socket;
    // The duel socket stops here: it gets no destroy callback, chat trigger or hello.
    if (slot != SocketSlot::Main) return;

    socket->registerSocketDestroy([this, slot] { SocketDestroyCallBack(slot); });
    GetChatTrigger::getInstance().init();
    Json::Value hello;
    hello["pid"] = PlayerManager::sharedManager().pid();
    pushMsg(slot, SocketMessage::kHello, "pid", hello);
}

void SocketManager::removeSocket(SocketSlot slot) {
    // The slot is emptied before `Destroy` runs, so code called from there finds no socket in it.
    if (const auto socket = std::exchange(slots_[indexOf(slot)], nullptr)) socket->Destroy(false);
}

void SocketManager::removeAllSocket() {
    for (const SocketSlot slot : kSlots) removeSocket(slot);
}

const CGameSocket* SocketManager::getSocket(SocketSlot slot) const {
    return slots_[indexOf(slot)].get();
}

// A filled slot is not enough, since its socket may have closed.
bool SocketManager::isConnected(SocketSlot slot) const {
    const CGameSocket* socket = getSocket(slot);
    return socket && socket->isOpen();
}

int SocketManager::socketCount() const {
    return static_cast<int>(std::ranges::count_if(kSlots, [this](SocketSlot slot) { return getSocket(slot); }));
}

// The length counts the body's bytes without the header: id 5 with the body {"a":1} writes 5, 7
// and then the text. Returns false when the slot is empty.
bool SocketManager::pushMsg(SocketSlot slot, int id, std::string_view body) {
    const auto socket = slots_[indexOf(slot)];
    if (!socket) return false;
    PackUtil::Writer frame;
    frame.pushInt32(id);
    frame.pushInt32(static_cast<int32_t>(body.size()));
    frame.pushString(body);
    return socket->SendMsg(frame.bytes());
}

// Wraps the message with its key; for pid "42" the hello's body is
// {"key":"pid","message":{"pid":"42"}}.
bool SocketManager::pushMsg(SocketSlot slot, int id, const char* key, const Json::Value& message) {
    Json::Value body;
    body["key"] = key;
    body["message"] = message;
    return pushMsg(slot, id, JsonUtil::write(body));
}

void SocketManager::update() {
    for (const SocketSlot slot : kSlots) {
        if (const auto socket = slots_[indexOf(slot)]) socket->Flush();
        recvMsg(slot);
    }
}

void SocketManager::recvMsg(SocketSlot slot) {
    // The slot is looked at anew for each frame: an observer may have emptied or refilled it.
    while (const auto socket = slots_[indexOf(slot)]) {
        std::array<char, kHeaderSize> headerBytes{};
        // This read only peeks: the header stays in the buffer and is read again as part of the
        // whole frame below.
        if (!socket->ReceiveMsg(headerBytes, true)) return;
        PackUtil::Reader header({headerBytes.data(), headerBytes.size()});
        const int id = header.popInt28();
        const int length = header.popInt28();

        const size_t frameSize = kHeaderSize + static_cast<size_t>(length);
        // A frame larger than the ring could never be there in full, and the loop would wait for
        // it forever.
        if (frameSize > CGameSocket::kRingCapacity) {
            logLine("socket frame too long: %d", length);
            socket->Destroy(true);
            return;
        }
        std::string frame(frameSize, '\0');
        // A length of 100 needs 108 bytes. If only 60 have arrived, the header is still unread and
        // the next `update` starts over with it.
        if (!socket->ReceiveMsg(frame, false)) return;

        // The frame has been consumed by now, so an empty one is skipped and the loop goes on to
        // the next.
        if (length == 0) {
            logLine("negative length ?! %d", length);
        } else {
            popMsg(id, base64_decode(std::string_view(frame).substr(kHeaderSize)));
        }
    }
}

void SocketManager::popMsg(int id, std::string_view json) {
    const Json::Value body = JsonUtil::parseJson(json).value_or(Json::Value());
    // The sync comes first for every id, so observers of the push find the player state up to
    // date.
    NetworkManager::syncProcess(JsonUtil::member(body, "sync"));
    if (id == SocketMessage::kLoginAgain) {
        NetworkManager::endSession();
    } else if (const Push* push = std::ranges::find(kPushes, id, &Push::id); push != std::end(kPushes)) {
        // A push has no result code of its own, so it is posted as a success. Observers of
        // "RoomEnterPlayer" thus handle a push and a reply alike.
        NetworkManager::dataHandler(ResultCode::kSuccess, push->notification, JsonUtil::member(body, "data"));
    }
}

// Registered for the main slot only. Once the slot is empty, `pushMsg` returns false until
// `createSocket` fills it again.
void SocketManager::SocketDestroyCallBack(SocketSlot slot) {
    logLine("socket destroy");
    AgainLoginAlert::show();
    removeSocket(slot);
}

}  // namespace kx
