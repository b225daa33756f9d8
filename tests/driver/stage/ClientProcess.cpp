/*
 * Runs the driver's own program again as a client process and trades JSON messages with it over a
 * socket pair. A set `link_` marks the process as not yet waited for.
 */
#include "tests/driver/stage/ClientProcess.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "tests/driver/script/Words.h"
#include "tests/driver/stage/SpawnSelf.h"

namespace drive {

ClientProcess::ClientProcess() {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) != 0) throw Fatal("cannot make a socket pair");
    link_ = std::make_unique<Link>(ends[0]);

    // The server's sockets must not live on in the client.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], Link::kClientDescriptor);
    // Comes after the dup2, because the actions run in order and this one would close `ends[1]`
    // first.
    posix_spawn_file_actions_addclosefrom_np(&files, Link::kClientDescriptor + 1);
    const int error = spawnSelf(id_, files, {"kelvoraxe-drive", kOption});
    posix_spawn_file_actions_destroy(&files);
    // While this copy stayed open, the client's death would not end the stream, and `order()`
    // would wait on.
    close(ends[1]);
    if (error != 0) throw Fatal(fmt::format("cannot start a client: {}", std::strerror(error)));
}

Json::Value ClientProcess::order(const Json::Value& message, const std::function<Json::Value()>& tick) {
    link_->send(message);
    while (const auto answer = link_->receive()) {
        if (answer->isMember("failure")) throw Fatal((*answer)["failure"].asString());
        if (answer->isMember("done")) return (*answer)["news"];
        // Any other message is a frame; an empty `tick` throws here.
        link_->send(tick());
    }
    throw Fatal("the client has gone: " + end());
}

void ClientProcess::kill() const {
    // The process stays a zombie until end() waits for it, so the id cannot meanwhile name another.
    ::kill(id_, SIGKILL);
}

std::string ClientProcess::end() {
    // Makes a second call harmless, such as the destructor's after `order()` has thrown.
    if (!isAlive()) return {};
    // Dropped before the wait, since a client still reading from it might otherwise never exit.
    link_.reset();
    int status = 0;
    waitpid(id_, &status, 0);
    if (WIFSIGNALED(status)) return strsignal(WTERMSIG(status));
    return WEXITSTATUS(status) == 0 ? "" : fmt::format("exit status {}", WEXITSTATUS(status));
}

}  // namespace drive
