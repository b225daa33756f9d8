#include "server/HttpFront.h"

#include <fmt/format.h>
#include <httplib.h>

#include "server/Sockets.h"
#include "server/Wire.h"

namespace server {
namespace {

constexpr std::size_t kLongestBody = 64 * 1024;
constexpr std::size_t kThreadCount = 4;
constexpr auto kUpdatePath = "/update/";
constexpr auto kUpdateFilesPath = "/update/Resources/";

}  // namespace

HttpFront::HttpFront(const Options& options, std::function<Response(const Request&)> serve)
    : http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    // An idle connection would hold a thread, and hold up stopping.
    http_->set_keep_alive_max_count(1);
    http_->set_payload_max_length(kLongestBody);
    http_->set_tcp_nodelay(true);
    // The library's default, SO_REUSEPORT, would let a second server share the port unnoticed.
    http_->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const auto& updates = options.updates.empty() ? options.pack : options.updates;
    for (const char* path : {kUpdateFilesPath, kUpdatePath}) http_->set_mount_point(path, updates);

    const auto updateUrl = fmt::format("http://{}:{}{}", options.address, kHttpPort, kUpdatePath);
    http_->Post(R"(/(\w+)/(\w+))", [=, intercept = options.interceptor](const auto& in, auto& out) {
        const auto request = decodeRequest(in.matches[1], in.matches[2], in.body);
        const auto answer = [&] {
            const bool isResourceList = request.group == "PubServer" && request.action == "GetResource";
            return isResourceList ? Response{.body = updateUrl} : serve(request);
        };
        const auto response = intercept ? intercept(request, answer) : answer();
        out.status = response.status;
        out.set_content(response.body, "text/plain; charset=utf-8");
    });

    if (!http_->bind_to_port(options.address, kHttpPort)) throw cannotListen(options.address, kHttpPort);
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // stop() does nothing to a server that is not running yet.
    while (!http_->is_running()) std::this_thread::yield();
}

HttpFront::~HttpFront() {
    http_->stop();
    listener_.join();
}

}  // namespace server
