#include "core/startup/VersionRecord.h"

#include "core/startup/UpdateOffer.h"

namespace kx {
namespace {

using Kind = FileOper::Kind;
using ::testing::ElementsAre;

std::optional<VersionRecord> parse(std::string_view text) {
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

TEST(VersionRecord, QueuesDownloadsThenDeletionsAndCountsOnlyChangedFiles) {
    const auto local = parse(R"({"version":"1","data":{"same":"a","changed":"a","bygone":"a","../theirs":"a"}})");
    const auto remote = parse(R"({"version":"2","size":{"same":1,"changed":20,"added":300},
        "data":{"same":"a","changed":"b","added":"a","a..b":"a",
                "":"a","/etc/x":"a","../x":"a","a/../../x":"a","a/..":"a","..\u0000x":"a",
                "settings.json":"a","Settings.JSON":"a","./version":"a","version/x":"a","Resources.zip":"a",
                "pics/a.png.partial":"a","desc/b.json.TMP":"a","pics/":"a"}})");

    EXPECT_THAT(createQueue(*local, *remote),
                ElementsAre(FileOper{Kind::Add, "a..b"}, FileOper{Kind::Add, "added"},
                            FileOper{Kind::Update, "changed", 20}, FileOper{Kind::Delete, "bygone"}));
}

TEST(UpdateOffer, TurnsToMegabytesAtExactlyOne) {
    EXPECT_EQ(describeDownloadSize(0), "0.00KB");
    EXPECT_EQ(describeDownloadSize(1048575), "1024.00KB");
    EXPECT_EQ(describeDownloadSize(1048576), "1.00MB");
}

}  // namespace
}  // namespace kx
