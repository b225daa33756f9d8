// HTTP/1.1 as the front speaks it: one request a connection, its length given, the answer closing the connection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct HttpHead {
    std::string method;
    std::string target;  ///< As sent: percent-encoded, with any query.
    std::size_t contentLength = 0;
    bool expectsContinue = false;  ///< The client waits for "100 Continue" before it sends the body.
    std::size_t size = 0;          ///< Of the head, with the blank line that ends it.
};

enum class HeadProblem { Incomplete, Malformed, TooLong };

/// The head at the start of `bytes`, or why there is none yet.
struct ParsedHead {
    std::optional<HttpHead> head;
    HeadProblem problem = HeadProblem::Incomplete;
};
ParsedHead parseHead(std::string_view bytes);

/// A whole response, after which the connection closes.
std::string httpResponse(int status, std::string_view body, std::string_view contentType = "text/plain; charset=utf-8");
/// The head of one whose body of `bodyBytes` follows on its own.
std::string httpHead(int status, std::uint64_t bodyBytes, std::string_view contentType);

/// A path of the target below `prefix`, decoded; nothing when it is not below it or would climb out of it.
std::optional<std::string> pathBelow(std::string_view target, std::string_view prefix);

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

}  // namespace server
