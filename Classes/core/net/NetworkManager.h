// The HTTP pipeline: sends a request to a server group, applies the reply's sync and posts the reply.
#pragma once

#include <json/forwards.h>

#include <array>
#include <string>
#include <string_view>

namespace kx {

struct HttpResponse;

enum class ServerGroup {
    Main,
    Public,
    Chat,
    Fight,
    /// Takes no requests: its "base URL" is the dotted address that the sockets connect to.
    Socket,
};

class NetworkManager {
public:
    static constexpr size_t kGroupCount = 5;
    /// What stands between a group's base URL and the action.
    static constexpr std::array<std::string_view, kGroupCount> urlSuffix{"/MainServer/", "/PubServer/", "/ChatServer/",
                                                                         "/FightServer/", ""};

    static NetworkManager& getInstance();

    /// Host and port, with or without a scheme. Empty until the configuration or the chosen server gives it.
    const std::string& baseUrl(ServerGroup group) const { return baseUrls_[static_cast<size_t>(group)]; }
    void setBaseUrl(ServerGroup group, std::string url) { baseUrls_[static_cast<size_t>(group)] = std::move(url); }

    /// POSTs one request; its reply will be posted as `name`. False when the group has no base URL: nothing is sent
    /// and nothing will be posted. Screens go through `KAAction`.
    bool act(std::string_view action, std::string_view bodyText, std::string_view name, ServerGroup group) const;

    /// The response's tag is the notification to post.
    static void responseHandler(const HttpResponse& response);
    /// Posts a `ResponseData` as `name`, after the toast of an error code that no screen explains itself.
    static void dataHandler(int ret, std::string_view name, const Json::Value& data);
    /// Applies a reply's "sync" object to the player state and posts what changed. Does nothing without a role.
    static void syncProcess(const Json::Value& sync);
    /// The login is over: opens the reconnect dialog and drops the sockets.
    static void endSession();

private:
    std::array<std::string, kGroupCount> baseUrls_;
};

/// Whether `dataHandler` shows a toast for this result code.
bool showsErrorToast(int ret);

}  // namespace kx
