// Whatever state the data files are in, loading goes on, and says which file it could not use.
#include <gmock/gmock.h>

#include <filesystem>

#include "BuildPaths.h"
#include "core/app/LoadRes.h"
#include "data/CardTables.h"
#include "data/JsonUtil.h"
#include "data/LevelTables.h"
#include "data/WordTables.h"
#include "engine/io/Files.h"
#include "tests/client/support/TestData.h"
#include "tests/support/LogCapture.h"

namespace kx {
namespace {

constexpr int kDataFiles = 63;

/// Loads a copy of the sample's tables in which `damage` has been at every file; no result leaves the file out.
/// Gives how many different files the log complained of.
int loadDamaged(const std::function<std::optional<std::string>(const std::string& bytes)>& damage) {
    Files::setSearchPaths({});
    const test::TestFiles files;
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(KELVORAXE_PACK_DIR "/desc")) {
        names.push_back("desc/" + file.path().filename().string());
        if (const auto bytes = damage(Files::read(file.path().string()).value())) files.write(names.back(), *bytes);
    }
    const support::LogCapture log;
    for (const LoadRes::Loader& load : LoadRes::loadDesc()) load();
    return static_cast<int>(std::ranges::count_if(names, [&](const std::string& name) {
        return std::ranges::count_if(log.lines(), [&](const std::string& line) { return line.ends_with(name); }) == 1;
    }));
}

/// Replaces every value that lies `depth` levels down.
void replaceAt(Json::Value& value, int depth, const Json::Value& replacement) {
    if (depth == 0) {
        value = replacement;
        return;
    }
    for (Json::Value& child : value) replaceAt(child, depth - 1, replacement);
}

TEST(BadTables, EachUnusableFileIsNamedOnceAndLeftEmpty) {
    test::loadSamplePack();
    EXPECT_EQ(loadDamaged([](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }), kDataFiles);
    EXPECT_TRUE(CardLib::descs.empty());
    EXPECT_EQ(LevelLib::getInstance()->getLevel(1000), 0);
    EXPECT_EQ(NameRandomDescLib::RandomNameRandomDesc(), nullptr);

    EXPECT_EQ(loadDamaged([](const std::string&) { return std::nullopt; }), kDataFiles);
    EXPECT_EQ(loadDamaged([](const std::string&) { return R"({"data": {"id": 1}})"; }), kDataFiles);
}

TEST(BadTables, RowsAndCellsOfTheWrongTypeAreSurvived) {
    for (const char* wrong : {R"("text")", "[[]]", R"({"a": {}})", "-1e300", "2147483647"}) {
        const Json::Value replacement = JsonUtil::parseJson(wrong).value();
        for (const int depth : {2, 3, 4}) {
            const int complaints = loadDamaged([&](const std::string& bytes) {
                std::optional<Json::Value> root = JsonUtil::parseJson(bytes);
                if (root) replaceAt(*root, depth, replacement);
                return root ? JsonUtil::write(*root) : bytes;
            });
            EXPECT_EQ(complaints, 0) << wrong << " at depth " << depth;
        }
    }
}

}  // namespace
}  // namespace kx
