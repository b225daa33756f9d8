/*
 * Mounts the sample pack, or puts a test's own temporary folder ahead of the other search paths
 * and takes it out again at the end.
 */
#include "tests/client/support/TestData.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "core/app/LoadRes.h"
#include "engine/io/Files.h"
#include "engine/ui/Document.h"
#include "tests/support/LogCapture.h"

namespace kx::test {

void mountSamplePack() {
    Files::setSearchPaths({KELVORAXE_PACK_DIR "/"});
}

void loadSamplePack() {
    mountSamplePack();
    // Lives until the function returns, so it covers every loader.
    const support::LogCapture quiet;
    for (const LoadRes::Loader& load : LoadRes::loadDesc()) load();
}

TestFiles::TestFiles() {
    Files::addSearchPathInFront(folder_.path() + '/');
}

TestFiles::~TestFiles() {
    std::vector<std::string> folders = Files::searchPaths();
    // Removes only its own entry; other paths may have changed meanwhile.
    std::erase(folders, folder_.path() + '/');
    Files::setSearchPaths(folders);
    for (const std::string& name : written_) ui::Document::forget(name);
}

void TestFiles::write(std::string_view name, std::string_view bytes) const {
    // A layout of the same name may have been read, and kept, before this one was written.
    ui::Document::forget(written_.emplace_back(name));
    // A failed assertion leaves only this function, so the caller carries on.
    ASSERT_TRUE(Files::writeAtomically(folder_.path() + '/' + std::string(name), bytes)) << name;
}

void TestFiles::writeTable(std::string_view name, std::string_view rows) const {
    write(fmt::format("desc/{}.json", name), fmt::format(R"({{"data": [{}]}})", rows));
}

}  // namespace kx::test
