// Loading the tables, against what the JSON library alone takes for the same bytes; and lookups by key.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BuildPaths.h"
#include "core/app/LoadRes.h"
#include "core/app/TextureLoaderManager.h"
#include "data/CardTables.h"
#include "data/JsonUtil.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace kx {
namespace {

constexpr uintmax_t kWantedBytes = 5'000'000;

/// Gives a copied row keys of its own, so that the tables really grow.
void rekey(Json::Value& row, int copy) {
    for (const char* name : {"id", "roleId", "skillId", "npcId", "cityId", "bgId", "monsterBuffID"}) {
        // Indexing a missing name would add it to the row as null.
        if (!row.isMember(name)) continue;
        Json::Value& key = row[name];
        // In copy 3, "C7" becomes "C7_3" and 1001 becomes 30001001.
        key = key.isString() ? Json::Value(key.asString() + '_' + std::to_string(copy))
                             : Json::Value(key.asInt() + copy * 10'000'000);
    }
}

/// The sample pack's tables with their rows repeated, on the search path.
class LargeTables {
public:
    // The log is silenced while the object lives, and the destructor puts back the sink that was
    // in place.
    LargeTables() : previousLog_(setLogSink([](std::string_view) {})) {
        const std::filesystem::directory_iterator listing(KELVORAXE_PACK_DIR "/desc");
        // The iterator can be walked only once, and the files are gone through twice: to add up
        // sizes, then to write.
        const std::vector<std::filesystem::directory_entry> files(begin(listing), end(listing));
        uintmax_t sampleBytes = 0;
        for (const auto& file : files) sampleBytes += file.path().extension() == ".json" ? file.file_size() : 0;
        // The count includes the original rows. With 300,000 bytes of samples, 5,000,000 / 300,000
        // gives 16, and one more makes 17 copies, about 5.1 MB.
        const int copies = static_cast<int>(kWantedBytes / sampleBytes) + 1;

        for (const auto& file : files) {
            std::string text = Files::read(file.path().string()).value();
            // The enlarged text goes both to the folder and to `texts`, so that `load` and
            // `bareParse` work on the same bytes.
            if (file.path().extension() == ".json") text = texts.emplace_back(repeated(text, copies));
            Files::writeAtomically(folder_.path() + "/desc/" + file.path().filename().string(), text);
        }
        Files::setSearchPaths({folder_.path() + '/'});
    }
    ~LargeTables() { setLogSink(previousLog_); }

    void count(benchmark::State& state) const {
        size_t bytes = 0;
        for (const std::string& text : texts) bytes += text.size();
        state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    }

    std::vector<std::string> texts;

private:
    static std::string repeated(const std::string& text, int copies) {
        Json::Value root = JsonUtil::parseJson(text).value();
        Json::Value& rows = root.isArray() ? root : root["data"];
        // A copy, because the loop below appends to `rows`: walking `rows` itself would disturb
        // the walk.
        const Json::Value originals = rows;
        for (int copy = 1; copy < copies; ++copy) {
            for (const Json::Value& row : originals) rekey(rows.append(row), copy);
        }
        return JsonUtil::write(root);
    }

    support::TemporaryFolder folder_;
    LogSink previousLog_;
};

void load(benchmark::State& state) {
    const std::vector<LoadRes::Loader> loaders = LoadRes::loadDesc();
    const LogSink previousLog = setLogSink([](std::string_view) {});
    // The figures that other benchmarks loaded point into the descriptions that are about to be replaced.
    TextureLoaderManager::sharedManager().unload();
    {
        // The block ends the life of the tables before the sample pack is loaded again. Their
        // destructor puts back the silent sink set above, so that reload stays quiet too.
        const LargeTables tables;
        for (auto _ : state) {
            for (const LoadRes::Loader& loader : loaders) loader();
        }
        tables.count(state);
    }
    // The benchmarks after this one play the sample pack.
    Files::setSearchPaths({KELVORAXE_PACK_DIR "/"});
    for (const LoadRes::Loader& loader : loaders) loader();
    setLogSink(previousLog);
}

// The baseline for `load`: the same texts parsed from memory, with no file read and no table
// filled. The reader is made outside the timing, while each `root` is built and destroyed within
// it.
void bareParse(benchmark::State& state) {
    const LargeTables tables;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    for (auto _ : state) {
        for (const std::string& text : tables.texts) {
            Json::Value root;
            benchmark::DoNotOptimize(reader->parse(text.data(), text.data() + text.size(), &root, nullptr));
        }
    }
    tables.count(state);
}

void lookUp(benchmark::State& state) {
    CardLib::descs.clear();
    // Keys run up from C1000000 and keep the same length at both sizes measured.
    for (int i = 0; i < state.range(0); ++i) CardLib::descs.set('C' + std::to_string(1'000'000 + i), {});
    // The middle key, C1000050 for 100 entries, so the lookup has something to find.
    const std::string id = 'C' + std::to_string(1'000'000 + state.range(0) / 2);
    for (auto _ : state) benchmark::DoNotOptimize(CardLib::getCardDesc(id));
}

BENCHMARK(load)->Name("Tables/load")->Unit(benchmark::kMillisecond);
BENCHMARK(bareParse)->Name("Tables/bare_parse")->Unit(benchmark::kMillisecond);
BENCHMARK(lookUp)->Name("Tables/lookup")->Arg(100)->Arg(100'000);

}  // namespace
}  // namespace kx
