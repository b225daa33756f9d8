// A pack whose tables hold a value of the wrong type: the server says where, instead of only what.
#include <fstream>
#include <sstream>

#include "tests/server/ServerTest.h"
#include "tests/support/TemporaryFolder.h"

namespace server {
namespace {

namespace fs = std::filesystem;

/// The sample pack, but for the files given, which are written as they stand.
class MistypedPack {
public:
    // Links the sample's files into a folder of its own and replaces the named ones. The sample's
    // path has to be absolute, because a relative link target is looked up from the folder that
    // holds the link.
    explicit MistypedPack(const std::map<std::string, std::string>& files) {
        const fs::path pack = KELVORAXE_PACK_DIR;
        fs::create_directories(this->pack() / "desc");
        fs::create_directories(own());
        for (const auto& entry : fs::directory_iterator(pack)) {
            // The desc folder is made for real and its files linked one by one; a link to the
            // whole folder would put the replacements into the sample itself.
            if (entry.path().filename() != "desc")
                fs::create_symlink(entry.path(), this->pack() / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(pack / "desc")) {
            fs::create_symlink(entry.path(), this->pack() / "desc" / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(pack / ".." / "server-tables")) {
            fs::create_symlink(entry.path(), own() / entry.path().filename());
        }
        for (const auto& [name, text] : files) {
            // The name decides the place: files starting with server belong to the server's own
            // tables, the others to the pack's desc folder.
            const auto path = name.starts_with("server") ? own() / name : this->pack() / "desc" / name;
            // The link must go first, since opening it for writing would follow it and overwrite
            // the sample. Removing a name that does not exist is no error, so new files can be
            // added as well.
            fs::remove(path);
            std::ofstream(path) << text;
        }
    }

    fs::path pack() const { return fs::path(folder_.path()) / "pack"; }
    fs::path own() const { return fs::path(folder_.path()) / "server-tables"; }

private:
    support::TemporaryFolder folder_;
};

/// The sample's levels with another value for the third one's experience.
std::string levelsWith(const std::string& third) {
    // The value is pasted in as raw JSON, so a text has to bring its own quotes.
    std::ostringstream text;
    text << std::ifstream(fs::path(KELVORAXE_PACK_DIR) / "desc/level.json").rdbuf();
    auto levels = text.str();
    const std::string cell = R"({"expirence":284,"level":3})";
    const auto at = levels.find(cell);
    // Noted before the replace below, which throws when the position is npos, so the reason is
    // shown ahead of the exception.
    EXPECT_NE(at, std::string::npos) << "the sample's levels have changed";
    return levels.replace(at, cell.size(), R"({"expirence":)" + third + R"(,"level":3})");
}

/// What the server says when it will not start; empty when it starts.
std::string startingFailure(const MistypedPack& pack) {
    try {
        // Constructing the server is enough, as the tables are checked on the way. Another kind of
        // exception is not caught and fails the test.
        Server started(Options{.pack = pack.pack(),
                               .tables = pack.own(),
                               .address = drive::privateLoopbackAddress(),
                               .cheapHashing = true});
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(BadTables, AServerThatCannotReadATableNamesTheFileAndKey) {
    // Rows are counted from one, and the value is shown as it stands in the file: 284 in quotes is
    // a text, and as wrong here as a list or an object.
    for (const auto& [third, shown] :
         {std::pair{R"("284")", R"(desc/level.json row 3 "expirence": "284" among numbers)"},
          {"[2]", R"(desc/level.json row 3 "expirence": [2] among numbers)"},
          {R"({"n":2})", R"(desc/level.json row 3 "expirence": {"n":2} among numbers)"}}) {
        const MistypedPack pack({{"level.json", levelsWith(third)}});
        EXPECT_THAT(startingFailure(pack), testing::HasSubstr(shown)) << third;
    }
    const MistypedPack rules({{"serverRules.json", R"({"data":[{"key":"rolesPerAccount","value":"six"}]})"}});
    // Made outside the try: the tables themselves load, and the error is expected when the rule is
    // asked for.
    Tables tables(rules.pack(), rules.own());
    try {
        tables.rule("rolesPerAccount");
        ADD_FAILURE() << "a text was read as a number";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("serverRules.json: the value of rolesPerAccount"));
    }
}

// Here nobody asks for the rule: the start itself has to read it and fail.
TEST(BadTables, AnAllowanceThatIsNoNumberStopsTheServerAtItsStart) {
    std::ostringstream text;
    text << std::ifstream(fs::path(KELVORAXE_PACK_DIR) / ".." / "server-tables" / "serverRules.json").rdbuf();
    auto rules = text.str();
    const std::string cell = R"({"key":"creationsAtOnce","value":10})";
    const auto at = rules.find(cell);
    // The rules are searched as text, so the cell must match to the letter; without it there would
    // be nothing to replace.
    ASSERT_NE(at, std::string::npos) << "the sample's rules have changed";
    const MistypedPack pack(
        {{"serverRules.json", rules.replace(at, cell.size(), R"({"key":"creationsAtOnce","value":"ten"})")}});
    EXPECT_THAT(startingFailure(pack), testing::HasSubstr("serverRules.json: the value of creationsAtOnce"));
}

TEST(BadTables, ANumberAmongTextsOrAValueOfItsOwnIsNoOddCell) {
    // Writing 284 back leaves the levels as they were, so a complaint could not come from them. In
    // titleDesc a 7 stands between two texts, the reverse of the number column above, and is let
    // through.
    const MistypedPack pack(
        {{"level.json", levelsWith("284")},
         {"titleDesc.json", R"({"data":[{"id":1,"pic":"a.png"},{"id":2,"pic":7},{"id":3,"pic":"c.png"}]})"}});
    Tables tables(pack.pack(), pack.own());
    // Asks for these tables first, so that they have been read when the odd cells are listed.
    for (const char* table : {"titleDesc", "configuration", "serverRules"}) tables.rows(table);
    EXPECT_THAT(tables.oddCells(), testing::IsEmpty());
    EXPECT_EQ(startingFailure(pack), "");
}

}  // namespace
}  // namespace server
