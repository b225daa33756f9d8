/*
 * Turns the bytes of a request into a head, builds the text of answers and checks which file a
 * target names. The front calls parseHead on all it has received so far, again after more arrives,
 * until there is a head or a problem to refuse; nothing is remembered between calls. The head's
 * size and contentLength then tell it where the body starts and ends. Answers go the other way,
 * with httpResponse adding a body to what httpHead writes, while a file is announced by httpHead
 * alone.
 */
#include "server/HttpMessage.h"

#include "server/Wire.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

namespace server {
namespace {

constexpr std::size_t kLongestHead = 8 * 1024;
constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::string_view kLineEnd = "\r\n";

// The cast to unsigned char matters: std::tolower is undefined for a negative char, which a byte
// above 0x7F may be.
std::string lowered(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank text must leave here, since the subtraction below needs a last character that is not
    // blank.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

const char* reasonOf(int status) {
    static const std::map<int, const char*> kReasons{{200, "OK"},
                                                     {400, "Bad Request"},
                                                     {404, "Not Found"},
                                                     {411, "Length Required"},
                                                     {413, "Payload Too Large"},
                                                     {431, "Request Header Fields Too Large"},
                                                     {500, "Internal Server Error"},
                                                     {503, "Service Unavailable"}};
    const auto found = kReasons.find(status);
    // A status without an entry still gets a phrase, so the status line keeps its three parts.
    return found == kReasons.end() ? "Status" : found->second;
}

}  // namespace

ParsedHead parseHead(std::string_view bytes) {
    const auto end = bytes.find(kEndOfHead);
    if (end == std::string_view::npos) {
        // Without this limit a client that never sends the blank line would stay Incomplete while
        // its bytes pile up.
        return {.problem = bytes.size() > kLongestHead ? HeadProblem::TooLong : HeadProblem::Incomplete};
    }
    if (end > kLongestHead) return {.problem = HeadProblem::TooLong};

    // Counts the blank line too, so the body starts exactly at this offset: a blank line found at
    // 40 gives 44.
    HttpHead head{.size = end + kEndOfHead.size()};
    bool hasLength = false;
    const auto lines = bytes.substr(0, end);
    const auto firstEnd = lines.find(kLineEnd);
    const auto requestLine = lines.substr(0, firstEnd);
    const auto methodEnd = requestLine.find(' ');
    // In "GET /a HTTP/1.1" the spaces are at 3 and 6, which makes the target the two characters
    // from 4. With no space at all, methodEnd + 1 wraps to 0 and this search fails as well.
    const auto targetEnd = requestLine.find(' ', methodEnd + 1);
    if (methodEnd == std::string_view::npos || targetEnd == std::string_view::npos ||
        !requestLine.substr(targetEnd + 1).starts_with("HTTP/1.")) {
        return {.problem = HeadProblem::Malformed};
    }
    head.method = requestLine.substr(0, methodEnd);
    head.target = requestLine.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    if (!head.target.starts_with('/')) return {.problem = HeadProblem::Malformed};

    for (auto rest = firstEnd == std::string_view::npos ? std::string_view() : lines.substr(firstEnd + 2);
         !rest.empty();) {
        // The last header has no line end left, because the cut at the blank line took it; the
        // size of the rest stands in for it.
        const auto lineEnd = std::min(rest.find(kLineEnd), rest.size());
        const auto line = rest.substr(0, lineEnd);
        rest = rest.substr(std::min(rest.size(), lineEnd + 2));
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) return {.problem = HeadProblem::Malformed};
        const auto name = lowered(trimmed(line.substr(0, colon)));
        const auto value = trimmed(line.substr(colon + 1));
        if (name == "content-length") {
            std::size_t length = 0;
            // An empty value, a sign or an overflow sets ec, and "12a" stops with ptr before the
            // end, so just a plain decimal number passes.
            const auto parsed = std::from_chars(value.data(), value.data() + value.size(), length);
            // Two lengths that differ would let a proxy in front and this server see different requests.
            if (parsed.ec != std::errc() || parsed.ptr != value.data() + value.size() ||
                (hasLength && length != head.contentLength)) {
                return {.problem = HeadProblem::Malformed};
            }
            head.contentLength = length;
            hasLength = true;
        } else if (name == "transfer-encoding") {
            return {.problem = HeadProblem::Malformed};  // Every client of ours gives the length.
        } else if (name == "expect") {
            head.expectsContinue = lowered(value) == "100-continue";
        }
    }
    return {.head = std::move(head)};
}

std::string httpHead(int status, std::uint64_t bodyBytes, std::string_view contentType) {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", status,
                       reasonOf(status), contentType, bodyBytes);
}

std::string httpResponse(int status, std::string_view body, std::string_view contentType) {
    return httpHead(status, body.size(), contentType) + std::string(body);
}

std::optional<std::string> pathBelow(std::string_view target, std::string_view prefix) {
    // The query goes before decoding, so an encoded question mark (%3F) stays part of the path.
    target = target.substr(0, target.find('?'));
    if (!target.starts_with(prefix)) return std::nullopt;
    const auto path = percentDecode(target.substr(prefix.size()));
    // A zero byte would end the name early once it is handed to the system as a C string, so the
    // file opened would not be the path checked.
    if (!path || path->empty() || path->find('\0') != std::string::npos) return std::nullopt;
    // Runs on the decoded path, so "%2e%2e" is caught like "..". The <= gives a trailing slash its
    // empty last segment: "a/" has size 2, start reaches 2, and the path is refused. A leading
    // slash is refused likewise; it would make the path absolute and replace the folder it is
    // joined to.
    for (std::size_t start = 0; start <= path->size();) {
        const auto end = std::min(path->find('/', start), path->size());
        const auto segment = std::string_view(*path).substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
        start = end + 1;
    }
    return path;
}

}  // namespace server
