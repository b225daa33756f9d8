// Game data for the client's tests: the sample pack, or small files of a test's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TemporaryFolder.h"

namespace kx::test {

/// Makes the sample pack's files findable, and loads nothing.
void mountSamplePack();
/// Mounts the sample pack and runs every loader of start-up, keeping their progress lines out of the log.
void loadSamplePack();

/// A temporary folder that is searched before all others while it lives.
class TestFiles {
public:
    TestFiles();
    ~TestFiles();

    void write(std::string_view name, std::string_view bytes) const;

    /// Writes desc/NAME.json with these rows (JSON objects with commas between) and loads it into `Lib`.
    template <class Lib>
    void load(std::string_view name, std::string_view rows) const {
        writeTable(name, rows);
        Lib::initialize();
    }
    void writeTable(std::string_view name, std::string_view rows) const;

private:
    support::TemporaryFolder folder_;
    mutable std::vector<std::string> written_;
};

}  // namespace kx::test
