/*
 * Checks how two version records are compared into a queue of file operations, and which paths and
 * sizes a record may bring in. Most cases feed JSON text through the local parse helper. The queue
 * tests compare the whole result of createQueue, so the order counts as much as the content. The
 * path rules are tested twice, through the queue and directly through isResourcePath.
 */
#include "core/startup/VersionRecord.h"

#include <set>

#include "core/startup/UpdateOffer.h"
#include "data/JsonUtil.h"

namespace kx {
namespace {

using Kind = FileOper::Kind;
using ::testing::ElementsAre;

std::optional<VersionRecord> parse(std::string_view text) {
    // The reason for a refusal is dropped, so the tests see only whether a record came out.
    std::string mistake;
    return VersionRecord::parse(text, mistake);
}

TEST(VersionRecord, NeedsAVersionTextAndADataObject) {
    for (const char* text : {"<html>", "[]", R"({"ret":404})", R"({"version":"2"})", R"({"version":2,"data":{}})",
                             R"({"version":"2","data":[]})"}) {
        EXPECT_FALSE(parse(text)) << text;
    }
    EXPECT_TRUE(parse(R"({"version":"2","data":{}})"));
}

TEST(VersionRecord, QueuesDownloadsThenDeletionsAndCountsWhatTheyDeclare) {
    // "../theirs" is missing from the remote record just as "bygone" is, but it is no resource
    // path and so must not be deleted.
    const auto local = parse(
        R"({"version":"1","data":{"same":"a","changed":"a","bygone":"a","../theirs":"a","stale":"a","fine":"a"}})");
    // Of the odd names only "a..b" and "desc/c" get through: two dots inside a name do not climb
    // out of the folder.
    const auto remote = parse(R"({"version":"2","size":{"same":1,"changed":20,"added":300,"stale":4},
        "data":{"same":"a","changed":"b","added":"a","a..b":"a","stale":"a","fine":"a","a\nb":"a","\u007f":"a",
                "":"a","/etc/x":"a","../x":"a","a/../../x":"a","a/..":"a","..\u0000x":"a",
                "settings.json":"a","Settings.JSON":"a","./version":"a","version/x":"a","Resources.zip":"a",
                "pics/a.png.partial":"a","desc/b.json.TMP":"a","pics/":"a","desc":"a","desc/c":"a"}})");

    // Additions and updates share one list sorted by path, and deletions follow. A path without a
    // declared size carries none.
    EXPECT_THAT(createQueue(*local, *remote),
                ElementsAre(FileOper{Kind::Add, "a..b"}, FileOper{Kind::Add, "added", 300},
                            FileOper{Kind::Update, "changed", 20}, FileOper{Kind::Add, "desc/c"},
                            FileOper{Kind::Delete, "bygone"}));

    // What the device holds overrules the records: a stale file comes again, one that is already there does not.
    const std::set<std::string> held{"same", "fine", "changed", "added"};
    const auto holds = [&](const std::string& path, const std::string& hash, bool recorded) {
        // Recorded means that the local record already has the path with the remote hash, which
        // rules out "changed" and "added".
        EXPECT_EQ(recorded, path == "same" || path == "stale" || path == "fine") << path;
        EXPECT_EQ(hash, JsonUtil::asString(JsonUtil::member(remote->hashes(), path))) << path;
        return held.contains(path);
    };
    EXPECT_THAT(createQueue(*local, *remote, holds),
                ElementsAre(FileOper{Kind::Add, "a..b"}, FileOper{Kind::Add, "desc/c"},
                            FileOper{Kind::Update, "stale", 4}, FileOper{Kind::Delete, "bygone"}));
}

TEST(VersionRecord, NoPartOfAResourcePathIsTheGamesOwnOrBeingWritten) {
    // Each as a folder, too, would stand where the game writes that file.
    for (const char* path : {"settings.json.tmp/x", "version.tmp/x", "Resources.zip.tmp", "desc/text_cn.xml.partial/x",
                             "desc/a.png.Partial", "sealing.key", "Sealing.Key/x", "desc/settings.json",
                             "pics/version/a", "a//b", "./b.partial", "a/./b", "pics/", "update.commit",
                             "desc/a\nrefuse path settings.json", "a\tb", "a\rb", "\x7f"}) {
        EXPECT_FALSE(isResourcePath(path)) << path;
    }
    // Near misses pass, because a whole part or a whole ending has to match.
    for (const char* path : {"desc/text_cn.xml", "versions/a", "a.tmpl", "partial/a", "pics/settings.json5", "a..b"}) {
        EXPECT_TRUE(isResourcePath(path)) << path;
    }
}

TEST(VersionRecord, DeclaresOnlySizesThatAFileCanHave) {
    const auto record = parse(R"({"version":"2","data":{},
        "size":{"small":10,"huge":3221225472,"empty":0,"negative":-1,"text":"10","half":1.5}})");
    EXPECT_EQ(record->declaredSize("small"), 10);
    // Three times 2^30 does not fit a signed 32-bit number.
    EXPECT_EQ(record->declaredSize("huge"), int64_t{3} << 30);
    EXPECT_EQ(record->declaredSize("empty"), 0);
    for (const char* path : {"negative", "text", "half", "absent"}) EXPECT_EQ(record->declaredSize(path), std::nullopt);
}

TEST(VersionRecord, ALogShowsAPathWithControlCharactersQuoted) {
    EXPECT_EQ(printablePath("desc/a.json"), "desc/a.json");
    EXPECT_EQ(printablePath("a\nrefuse path b"), R"("a\nrefuse path b")");
}

TEST(UpdateOffer, TurnsToMegabytesAtExactlyOne) {
    EXPECT_EQ(describeDownloadSize(0), "0.00KB");
    // The unit is chosen by the byte count before rounding: 1048575 / 1024 is 1023.999, printed as
    // 1024.00.
    EXPECT_EQ(describeDownloadSize(1048575), "1024.00KB");
    EXPECT_EQ(describeDownloadSize(1048576), "1.00MB");
}

}  // namespace
}  // namespace kx
