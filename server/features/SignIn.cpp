// The month's sign-in, and the guess at tomorrow's lucky number.
#include <chrono>

#include "server/Calendar.h"
#include "server/Economy.h"
#include "server/Feature.h"

namespace server {
namespace {

// One Day value for each day of the current month; index 0 is the 1st.
constexpr auto kDays = "sg";
constexpr auto kTotalsTaken = "ts";
constexpr auto kLuckyNumber = "ln";
constexpr auto kTodaysGuess = "fty";
constexpr auto kTomorrowsGuess = "ftw";
constexpr auto kLuckTaken = "ff";
enum Day { kUnsigned = 0, kSigned = 1, kToCome = 2 };
enum SignKind { kToday = 1, kMakeUp = 2 };
constexpr int kNoGuess = -1;

// tm_year counts from 1900 and tm_mon from 0, hence the two corrections. February 2024 arrives as
// 124 and 1 and gives 29.
int lengthOfMonth(const std::tm& date) {
    using namespace std::chrono;
    return static_cast<int>(unsigned{(year{date.tm_year + 1900} / (date.tm_mon + 1) / last).day()});
}

// Has to run once a day: a second run on the same day would find today's number in the books
// instead of yesterday's and drop the guess.
void beginDay(Role& role) {
    auto& books = role.books("signIn");
    const std::tm date = localTime(role.world().now());
    // Numbers the months across years, so the same month a year later still differs: December 2024
    // is 1499 and January 2025 is 1500. A new role's empty books read as 0 and get their arrays
    // this way too.
    const int month = date.tm_year * 12 + date.tm_mon;
    if (std::exchange(books["month"], month).asInt() != month) {
        role[kDays] = filledArray(lengthOfMonth(date), kToCome);
        role[kTotalsTaken] = filledArray(sizeOf(role.tables().config("totalSignRewards")[0]), 0);
    }
    // Opens today and also the days since the last visit, which is what leaves missed days for a
    // make-up. On the 5th, indexes 0 to 4 are gone through.
    for (int day = 0; day < date.tm_mday; ++day) {
        if (role[kDays][day].asInt() == kToCome) role[kDays][day] = kUnsigned;
    }

    const int today = dayNumber(role.world().now());
    const bool wasHereYesterday = std::exchange(books["day"], today).asInt() == today - 1;
    // Yesterday's guess has to move over before the next line clears it. It counts only if the
    // role's last day here was yesterday.
    role[kTodaysGuess] = wasHereYesterday ? role.number(kTomorrowsGuess) : kNoGuess;
    role[kTomorrowsGuess] = kNoGuess;
    role[kLuckTaken] = 0;
    // One number a day for everybody.
    auto& luck = role.world().shared("luckyNumber");
    // The first role to begin the day draws the number; later ones find the day already stored and
    // share it.
    if (std::exchange(luck["day"], today).asInt() != today) luck["number"] = role.world().random(0, 9);
    role[kLuckyNumber] = luck["number"];
}

void sign(Call& call) {
    auto& role = call.role;
    const int kind = call.numberIn("flag", kToday, kMakeUp);
    const int today = localTime(call.world.now()).tm_mday - 1;
    // A make-up goes to the earliest unsigned day; the client cannot choose. The search can also
    // return today, or -1 when nothing is open, and the next line refuses both.
    const int day = kind == kToday ? today : indexOf(role[kDays], kUnsigned);
    require(kind == kToday || (day >= 0 && day < today), Code::NotAllowed);
    require(std::exchange(role[kDays][day], kSigned).asInt() == kUnsigned, Code::AlreadyTaken);
    if (kind == kMakeUp) {
        const std::string stamp = call.tables.config("resign").asString();
        const bool hasStamp = holding(role, stamp) > 0;
        charge(role, hasStamp ? stamp : kDiamonds, hasStamp ? 1 : call.tables.config("resignMoney").asInt());
    }
    grant(role, kDiamonds, role.vip()["signIn"].asInt());
    call.data["flag"] = kind;
}

void takeTotal(Call& call) {
    const auto& totals = call.tables.config("totalSignRewards");
    // The table is two parallel lists, the days needed and the rewards, so the shorter one sets
    // the limit.
    const int index = call.numberIn("flag", 0, std::min(sizeOf(totals[0]), sizeOf(totals[1])) - 1);
    const auto& days = call.role[kDays];
    const auto signedDays =
        std::count_if(days.begin(), days.end(), [](const auto& day) { return day.asInt() == kSigned; });
    require(signedDays >= totals[0][index].asInt(), Code::NotAllowed);
    require(std::exchange(call.role[kTotalsTaken][index], 1).asInt() == 0, Code::AlreadyTaken);
    reward(call.role, {{totals[1][index].asString()}});
}

void guess(Call& call) {
    require(std::exchange(call.role[kTomorrowsGuess], call.numberIn("flag", 0, 9)).asInt() == kNoGuess,
            Code::AlreadyTaken);
}

void takeLuck(Call& call) {
    // Without a guess the left side is -1, which is outside the range that guesses and lucky
    // numbers come from.
    require(call.role.number(kTodaysGuess) == call.role.number(kLuckyNumber), Code::NotAllowed);
    require(std::exchange(call.role[kLuckTaken], 1).asInt() == 0, Code::AlreadyTaken);
    reward(call.role, {{call.tables.config("luckyNumReward").asString()}});
}

void join(Registry& registry) {
    registry.action("SignIn", sign);
    registry.action("TotalSign", takeTotal);
    registry.action("ForecastCount", guess);
    registry.action("ForecastReward", takeLuck);
    registry.onNewDay += beginDay;
}

const Feature kSignIn{"sign-in", join};

}  // namespace
}  // namespace server
