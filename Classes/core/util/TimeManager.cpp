/*
 * Keeps an estimate of the server's clock and turns seconds into text. setServerTime stores only
 * the lead over the device's clock, and getServerTime adds it to the device's current time, so the
 * estimate runs on between updates. Both format methods work out their numbers and leave the text
 * to fillPattern.
 */
#include "core/util/TimeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

#include "core/util/MathUtil.h"
#include "data/TextManager.h"
#include "engine/base/Singleton.h"
#include "engine/base/WallClock.h"

namespace kx {
namespace {

/// A token stands for a number, padded with zeros to the token's own length, or for that entry of a text array.
struct Token {
    std::string_view letters;
    int value;
    const char* textArray = nullptr;
};

/// One pass, so that an inserted name is never searched for tokens. Of two tokens that fit, the earlier wins.
std::string fillPattern(std::string_view pattern, std::initializer_list<Token> tokens) {
    std::string text;
    while (!pattern.empty()) {
        // A longer token must be listed before its own prefix: with M ahead of MM, the pattern
        // "MM" would give "77" in July instead of "07".
        const auto* token =
            std::ranges::find_if(tokens, [&](const Token& t) { return pattern.starts_with(t.letters); });
        if (token == tokens.end()) {
            text += pattern.front();
            pattern.remove_prefix(1);
            continue;
        }
        // The token's length is a minimum width, so nothing is cut off: 7 gives "07" for MM, and
        // 12 gives "12" for M.
        text += token->textArray ? TextManager::getArrayStringByIndex(token->textArray, token->value)
                                 : fmt::format("{:0{}}", token->value, token->letters.size());
        pattern.remove_prefix(token->letters.size());
    }
    return text;
}

}  // namespace

TimeManager& TimeManager::getInstance() {
    return singleton<TimeManager>();
}

void TimeManager::setServerTime(int serverSeconds) {
    // A server time of 1000 against a device time of 940 stores 60; when the device reaches 950,
    // the estimate is 1010.
    serverLead_ = serverSeconds - static_cast<int64_t>(WallClock::seconds());
}

int TimeManager::getServerTime() const {
    return MathUtil::saturate(WallClock::seconds() + serverLead_);
}

std::string TimeManager::formatTime(int seconds, std::string_view pattern) {
    const int minutes = seconds / 60;
    const int hours = minutes / 60;
    // 93784 seconds are 1563 minutes or 26 hours, so "D HH:MM:SS" gives "1 02:03:04". A pattern
    // without D drops the whole days.
    return fillPattern(pattern, {{"SS", seconds % 60},
                                 {"S", seconds % 60},
                                 {"MM", minutes % 60},
                                 {"M", minutes % 60},
                                 {"HH", hours % 24},
                                 {"H", hours % 24},
                                 {"D", hours / 24}});
}

std::string TimeManager::formatDate(int epochSeconds, std::string_view pattern) {
    const std::tm date = WallClock::local(epochSeconds);
    const int year = date.tm_year + 1900;
    // N stands for minutes because M is the month here. tm_mon and tm_wday count from 0, for
    // January and Sunday, and index the text arrays unchanged; only the printed month adds 1.
    return fillPattern(pattern, {{"YYYY", year},
                                 {"YY", year % 100},
                                 {"MMMM", date.tm_mon, "month"},
                                 {"MM", date.tm_mon + 1},
                                 {"M", date.tm_mon + 1},
                                 {"WW", date.tm_wday, "week"},
                                 {"W", date.tm_wday, "shortWeek"},
                                 {"DD", date.tm_mday},
                                 {"D", date.tm_mday},
                                 {"HH", date.tm_hour},
                                 {"H", date.tm_hour},
                                 {"NN", date.tm_min},
                                 {"N", date.tm_min},
                                 {"SS", date.tm_sec},
                                 {"S", date.tm_sec}});
}

int serverTime() {
    return TimeManager::getInstance().getServerTime();
}

int secondsUntil(int serverSeconds) {
    // Widened to 64 bits first, since the difference of two ints may not fit in an int.
    return MathUtil::saturate(int64_t{serverSeconds} - serverTime());
}

}  // namespace kx
