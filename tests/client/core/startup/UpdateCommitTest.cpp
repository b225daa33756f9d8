/*
 * Commits a staged update over real files in a temporary folder, then reads back what stands
 * there. The constructor lays down the old files and stages the new ones; the tests call commit,
 * or finishOrDiscard as the next start would.
 */
#include "core/startup/UpdateCommit.h"

#include "engine/io/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace kx {
namespace {

namespace fs = std::filesystem;

/// An update of "a" and "b/c" over "a" and "gone", with the staged files in their place.
class UpdateCommitTest : public ::testing::Test {
protected:
    UpdateCommitTest() {
        for (const char* path : {"a", "gone"}) Files::writeAtomically(storage_ + path, "old");
        Files::writeAtomically(storage_ + "version", "1");
        for (const char* path : {"a", "b/c"}) Files::writeAtomically(commit_.stagedPath(path), "new");
    }

    std::string at(const std::string& path) const { return Files::read(storage_ + path).value_or("(none)"); }

    const support::TemporaryFolder root_;
    // Paths are joined by plain concatenation, so the slash has to be here. commit_ is built from
    // this field and must stay below it.
    const std::string storage_ = root_.path() + "/";
    const UpdateCommit commit_{storage_, storage_ + "version", storage_ + "update.commit"};
    const std::vector<std::string> files_{"a", "b/c"};
    const std::vector<std::string> deletions_{"gone"};
};

TEST_F(UpdateCommitTest, WhatWaitsWithoutARecordIsThrownAway) {
    EXPECT_EQ(commit_.finishOrDiscard(), std::nullopt);
    EXPECT_EQ(at("a"), "old");
    EXPECT_EQ(at("gone"), "old");
    EXPECT_EQ(at("version"), "1");
    EXPECT_FALSE(fs::exists(commit_.stagedPath("a")));
}

TEST_F(UpdateCommitTest, ACommitCutOffInTheMiddleIsFinishedAtTheNextStart) {
    // The second file cannot take its place: the first one has, and the record says what is left to do.
    Files::writeAtomically(storage_ + "b/c/someone's", "x");
    EXPECT_FALSE(commit_.commit(files_, deletions_, "2"));
    EXPECT_EQ(at("a"), "new");
    EXPECT_EQ(at("version"), "1");
    // The obstacle is still there, so this try fails too, but it must keep the record and the
    // staged "b/c" for the next one.
    EXPECT_EQ(commit_.finishOrDiscard(), std::nullopt);
    EXPECT_EQ(at("version"), "1");

    fs::remove_all(storage_ + "b/c");
    // "a" took its place in the first try, so finishing must accept a file whose staged copy has
    // already moved.
    EXPECT_EQ(commit_.finishOrDiscard(), "2");
    EXPECT_EQ(at("a"), "new");
    EXPECT_EQ(at("b/c"), "new");
    EXPECT_EQ(at("gone"), "(none)");
    EXPECT_EQ(at("version"), "2");
    EXPECT_FALSE(fs::exists(storage_ + "update.commit"));
    EXPECT_EQ(commit_.finishOrDiscard(), std::nullopt);
}

TEST_F(UpdateCommitTest, AFolderInAFilesPlaceMayOnlyHoldWhatTheUpdateDeletes) {
    fs::remove(storage_ + "a");
    Files::writeAtomically(storage_ + "a/x", "old");
    EXPECT_FALSE(commit_.isClear(files_, deletions_));
    // The folder "a" gives way once all it holds, "a/x", is among the deletions.
    EXPECT_TRUE(commit_.isClear(files_, {"a/x"}));
    EXPECT_TRUE(commit_.commit(files_, {"a/x"}, "2"));
    EXPECT_EQ(at("a"), "new");
}

}  // namespace
}  // namespace kx
