/*
 * Plays the launches of a device against an HTTP server on the loopback address. check() makes a
 * manager, lets it unpack the package and ask for the server's version, and ticks the scheduler
 * until the answer comes; download() then fetches the update, and the delegate methods note its
 * outcome. The server's handlers run on other threads and read the fixture's fields, so a test
 * sets these before it starts the request that needs them. stored() turns the storage folder into
 * a map of paths to bytes, to be compared with the packaged or the served tree.
 */
#include "core/startup/UpgradeManager.h"

#include <curl/curl.h>
#include <httplib.h>
#include <minizip/zip.h>

#include <sodium.h>

#include <latch>

#include "BuildPaths.h"
#include "data/JsonUtil.h"
#include "engine/base/BackgroundWork.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "tests/support/TemporaryFolder.h"

namespace kx {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using Tree = std::map<std::string, std::string>;

/// As the packer writes it: BLAKE2b of 16 bytes, in hexadecimal.
std::string hashOf(std::string_view bytes) {
    std::array<unsigned char, crypto_generichash_BYTES_MIN> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    // Two digits for each byte and the closing zero that sodium_bin2hex writes: 33 characters for
    // 16 bytes.
    std::array<char, digest.size() * 2 + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

std::string versionFile(const std::string& version, const Tree& files) {
    Json::Value record;
    record["version"] = version;
    for (const auto& [path, bytes] : files) {
        // Hash and size stand in separate maps under the same path, so a test can falsify or
        // remove one and leave the other.
        record["data"][path] = hashOf(bytes);
        record["size"][path] = static_cast<int>(bytes.size());
    }
    return JsonUtil::write(record);
}

/// A device whose package is at version 1, and a server at version 2.
class UpgradeManagerTest : public ::testing::Test, public UpgradeManagerDelegateProtocol {
protected:
    UpgradeManagerTest() {
        Files::setWritablePath(storage_);
        Files::setSearchPaths({package_});
        Files::writeAtomically(package_ + "version", versionFile("1", packaged_));
        writeArchive(packaged_);

        server_.Get("/version", [this](const auto&, auto& out) {
            // Blocks the server's thread until the test counts the latch down.
            if (holdVersion_) holdVersion_->wait();
            if (!chunked_) return out.set_content(remoteVersion_, "text/plain");
            // Without a length, so that only counting can tell how long it is.
            out.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                sink.write(remoteVersion_.data(), remoteVersion_.size());
                sink.done();
                return true;
            });
        });
        server_.Get("/Resources/(.*)", [this](const httplib::Request& in, httplib::Response& out) {
            if (in.matches[1] == "b/big" && serveBig_) return serveBig_(out);
            // at() adds nothing for an unknown path, so a stray request cannot change the tree
            // that the storage is compared with.
            out.set_content(served_.at(in.matches[1]), "text/plain");
        });
        server_.Get("/trickle", [](const auto&, httplib::Response& out) {
            out.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                // About ten bytes a second without end; write() returns false once the client has
                // gone, which ends the provider.
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return sink.write(" ", 1);
            });
        });
        // One request for each connection, so that no idle one keeps a server thread busy when the
        // server stops.
        server_.set_keep_alive_max_count(1);
        // The port is bound before the thread starts, because the URL needs its number. The wait
        // below lets the destructor's stop() find a running server.
        url_ = fmt::format("http://127.0.0.1:{}/", server_.bind_to_any_port("127.0.0.1"));
        listener_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // Makes listen_after_bind return; without it the join in listener_'s destructor would wait
    // forever.
    ~UpgradeManagerTest() override { server_.stop(); }

    void writeArchive(const Tree& entries) const {
        // Creating replaces an archive that is already there, so a test can repackage by calling
        // this again.
        zipFile zip = zipOpen((package_ + "Resources.zip").c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, bytes] : entries) {
            // Method 0 stores the bytes uncompressed, so a test can find and alter a file's text
            // inside the archive.
            zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(zip, bytes.data(), bytes.size());
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
    }

    /// What a launch does, up to the version file's arrival; true when it would offer an update.
    bool check() {
        // When no check was started no answer will come, and found_ stays empty.
        if (!startCheck()) return false;
        EXPECT_TRUE(BackgroundWork::waitUntilNone(std::chrono::minutes(1)));
        // The answer is delivered by a tick of the scheduler, not by the worker, hence the frames
        // after the work is done. If none of the three brings it, value() throws and the test
        // fails.
        for (int frame = 0; frame < 3 && !found_; ++frame) Scheduler::instance().tick(0);
        return found_.value();
    }

    bool startCheck() {
        // Drains when this returns, so that manager_ is what holds the manager, and clearing it
        // lets the manager go.
        const AutoreleasePool pool;
        found_.reset();
        // A new manager over the same storage folder stands for a restart of the game: what the
        // last one left on disk is what this one finds.
        manager_ = UpgradeManager::create(url_ + "Resources/", url_ + "version", storage_);
        manager_->setDelegate(this);
        return manager_->checkVersion([this](bool found) { found_ = found; });
    }

    // Needs a check() before it each time, since finish() clears manager_ at the end of a
    // download.
    std::string download() {
        manager_->startDownload();
        EXPECT_TRUE(BackgroundWork::waitUntilNone(std::chrono::minutes(1)));
        // All ten frames are played even after an outcome, so a second one would still be seen.
        for (int frame = 0; frame < 10; ++frame) Scheduler::instance().tick(0);
        return std::exchange(outcome_, {});
    }

    /// Every file in the storage folder, bar the manager's own and what waits for a commit.
    Tree stored() const {
        Tree files;
        for (auto entry = fs::recursive_directory_iterator(storage_); entry != fs::recursive_directory_iterator();
             ++entry) {
            // Staged files wait under this folder. It is not entered, so they do not count as
            // stored.
            if (entry->path().filename() == "update.partial") entry.disable_recursion_pending();
            if (entry->is_regular_file()) files[fs::relative(*entry, storage_)] = *Files::read(entry->path().string());
        }
        // These are whole relative paths, so a file of the same name in a subfolder would stay in
        // the tree.
        for (const char* own : {"version", "Resources.zip", "settings.json"}) files.erase(own);
        return files;
    }

    // Like the start-up, these let go of the manager in the middle of its dispatch.
    void onSuccess() override { finish("success"); }
    void onError(UpgradeError error) override { finish(fmt::format("error {}", static_cast<int>(error))); }
    void onProgress(int percent) override { percents_.push_back(percent); }
    void finish(const std::string& outcome) {
        // Appended, not assigned: an outcome reported twice reads "successsuccess" and fails the
        // comparison.
        outcome_ += outcome;
        manager_ = nullptr;
    }

    const support::TemporaryFolder root_;
    const std::string package_ = root_.path() + "/package/";
    const std::string storage_ = root_.path() + "/storage/";
    const Tree packaged_{{"a", "old"}, {"b/big", "old"}, {"gone", "old"}, {"same", "old"}};
    // Against the packaged tree "a" and "b/big" change, "c/d/new" is added, "gone" is dropped and
    // "same" need not be fetched. That leaves 7 bytes, and 1, 4 and 7 of them make 14, 57 and 100
    // percent.
    Tree served_{{"a", "1"}, {"b/big", "333"}, {"c/d/new", "new"}, {"same", "old"}};
    // Computed once from served_, which must be declared above it. A test that changes served_
    // later has to build this anew.
    std::string remoteVersion_ = versionFile("2", served_);
    std::function<void(httplib::Response&)> serveBig_;
    std::latch* holdVersion_ = nullptr;
    bool chunked_ = false;

    // The fields that the handlers read are declared above the server and its thread, so they are
    // destroyed after the thread has been joined.
    httplib::Server server_;
    std::jthread listener_;
    std::string url_;
    Ref<UpgradeManager> manager_;
    std::optional<bool> found_;
    std::string outcome_;
    std::vector<int> percents_;
};

TEST_F(UpgradeManagerTest, UnpacksThenUpdatesOnce) {
    ASSERT_TRUE(check());
    EXPECT_EQ(stored(), packaged_);
    EXPECT_FALSE(UpgradeManager::needUncompress());

    EXPECT_EQ(download(), "success");
    // Of 7 bytes: 1 changed, 3 changed, 3 new.
    EXPECT_THAT(percents_, ElementsAre(0, 14, 57, 100));
    EXPECT_EQ(stored(), served_);
    // A relative path goes through the search paths, and must now lead to the updated file.
    EXPECT_EQ(Files::read("a"), "1");
    EXPECT_EQ(Settings::getText("kelvoraxe-current-verison"), "2");
    EXPECT_FALSE(check());
}

TEST_F(UpgradeManagerTest, OffersNothingWithoutANewerVersionFile) {
    // The first has other files but the package's own version, which is no reason for an update;
    // the second is JSON without a version.
    for (const std::string& text : {versionFile("1", served_), std::string(R"({"ret":404})")}) {
        remoteVersion_ = text;
        EXPECT_FALSE(check()) << text;
    }
    url_ += "nowhere/";
    EXPECT_FALSE(check());
}

TEST_F(UpgradeManagerTest, TheFramesGoOnWhileTheVersionFileComes) {
    std::latch held(1);
    holdVersion_ = &held;
    ASSERT_TRUE(startCheck());
    for (int frame = 0; frame < 10; ++frame) Scheduler::instance().tick(1.0f / 60);
    EXPECT_FALSE(found_);

    held.count_down();
    ASSERT_TRUE(BackgroundWork::waitUntilNone(std::chrono::minutes(1)));
    // The worker has finished, but found_ is not set until this frame.
    Scheduler::instance().tick(0);
    EXPECT_EQ(found_, true);
}

TEST_F(UpgradeManagerTest, AVersionFileTooLongIsNoVersionFile) {
    const std::string whole = versionFile("2", served_);
    // JSON may end in blanks.
    const auto ofLength = [&](int64_t bytes) { return whole + std::string(bytes - whole.size(), ' '); };
    // With a length in the header the file can be refused at once; chunked, it has to be counted
    // as it comes. In both cases the limit itself is allowed and one byte more is not.
    for (const bool measured : {true, false}) {
        chunked_ = !measured;
        remoteVersion_ = ofLength(UpgradeManager::kLongestVersionFile);
        EXPECT_TRUE(check()) << measured;
        remoteVersion_ = ofLength(UpgradeManager::kLongestVersionFile + 1);
        EXPECT_FALSE(check()) << measured;
    }
}

TEST_F(UpgradeManagerTest, ATransferThatNeverEndsIsCutOff) {
    // Half a minute played thirty times faster: the trickle is far below the pace.
    Downloader::setPace(TransferPace{}.faster(30));
    // Built between the two calls, so that it takes the quick pace while the usual one is back
    // before any other test.
    Downloader downloader;
    Downloader::setPace({});
    // The receiver accepts every piece and the server never ends, so the end has to come from the
    // downloader's own bound.
    const auto result = downloader.fetch(url_ + "trickle", [](std::string_view) { return true; });
    EXPECT_EQ(result.transferCode, CURLE_OPERATION_TIMEDOUT);
}

TEST_F(UpgradeManagerTest, AFailedTransferKeepsTheOldFileAndIsOfferedAgain) {
    const auto errorPage = [](httplib::Response& out) {
        out.status = 404;
        out.set_content("Not found", "text/plain");
    };
    const auto cutOff = [](httplib::Response& out) {
        // Promises 3 bytes, sends 1 and gives up, so the connection closes in the middle of the
        // body.
        out.set_content_provider(3, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("3", 1);
            return false;
        });
    };
    // The plus turns each lambda into a plain function pointer. Without it the two have different
    // types and the list would not compile.
    for (const auto fault : {+errorPage, +cutOff}) {
        serveBig_ = fault;
        ASSERT_TRUE(check());
        EXPECT_EQ(download(), "error 1");
        // "a" came whole before "b/big" failed, but it waits for the rest: the device keeps one version.
        EXPECT_EQ(stored(), packaged_);
        // The version file in the storage folder comes with a commit; until then the package's
        // version counts, and the update is offered again.
        EXPECT_FALSE(fs::exists(storage_ + "version"));
    }

    serveBig_ = nullptr;
    // What killed runs of older builds left beside a file of the version, and in place of a new one; a file of the
    // same kind of name that is no download's is someone else's.
    Files::writeAtomically(storage_ + "b/big.partial", "what a killed run leaves");
    fs::create_directories(storage_ + "c/d/new.partial/x");
    Files::writeAtomically(storage_ + "e/mine.partial", "not the update's");
    ASSERT_TRUE(check());
    EXPECT_EQ(download(), "success");
    Tree expected = served_;
    expected["e/mine.partial"] = "not the update's";
    EXPECT_EQ(stored(), expected);
    EXPECT_FALSE(fs::exists(storage_ + "c/d/new.partial"));
}

TEST_F(UpgradeManagerTest, EachFileMustHaveTheHashThatTheVersionGivesIt) {
    struct Case {
        std::string hash;
        std::string sent;
        bool taken;
    };
    // The first three have a wrong byte, a byte too few and a byte too many. The case that is
    // taken must stay last: after it the new files and a version file are in place, which the
    // checks of a refused case rule out.
    const std::vector<Case> cases{
        {hashOf("333"), "334", false},
        {hashOf("333"), "33", false},
        {hashOf("333"), "3333", false},
        // The same bytes under the hash of another: a hostile version makes no record of it.
        {hashOf("other"), "333", false},
        {"", "333", false},
        {"16f8c3ab45d09e21", "333", false},
        {hashOf("333"), "333", true},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& sent = cases[index];
        Json::Value record = JsonUtil::parseJson(versionFile(std::to_string(index + 2), served_)).value();
        record["data"]["b/big"] = sent.hash;
        // Without a declared size, the hash alone has to tell the wrong bytes.
        record["size"].removeMember("b/big");
        remoteVersion_ = JsonUtil::write(record);
        serveBig_ = [&sent](httplib::Response& out) { out.set_content(sent.sent, "text/plain"); };
        ASSERT_TRUE(check()) << index;
        EXPECT_EQ(download(), sent.taken ? "success" : "error 1") << index;
        EXPECT_EQ(stored().at("b/big"), sent.taken ? sent.sent : "old") << index;
        // "a" arrives intact in each case, yet it may not change unless "b/big" is accepted too.
        EXPECT_EQ(stored().at("a"), sent.taken ? "1" : "old") << index;
        EXPECT_EQ(fs::exists(storage_ + "version"), sent.taken) << index;
    }
}

/// Whatever made a file differ from what the record says of it, the next update brings it again.
TEST_F(UpgradeManagerTest, AFileThatDiffersFromItsRecordIsMendedByTheNextUpdate) {
    ASSERT_TRUE(check());
    ASSERT_EQ(download(), "success");
    // Versions 2 and 3 give these two paths the same hashes, so comparing the records would bring
    // "a" alone. The files themselves have to be looked at.
    Files::writeAtomically(storage_ + "same", "torn");
    fs::remove(storage_ + "c/d/new");

    served_["a"] = "2";
    remoteVersion_ = versionFile("3", served_);
    ASSERT_TRUE(check());
    EXPECT_EQ(download(), "success");
    EXPECT_EQ(stored(), served_);
}

/// As an older build kept it: a record of hashes of another kind, which match nothing. Only what differs comes again.
TEST_F(UpgradeManagerTest, ARecordOfOtherHashesIsCheckedAgainstTheFiles) {
    ASSERT_TRUE(check());
    ASSERT_EQ(download(), "success");
    Json::Value record = JsonUtil::parseJson(versionFile("older", served_)).value();
    for (const std::string& path : JsonUtil::memberNames(record["data"])) record["data"][path] = "16f8c3ab45d09e21";
    Files::writeAtomically(storage_ + "version", JsonUtil::write(record));

    served_["a"] = "2";
    remoteVersion_ = versionFile("3", served_);
    // Any request for "b/big" now fails the update, so success shows that the file on disk was
    // hashed and found good.
    serveBig_ = [](httplib::Response& out) { out.status = 404; };
    ASSERT_TRUE(check());
    EXPECT_EQ(download(), "success");
    EXPECT_EQ(stored(), served_);
}

TEST_F(UpgradeManagerTest, QuittingInTheMiddleOfAFileStopsTheWorker) {
    std::latch asked(1);
    std::latch quit(1);
    serveBig_ = [&](httplib::Response&) {
        asked.count_down();
        quit.wait();
    };
    ASSERT_TRUE(check());
    manager_->startDownload();
    // Once the server has been asked for "b/big", the transfer is surely under way.
    asked.wait();
    // The handler is still blocked here and is released on the next line, so letting go of the
    // manager must not wait for the server's answer, or the test would hang.
    manager_ = nullptr;
    quit.count_down();
    // The handler uses the two latches of this function, so the server's threads must have ended
    // before it returns.
    server_.stop();
    listener_.join();

    EXPECT_EQ(stored().at("b/big"), "old");
    EXPECT_EQ(stored().at("a"), "old");
    EXPECT_FALSE(fs::exists(storage_ + "version"));
}

TEST_F(UpgradeManagerTest, AFileOrAnEmptyFolderInTheWayOfAnUpdateGivesWay) {
    ASSERT_TRUE(check());
    // As another version or another server may leave them.
    fs::remove(storage_ + "a");
    // "a" is now a folder with nothing but an empty folder in it, and "c" a file where "c/d/new"
    // needs a folder. Both appear after the check, so the download has to deal with them.
    fs::create_directories(storage_ + "a/old");
    Files::writeAtomically(storage_ + "c", "old");
    EXPECT_EQ(download(), "success");
    EXPECT_EQ(stored(), served_);
}

/// Such as the unpacked archive's folder of sounds, named as a file by a hostile version.
TEST_F(UpgradeManagerTest, AFolderThatHoldsFilesIsNeverWipedForAFile) {
    ASSERT_TRUE(check());
    fs::remove(storage_ + "a");
    Files::writeAtomically(storage_ + "a/sound.ogg", "kept");
    // Error 0 stands for a storage folder that cannot take the update, where a failed or refused
    // transfer gives error 1.
    EXPECT_EQ(download(), "error 0");
    EXPECT_EQ(stored().at("a/sound.ogg"), "kept");
    // The obstacle at "a" must be noticed before any other file is replaced.
    EXPECT_EQ(stored().at("b/big"), "old");
    EXPECT_FALSE(fs::exists(storage_ + "version"));
}

TEST_F(UpgradeManagerTest, AFileIsBoundByItsDeclaredSize) {
    struct Case {
        std::optional<int64_t> declared;
        std::string sent;
        bool measured;
        bool taken;
    };
    // A declared 0 is a real bound, not a missing one, so a single byte is too many. The last case
    // is refused for its declaration, although the 3 bytes sent would fit.
    const std::vector<Case> cases{
        {3, "333", true, true},
        {3, "3333", true, false},
        {3, "3333", false, false},
        {0, "3", false, false},
        {std::nullopt, "3333", false, true},
        {UpgradeManager::kLargestResource + 1, "333", true, false},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& sent = cases[index];
        Json::Value record = JsonUtil::parseJson(versionFile(std::to_string(index + 2), served_)).value();
        // The hash fits whatever is sent, so a refusal can only come from the size.
        record["data"]["b/big"] = hashOf(sent.sent);
        record["size"].removeMember("b/big");
        if (sent.declared) record["size"]["b/big"] = Json::Int64{*sent.declared};
        remoteVersion_ = JsonUtil::write(record);
        serveBig_ = [&sent](httplib::Response& out) {
            if (sent.measured) return out.set_content(sent.sent, "text/plain");
            out.set_chunked_content_provider("text/plain", [&sent](size_t, httplib::DataSink& sink) {
                sink.write(sent.sent.data(), sent.sent.size());
                sink.done();
                return true;
            });
        };
        ASSERT_TRUE(check()) << index;
        // Cases that are taken move this on, from "old" to "333" and later to "3333". The bytes
        // sent must differ from it each time, or nothing would be fetched.
        const std::string before = stored().at("b/big");
        EXPECT_EQ(download(), sent.taken ? "success" : "error 1") << index;
        EXPECT_EQ(stored().at("b/big"), sent.taken ? sent.sent : before) << index;
    }

    // Undeclared, it may not be longer than any resource may be: its length alone ends it.
    Json::Value record = JsonUtil::parseJson(versionFile("undeclared", served_)).value();
    // Matches no file, so that "b/big" must be fetched.
    record["data"]["b/big"] = "changed again";
    record["size"].removeMember("b/big");
    remoteVersion_ = JsonUtil::write(record);
    serveBig_ = [](httplib::Response& out) {
        // The length goes out in the header and the body byte by byte, so the transfer need not
        // run to its end to be refused.
        out.set_content_provider(UpgradeManager::kLargestResource + 1, "text/plain",
                                 [](size_t, size_t, httplib::DataSink& sink) { return sink.write("3", 1); });
    };
    ASSERT_TRUE(check());
    EXPECT_EQ(download(), "error 1");
    EXPECT_EQ(stored().at("b/big"), "3333");
}

TEST_F(UpgradeManagerTest, FilesThatTheVersionFileDoesNotSizeShareOneLargestResource) {
    // Each well within the largest resource; two of them are not.
    const std::string bytes(UpgradeManager::kLargestResource * 3 / 5, 'x');
    const auto offer = [&](const std::string& version, const std::vector<std::string>& added) {
        // Built before the added paths join served_, so they get a hash but no size. In the second
        // offer "u/1" is already served and has its size, which leaves "u/2" and "u/3" to share
        // the bound.
        Json::Value record = JsonUtil::parseJson(versionFile(version, served_)).value();
        for (const std::string& path : added) {
            served_[path] = bytes;
            record["data"][path] = hashOf(bytes);
        }
        remoteVersion_ = JsonUtil::write(record);
    };
    offer("2", {"u/1"});
    ASSERT_TRUE(check());
    EXPECT_EQ(download(), "success");
    EXPECT_EQ(stored().at("u/1"), bytes);

    offer("3", {"u/1", "u/2", "u/3"});
    ASSERT_TRUE(check());
    EXPECT_EQ(download(), "error 1");
    EXPECT_FALSE(stored().contains("u/3"));
}

/// The bounds are near what the pack holds, and must stay above it: a resource beyond them could never be updated.
TEST(UpgradeBounds, HoldThePacksLargestFileAndItsVersionFile) {
    const std::string text = Files::read(KELVORAXE_PACK_DIR "/version").value();
    EXPECT_LE(static_cast<int64_t>(text.size()), UpgradeManager::kLongestVersionFile);
    std::string mistake;
    const VersionRecord pack = VersionRecord::parse(text, mistake).value();
    for (const std::string& path : JsonUtil::memberNames(pack.hashes())) {
        // value() throws for a path without a size, so the pack must declare one for every file it
        // hashes.
        EXPECT_LE(pack.declaredSize(path).value(), UpgradeManager::kLargestResource) << path;
    }
}

TEST_F(UpgradeManagerTest, WhatCannotBeWrittenIsNoSuccess) {
    for (const char* blocked : {"version", "update.commit"}) {
        ASSERT_TRUE(check());
        // Made after the check, so that the clearing at start cannot remove it. The folder is not
        // empty, so it may not give way to a file either.
        fs::create_directories(storage_ + blocked + "/in-the-way");
        EXPECT_EQ(download(), "error 0") << blocked;
        // A commit that moved the files first and then failed at the version or the record would
        // leave "1" here.
        EXPECT_EQ(stored().at("a"), "old") << blocked;
        fs::remove_all(storage_ + blocked);
    }
}

/// As older builds left them: every later write of the settings, or of that file, would fail.
TEST_F(UpgradeManagerTest, FoldersInThePlaceOfTemporaryFilesAreRemovedAtStart) {
    ASSERT_TRUE(check());
    for (const char* folder : {"settings.json.tmp/x", "version.tmp/x", "b/big.partial/x"}) {
        fs::create_directories(storage_ + folder);
    }
    // A second start over the same storage folder, which now has to clear the three folders away.
    ASSERT_TRUE(check());
    for (const char* folder : {"settings.json.tmp", "version.tmp", "b/big.partial"}) {
        EXPECT_FALSE(fs::exists(storage_ + folder)) << folder;
    }
    Settings::setText("username", "saved");
    Settings::flush();
    // Read from the disk, as the settings in memory would hold the name even if the write had
    // failed.
    EXPECT_THAT(Files::read(storage_ + "settings.json").value_or(""), ::testing::HasSubstr("saved"));
    EXPECT_EQ(download(), "success");
}

TEST_F(UpgradeManagerTest, ADamagedArchiveIsRetriedUntilAnUpdateStandsInForIt) {
    std::string archive = *Files::read("Resources.zip");
    // The replacement is as long as the text it replaces, so the archive's offsets still hold and
    // it opens, but the entry no longer fits its checksum.
    archive.replace(archive.find("old"), 3, "bad");
    Files::writeAtomically(package_ + "Resources.zip", archive);
    // The package's own version, which is not offered otherwise. It is offered here because the
    // unpacking failed.
    remoteVersion_ = versionFile("1", served_);

    ASSERT_TRUE(check());
    EXPECT_EQ(stored(), Tree());
    EXPECT_FALSE(fs::exists(storage_ + "Resources.zip"));
    EXPECT_TRUE(UpgradeManager::needUncompress());

    EXPECT_EQ(download(), "success");
    // The archive is still damaged, but the update brought every file, so nothing is left to
    // unpack or to offer.
    EXPECT_FALSE(check());
}

TEST_F(UpgradeManagerTest, AnUpdateCannotReplaceTheGamesOwnFiles) {
    ASSERT_TRUE(check());
    Settings::setText("username", "kept");
    Settings::flush();
    Tree hostile = served_;
    // The names the game keeps for itself, one of them in a dotted spelling that leads to the same
    // file, and one with the ending of an unfinished download.
    for (const char* own : {"settings.json", "version", "Resources.zip", "./settings.json", "a.partial"}) {
        hostile[own] = R"({"username":"lost"})";
    }
    remoteVersion_ = versionFile("2", hostile);
    // The server would deliver these files with fitting hashes, so it is their paths that keep
    // them out.
    served_ = hostile;

    ASSERT_TRUE(check());
    // Such paths are passed over, and the rest of the update still goes through.
    EXPECT_EQ(download(), "success");
    EXPECT_EQ(stored(), (Tree{{"a", "1"}, {"b/big", "333"}, {"c/d/new", "new"}, {"same", "old"}}));
    const auto settings = JsonUtil::parseJson(Files::read(storage_ + "settings.json").value_or(""));
    EXPECT_EQ(JsonUtil::getStringValue(settings.value_or(Json::Value()), "username"), "kept");
    std::string mistake;
    EXPECT_EQ(VersionRecord::parse(*Files::read(storage_ + "version"), mistake).value().version(), "2");
}

TEST_F(UpgradeManagerTest, ANewPackageTakesBackTheOldResourcesAndKeepsTheSettings) {
    ASSERT_TRUE(check());
    ASSERT_EQ(download(), "success");
    Settings::setText("username", "kept");
    Settings::flush();

    const Tree repackaged{{"a", "1"}, {"b/big", "new"}, {"extra", "x"}, {"same", "old"}};
    writeArchive(repackaged);
    // Any other version than the one unpacked before counts as a new package, even while the
    // storage folder is at version 2.
    Files::writeAtomically(package_ + "version", versionFile("1b", repackaged));
    ASSERT_TRUE(check());
    // "c/d/new" came with the update and is not in this package, so it must go.
    EXPECT_EQ(stored(), repackaged);
    EXPECT_EQ(Settings::getText("username"), "kept");

    EXPECT_EQ(download(), "success");
    // "extra" goes again, as version 2 does not name it.
    EXPECT_EQ(stored(), served_);
    EXPECT_FALSE(check());
}

TEST_F(UpgradeManagerTest, AnArchiveWritesOnlyResourcePaths) {
    // The map sorts most of the refused names before "kept", so a refused entry must be skipped
    // without ending the unpacking.
    writeArchive({{"../escaped", "x"},
                  {"/rooted", "x"},
                  {"folder/", ""},
                  {"kept", "x"},
                  {"sealing.key", "x"},
                  {"./dotted", "x"},
                  {"a//doubled", "x"},
                  {"version.tmp/x", "x"},
                  {"b.partial", "x"},
                  {"forged\nline", "x"}});
    check();
    EXPECT_EQ(stored(), (Tree{{"kept", "x"}}));
    EXPECT_TRUE(fs::is_directory(storage_ + "folder"));
    // The storage folder lies directly in the root folder, so this is where "../escaped" would
    // land.
    EXPECT_FALSE(fs::exists(root_.path() + "/escaped"));
}

}  // namespace
}  // namespace kx
