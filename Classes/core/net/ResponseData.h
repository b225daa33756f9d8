// What a reply, a socket push or a local event hands to the observers of its notification.
#pragma once

#include <json/value.h>

#include <string>
#include <string_view>

#include "engine/base/Object.h"

namespace kx {

/// The result codes that the pipeline itself knows. Any other belongs to one action and its screen.
namespace ResultCode {
constexpr int kSuccess = 2000;
constexpr int kNotEnoughDiamonds = 1012;
constexpr int kLoginExpired = 1089;
/// Ours, never sent by a server: the reply is not JSON or its "ret" is no integer.
constexpr int kUnreadableReply = 0;
}  // namespace ResultCode

struct ResponseData : Object {
    /// A server's result code or, when the transfer failed, the HTTP status.
    int ret = 0;
    /// The notification it is posted under.
    std::string name;
    /// Null when the reply has none. It comes from outside: read it through `JsonUtil`.
    Json::Value data;

    static ResponseData* create(int ret = 0, std::string_view name = {}, Json::Value data = {});

    bool ok() const { return ret == ResultCode::kSuccess; }
};

}  // namespace kx
