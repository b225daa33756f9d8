/*
 * Carries JSON over a socket, one message a line, the newline telling the reader that a message is
 * whole.
 */
#include "tests/driver/script/Link.h"

#include <sys/socket.h>
#include <unistd.h>

#include "tests/driver/script/Words.h"

namespace drive {

Link::~Link() {
    close(descriptor_);
}

void Link::send(const Json::Value& message) const {
    const std::string line = toLine(message) + '\n';
    ::send(descriptor_, line.data(), line.size(), MSG_NOSIGNAL);  // A loss shows at the next `receive`.
}

std::optional<Json::Value> Link::receive() const {
    std::string line;
    while (!line.ends_with('\n')) {
        std::array<char, 4096> bytes;
        const ssize_t count = read(descriptor_, bytes.data(), bytes.size());
        // A signal broke off the read; the connection still stands.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        // One read may bring only part of a message.
        line.append(bytes.data(), count);
    }
    return parseJson(line);
}

}  // namespace drive
