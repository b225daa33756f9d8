// The two sockets to the game server: frames what goes out and turns what comes in into notifications.
#pragma once

#include <json/forwards.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Scheduler.h"

namespace kx {

class CGameSocket;

enum class SocketSlot {
    Main,  ///< Pushes. Its loss opens the reconnect dialog.
    Duel,  ///< The commands of a real-time duel. When lost it stays in its slot, closed.
};

namespace SocketMessage {
constexpr int kHello = 0x4B454C56;
constexpr int kDuelCommand = 201;  ///< Arrives as "PvpCmdHandle".
constexpr int kDuelOpening = 203;  ///< Arrives as "ComeInBattle".
constexpr int kRoomEnter = 2002;   ///< "RoomEnterPlayer"
constexpr int kRoomLeave = 2003;   ///< "RoomOutPlayer"
constexpr int kNews = 2004;        ///< "HandleNews"
constexpr int kLoginAgain = 2007;
}  // namespace SocketMessage

class SocketManager {
public:
    static constexpr int kMainPort = 9123;
    static constexpr int kDuelPort = 9125;

    SocketManager();
    ~SocketManager();
    static SocketManager& sharedManager();

    /// Connects a slot to its port on the chosen server.
    void createSocket(SocketSlot slot);
    /// Replaces the slot's socket. Waits for the connection; a failure silently leaves the slot empty.
    /// The main slot then says hello and starts the chat poller.
    void createSocket(const std::string& host, int port, SocketSlot slot);
    void removeSocket(SocketSlot slot);
    void removeAllSocket();

    /// Null for an empty slot.
    const CGameSocket* getSocket(SocketSlot slot) const;
    bool isConnected(SocketSlot slot) const;
    int socketCount() const;

    /// Queues a frame for the next `update`. False when the slot is not connected or the frame is too long.
    bool pushMsg(SocketSlot slot, int id, std::string_view body);
    /// The same, with the body that every message has: {"key": key, "message": message}.
    bool pushMsg(SocketSlot slot, int id, const char* key, const Json::Value& message);

    /// Sends what is queued and dispatches every complete frame. Runs by itself once a frame.
    void update();
    /// Applies the sync of one decoded frame and posts its data.
    static void popMsg(int id, std::string_view json);

private:
    void recvMsg(SocketSlot slot);
    void SocketDestroyCallBack(SocketSlot slot);

    /// Shared, because a socket can be removed from inside one of its own calls.
    std::array<std::shared_ptr<CGameSocket>, 2> slots_;
    ScheduledCall poll_;
};

}  // namespace kx
