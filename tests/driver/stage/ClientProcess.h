// One running copy of the game. Its managers are process-wide, so each start and each player needs a process.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>

#include "tests/driver/script/Link.h"

namespace drive {

class ClientProcess {
public:
    /// The option with which the driver's program becomes a client.
    static constexpr const char* kOption = "--client-process";

    ClientProcess();
    ~ClientProcess() { end(); }

    /// Gives the order and waits until it is done, answering each frame of the client with the result of `tick`.
    /// Throws `Fatal` when the order fails or the process dies. Gives the client's news, if it had any.
    Json::Value order(const Json::Value& message, const std::function<Json::Value()>& tick = {});
    /// Closes the line and waits for the process. Says how it ended if that was badly; empty otherwise.
    std::string end();
    bool isAlive() const { return link_ != nullptr; }
    /// Ends the process at once, as a phone's system does. Safe from another thread while an order is waiting.
    void kill() const;

private:
    std::unique_ptr<Link> link_;
    pid_t id_ = 0;
};

}  // namespace drive
