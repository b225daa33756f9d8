/*
 * Builds whole packs from small content written by each test and checks the files that come out.
 * Most tests write texts, tables or manifests for features `a` and `b`, call `build`, and read the
 * pack through `readFile`, `json` or a parser that is not the packer's own. Others build twice, to
 * see what is remade, deleted or repeated byte for byte, or expect the build to stop and look at
 * the message from `mistake`. The test of families needs no folder and calls the expansion
 * directly.
 */
#include <minizip/unzip.h>
#include <tinyxml2.h>

#include "PackFixture.h"
#include "packer/core/Manifest.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Pack = PackFixture;

TEST(Manifest, FamiliesStepTogetherAndCross) {
    const auto expand = [](const char* text) { return expandFamilies(text, {}); };
    // Braces in one line step together, and empty ones repeat the current member. A range keeps
    // its leading zeros: 008, 009, 010.
    EXPECT_THAT(expand("n{008..010,+} {}"), ElementsAre("n008 008", "n009 009", "n010 010", "n+ +"));
    // Square brackets cross with the braces, so two by two members give four lines. A bar
    // separates members where one of them contains a comma: `{x,1|y}` holds "x,1" and "y".
    EXPECT_THAT(expand("[1,2]{a,b} {x,1|y} []"), ElementsAre("1a x,1 1", "1b y 1", "2a x,1 2", "2b y 2"));
    // Neither a `${name}` placeholder nor a bracket with a single word is a family, so the text
    // passes unchanged.
    EXPECT_THAT(expand("${name} [VIP]"), ElementsAre("${name} [VIP]"));
}

TEST_F(Pack, MergesTextsOfAllFeatures) {
    // The file holds a backslash and an n, which the build turns into a line break. `shop` has a
    // text of its own and also a child, `shop.buy`.
    write("a/a.texts", "shop = Shop\nshop.buy = <Buy> & go\\n${n}\n[guide]\ng = 1 2 | Hi | there\ng = 0 3 | Bye\n");
    // The quotes keep a value that is only a space. `{No}` has one member, so it stays in the
    // text, braces included.
    write("b/b.texts", "shop.gap = \" \"\nshop.n{1..2} = {one,two} {No}\n");
    build();

    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.LoadFile((pack_ / "desc/text_cn.xml").c_str()), tinyxml2::XML_SUCCESS);
    // Keys that come before any section header land under `static`.
    const auto* shop = document.RootElement()->FirstChildElement("static")->FirstChildElement("shop");
    EXPECT_STREQ(shop->GetText(), "Shop");
    EXPECT_STREQ(shop->FirstChildElement("buy")->GetText(), "<Buy> & go\n${n}");
    EXPECT_STREQ(shop->FirstChildElement("gap")->GetText(), " ");
    EXPECT_STREQ(shop->FirstChildElement("n2")->GetText(), "two {No}");
    const auto* talk = document.RootElement()->FirstChildElement("guide")->FirstChildElement("g");
    // Only the first bar separates the numbers from the text; later ones belong to it.
    EXPECT_STREQ(talk->FirstChildElement()->GetText(), "Hi | there");
    EXPECT_EQ(talk->LastChildElement()->IntAttribute("pos"), 3);
}

TEST_F(Pack, JoinsTablesOfAllFeatures) {
    write("a/tables/item.json", R"({"data": [{"id": 1}] /* a comment */})");
    // Rows follow the order of `columns`; null takes the default, and an object after the last
    // column adds members to its row only. So [3, 7, {"x": 1}] becomes id 3, n 7, x 1.
    write("b/tables/item.json",
          R"({"columns": ["id", "n"], "defaults": {"n": 0.1}, "data": [[2, null], [3, 7, {"x": 1}]]})");
    write("a/tables/levels.json", R"([{"id": 1}])");
    write("b/tables/levels.json", R"([{"id": 2}])");
    build();
    // The exact text also checks that comments are dropped, that 0.1 is not written as a longer
    // decimal, and that feature a comes before b.
    EXPECT_EQ(readFile(pack_ / "desc/item.json"), R"({"data":[{"id":1},{"id":2,"n":0.1},{"id":3,"n":7,"x":1}]})"
                                                  "\n");
    EXPECT_EQ(json("desc/levels.json").size(), 2u);
}

TEST_F(Pack, KeepsTheServersTablesOutOfThePack) {
    write("a/tables/serverGiftCodes.json", R"([{"code": "SECRET"}])");
    write("b/tables/serverGiftCodes.json", R"([{"code": "OTHER"}])");
    write("a/tables/item.json", R"([{"id": 1}])");
    const auto server = root_ / "server-tables";
    buildPack(content_, pack_, {}, server);
    EXPECT_EQ(JsonFile(server / "serverGiftCodes.json").root().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(pack_ / "desc/item.json"));
    // Searches each file of the pack and not just `desc`, so a copy under another name would be
    // found as well.
    for (const auto& file : std::filesystem::recursive_directory_iterator(pack_)) {
        if (!file.is_regular_file()) continue;
        EXPECT_THAT(readFile(file.path()), testing::Not(testing::HasSubstr("SECRET"))) << file.path();
    }
    // The trailing slash must not lead to a folder inside the pack; the result stays its sibling.
    EXPECT_EQ(serverTablesBeside(pack_ / ""), server);
}

TEST_F(Pack, AMistakeNamesItsFileAndLine) {
    const struct {
        const char *file, *text, *reason;
    } cases[] = {
        {"a.texts", "a.b = 1\na.b = 2", "already given"},
        {"a.texts", "\nitem.12 = x", "XML name"},
        {"layouts/L.json", "{\n\"a\": }", "value"},
        {"tables/t.json", "{\"columns\": [\"a\"], \"data\": [\n[1, 2]]}", "cells"},
        {"tables/configuration.json", "{\"data\": [{\"key\": \"k\", \"value\": 1},\n{\"key\": \"k\", \"value\": 2}]}",
         "already set"},
        {"a.manifest", "\nx 10 fill", "folder or a sheet"},
        {"a.manifest", "folder p\nx 10 buton", "no style buton"},
        {"a.manifest", "folder p\nx icon swrod", "takes no swrod"},
        {"a.manifest", "folder p\nx fill color=mauve", "not a colour"},
        {"a.manifest", "folder p\nx{1,2} caption \"{a,b,c}\"", "3 members"},
        {"a.manifest", "sheet s\nx{1,1} fill", "already made"},
        {"a.manifest", "folder ..\nx fill", "inside the pack"},
        {"a.manifest", "folder p\nx 0x10 fill", "0x10"},
        {"a.manifest", "\nparticle p lief=1", "unknown option lief"},
        {"a.manifest", "sound s\n  bell H4", "not a note"},
        {"a.manifest", "music m\n  bell A4 A4\n  bass A2 A2 A2", "do not divide"},
        {"a.svg", "<svg>\n<g a=></svg>", "bad XML"},
    };
    // Each text has its mistake on the second line, which is why one pattern with `:2:` serves
    // them all. The folder is deleted after each case, or its mistake would also stop the next
    // build.
    for (const auto& [file, text, reason] : cases) {
        write(fs::path("a") / file, text);
        EXPECT_THAT(mistake(), testing::AllOf(HasSubstr(fmt::format("a/{}:2: error", file)), HasSubstr(reason)));
        fs::remove_all(content_ / "a");
    }
}

TEST_F(Pack, RemakesOnlyWhatChangedAndDeletesTheRest) {
    const auto glyphFile = [](int radius) {
        return fmt::format(R"(<kit><glyph name="pea" color="green"><circle r="{}"/></glyph></kit>)", radius);
    };
    write("a/a.kit.svg", glyphFile(9));
    // The picture depends on the glyph only through this file: the manifest names `own.svg`, which
    // in turn names `pea`. The change of radius must be noticed across both steps.
    write("a/own.svg", R"(<svg width="64" height="64"><draw style="icon" glyph="pea"/></svg>)");
    write("a/a.manifest", "folder p\nuses own.svg\nother 8 fill\nfolder gone\nx 8 fill");
    build();
    const Json::Value before = json("version");
    // Nothing changed, so the second build writes no file, not even the version record.
    EXPECT_EQ(build(), 0u);

    write("a/a.kit.svg", glyphFile(20));
    EXPECT_EQ(build(), 2u);  // The picture and the version record.
    EXPECT_NE(json("version")["data"]["p/uses.png"], before["data"]["p/uses.png"]);
    EXPECT_NE(json("version")["version"], before["version"]);

    // A picture missing from the pack must be made again although its manifest line is the same,
    // and the record must give its true size.
    fs::remove(pack_ / "p/other.png");
    write("a/a.manifest", "folder p\nuses own.svg\nother 8 fill");
    build();
    EXPECT_EQ(json("version")["size"]["p/other.png"].asUInt(), fs::file_size(pack_ / "p/other.png"));
    // The folder goes together with its last picture, and so does the entry in the record.
    EXPECT_FALSE(fs::exists(pack_ / "gone"));
    EXPECT_FALSE(json("version")["data"].isMember("gone/x.png"));
}

/// The version record lists every file's hash, so a byte that changed by chance would offer it to every player again.
TEST_F(Pack, TheSameContentGivesTheSameBytes) {
    write("a/own.svg", R"(<svg width="64" height="64"><draw style="icon" glyph="pea"/></svg>)");
    write("a/a.kit.svg", R"(<kit><glyph name="pea" color="green"><circle r="9"/></glyph></kit>)");
    write("a/files/in/word.txt", "hello");
    write("a/a.manifest", "folder p\nuses own.svg\narchive in/\nsound ding\n  sine A4 C5\nmusic tune\n  bell A4 . C5");
    build();
    // Builds from nothing into another folder, so neither files left from before nor the pack's
    // path can account for equal bytes.
    const fs::path again = root_ / "again";
    buildPack(content_, again);

    size_t files = 0;
    for (const auto& file : fs::recursive_directory_iterator(pack_)) {
        if (!file.is_regular_file()) continue;
        ++files;
        const fs::path path = fs::relative(file.path(), pack_);
        EXPECT_EQ(readFile(file.path()), readFile(again / path)) << path;
    }
    // The loop above would also pass on an empty pack; this makes sure that there was something to
    // compare.
    EXPECT_GE(files, 5u);
    // And the hash is the bytes' BLAKE2b digest, which the game computes too: no C++ library's own hash.
    EXPECT_EQ(json("version")["data"]["in/word.txt"], "46fb7408d4f285228f4af516ea25851b");
}

TEST_F(Pack, LeavesAFolderThatIsNoPackAlone) {
    writeFile(pack_ / "thesis.txt", "years of work");
    // The folder has contents that no build made. The build has to stop before it deletes what the
    // content does not mention.
    EXPECT_THAT(mistake(), HasSubstr("not a pack"));
    EXPECT_TRUE(fs::exists(pack_ / "thesis.txt"));
}

TEST_F(Pack, ArchivesTheNamedFiles) {
    write("a/files/in/word.txt", "hello");
    write("a/files/out.txt", "loose only");
    write("a/a.manifest", "archive in/");
    build();

    unzFile zip = unzOpen((pack_ / "Resources.zip").c_str());
    ASSERT_NE(zip, nullptr);
    // The 1 asks for names that match in upper and lower case too. `out.txt` is in the content,
    // but the manifest's `archive` line covers only `in/`.
    EXPECT_NE(unzLocateFile(zip, "out.txt", 1), UNZ_OK);
    // Finding the file also makes it the current one, which the open and read calls below work on.
    ASSERT_EQ(unzLocateFile(zip, "in/word.txt", 1), UNZ_OK);
    char text[16] = {};
    unzOpenCurrentFile(zip);
    // Reads one byte less than the buffer holds, so the zeros it starts with still end the string.
    unzReadCurrentFile(zip, text, sizeof text - 1);
    EXPECT_STREQ(text, "hello");
    unzClose(zip);
}

}  // namespace
}  // namespace packer
