// The HTTP listener: the server groups, the resource list and the files of the hot update.
#pragma once

#include <thread>

#include "server/Server.h"

namespace httplib {
class Server;
}

namespace server {

class HttpFront {
public:
    /// Listens until destroyed; `serve` is called on the listener's threads.
    HttpFront(const Options& options, std::function<Response(const Request&)> serve);
    ~HttpFront();

private:
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
};

}  // namespace server
