/*
 * Seals short secrets with keys kept in files, and checks which stores can open them again.
 * Several stores on one path stand for successive runs, and one on another path has a different
 * key.
 */
#include "desktop/KeyStore.h"

#include <gtest/gtest.h>

#include "core/startup/VersionRecord.h"
#include "tests/support/TemporaryFolder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

TEST(KeyStore, ASecretComesBackOnlyUnalteredAndWithItsOwnPrivateKey) {
    const support::TemporaryFolder folder;
    const std::string keyFile = folder.path() + "/key";
    const std::string sealed = KeyStore(keyFile).seal("hunter2").value();
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const KeyStore nextRun(keyFile);
    // Equal secrets seal differently each time, so sealed texts cannot be compared to tell whether
    // the secrets match.
    EXPECT_NE(nextRun.seal("hunter2"), sealed);
    EXPECT_EQ(nextRun.unseal(sealed), "hunter2");
    EXPECT_EQ(nextRun.unseal(nextRun.seal("").value()), "");

    std::string altered = sealed;
    // The last character changes whatever it was: 0 becomes 1, and anything else becomes 0.
    altered.back() = altered.back() == '0' ? '1' : '0';
    for (const std::string& bad : {altered, sealed.substr(0, 20), sealed + "0", std::string(100, 'z'), std::string()}) {
        EXPECT_EQ(nextRun.unseal(bad), std::nullopt) << bad;
    }
    const KeyStore stranger(folder.path() + "/other");
    // Sealing first gives this store a key, so that unsealing fails for a wrong key, not an absent
    // one.
    stranger.seal("makes its key");
    EXPECT_EQ(stranger.unseal(sealed), std::nullopt);
}

TEST(KeyStore, NothingIsSealedWithAKeyThatCannotBeKept) {
    EXPECT_EQ(KeyStore("/nonexistent/key").seal("hunter2"), std::nullopt);
}

TEST(KeyStore, TheKeysFileIsOneThatNoUpdateMayWrite) {
    // The data folder holds the hot update's files too: a key replaced or deleted there loses every sealed secret.
    EXPECT_FALSE(kx::isResourcePath(kKeyFileName));
}

}  // namespace
}  // namespace desktop
