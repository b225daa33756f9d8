/*
 * Reads typed arguments from a request's JSON and refuses the request with Code::BadRequest at the
 * first that does not fit.
 */
#include "server/Call.h"

#include <algorithm>

namespace server {

int AccountCall::number(const char* name) const {
    // An absent key reads as null, which is no int either.
    require(message[name].isInt(), Code::BadRequest);
    return message[name].asInt();
}

int AccountCall::number(const char* name, int whenAbsent) const {
    // Only a missing key gets the default; a null or a text is still refused.
    return message.isMember(name) ? number(name) : whenAbsent;
}

int AccountCall::numberIn(const char* name, int low, int high) const {
    const int value = number(name);
    require(low <= value && value <= high, Code::BadRequest);
    return value;
}

std::string AccountCall::text(const char* name) const {
    require(message[name].isString(), Code::BadRequest);
    return message[name].asString();
}

std::vector<int> AccountCall::distinctNumbers(const char* name) const {
    require(message[name].isArray(), Code::BadRequest);
    std::vector<int> numbers;
    for (const auto& element : message[name]) {
        // [3, 5, 3] is refused at its last element.
        require(element.isInt() && std::ranges::count(numbers, element.asInt()) == 0, Code::BadRequest);
        numbers.push_back(element.asInt());
    }
    return numbers;
}

}  // namespace server
