// A scratch content folder that starts with the real kit's styles, and the pack built from it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "BuildPaths.h"
#include "packer/Packer.h"
#include "packer/core/Json.h"
#include "packer/core/Support.h"

namespace packer {

// Each test gets fresh folders: the constructor fills the content, and the destructor deletes the
// root with everything built in it.
class PackFixture : public testing::Test {
protected:
    PackFixture() {
        for (const auto& file : std::filesystem::directory_iterator(KELVORAXE_CONTENT_DIR "/kit")) {
            if (file.path().extension() == ".svg") write("kit" / file.path().filename(), readFile(file));
        }
    }
    ~PackFixture() override { std::filesystem::remove_all(root_); }

    void write(const std::filesystem::path& path, std::string_view text) { writeFile(content_ / path, text); }
    // Returns how many files were written, which is 0 when nothing changed.
    size_t build() { return buildPack(content_, pack_); }
    Json::Value json(const std::string& path) const { return JsonFile(pack_ / path).root(); }

    /// What stopped the build.
    std::string mistake() {
        try {
            build();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        // Returned as text, so that a test expecting a mistake fails with a readable message.
        return "no mistake";
    }

    // The order of these three matters, as each path is made from the one before. The process id
    // keeps test programs that run at once apart.
    const std::filesystem::path root_ =
        std::filesystem::temp_directory_path() / fmt::format("packer-test-{}", getpid());
    const std::filesystem::path content_ = root_ / "content";
    const std::filesystem::path pack_ = root_ / "pack";
};

}  // namespace packer
