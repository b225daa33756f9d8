/*
 * Logs in through a shell that collects its answers, and checks the token that each account
 * receives. Every login uses a new shell on the same data folder, as separate launches would, so
 * an equal token must have come from what was stored.
 */
#include "desktop/DesktopShell.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>

#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "tests/support/TemporaryFolder.h"

namespace desktop {
namespace {

/// Keeps the answers instead of giving them to a game.
class AnsweringShell : public DesktopShell {
public:
    using DesktopShell::DesktopShell;
    std::vector<std::string> answers;

protected:
    void answer(Receiver, std::string json) override { answers.push_back(std::move(json)); }
};

TEST(DesktopShell, LogsInWithATokenOfItsOwnForEachAccountThatStaysSealed) {
    const support::TemporaryFolder data;
    kx::Files::setWritablePath(data.path());
    kx::Settings::reload();
    const auto tokenOf = [&](const std::string& account) {
        AnsweringShell shell(account, data.path());
        EXPECT_TRUE(shell.login());
        Json::Value answer;
        // The answer is read straight after login(), which must therefore have given it before
        // returning.
        EXPECT_TRUE(Json::Reader().parse(shell.answers.at(0), answer));
        EXPECT_EQ(answer["code"], "0");
        EXPECT_EQ(answer["account"], account);
        return answer["token"].asString();
    };
    const auto token = tokenOf("player");
    EXPECT_GE(token.size(), 32U);
    EXPECT_EQ(tokenOf("player"), token) << "the next launch";
    EXPECT_NE(tokenOf("veteran"), token);

    std::ifstream settings(data.path() + "/settings.json");
    const std::string stored{std::istreambuf_iterator<char>(settings), {}};
    // Finding the account's name proves that the settings were written; without it, an empty file
    // would pass the next check.
    EXPECT_NE(stored.find("player"), std::string::npos);
    EXPECT_EQ(stored.find(token), std::string::npos);
    kx::Settings::reload();
}

}  // namespace
}  // namespace desktop
