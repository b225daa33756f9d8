// A logged-in player over a few small tables, and a record of the notifications posted.
#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/net/NetworkManager.h"
#include "core/net/ResponseData.h"
#include "core/player/PlayerManager.h"
#include "data/JsonUtil.h"
#include "tests/client/support/TestData.h"
#include "tests/support/LogCapture.h"

namespace kx {

/// Records posts as "name", "name:integer", "name:text" or "name:code data".
class Heard {
public:
    Heard(std::initializer_list<const char*> names);
    /// What was heard since the last call.
    std::vector<std::string> take() { return std::exchange(posts_, {}); }
    size_t count() const { return posts_.size(); }

private:
    Observers observers_;
    std::vector<std::string> posts_;
};

/// Levels begin at 0, 100 and 250 experience, on every curve; level 20 at 9000. The tables are in the source file.
class PlayerFixture : public testing::Test {
protected:
    /// 2024-03-05 11:00:00 UTC, a Tuesday; the fixture sets that time zone and stops the clock there.
    static constexpr int kNow = 1709636400;

    PlayerFixture();

    static Json::Value json(std::string_view text) { return JsonUtil::parseJson(text).value(); }
    static void logInAccount(std::string_view pid = "12");
    static void logIn(std::string_view player = "{}");
    static void sync(std::string_view text) { NetworkManager::syncProcess(json(text)); }
    bool logged(std::string_view part) const;

    support::LogCapture log;

private:
    test::TestFiles files_;
};

}  // namespace kx
