/*
 * Starts this program again with the given words, either directly through /proc/self/exe or with
 * the emulator's command line put in front.
 */
#include "tests/driver/stage/SpawnSelf.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace drive {

int spawnSelf(pid_t& id, const posix_spawn_file_actions_t& files, std::vector<std::string> words) {
    std::vector<std::string> command;
    if (const char* emulator = std::getenv("KELVORAXE_EMULATOR")) {
        std::istringstream line(emulator);
        for (std::string word; line >> word;) command.push_back(word);
    }
    std::string program = "/proc/self/exe";
    if (!command.empty()) {
        // The emulator shows its program as this one's, where the machine would show the emulator.
        std::error_code unknown;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", unknown);
        if (unknown) return unknown.value();
        command.push_back(self.string());
        // The caller's first word gives way to the real path: "emu -x" with {"drive", "--a"}
        // becomes emu, -x, the path, --a.
        command.insert(command.end(), words.begin() + 1, words.end());
        words = std::move(command);
        program = words.front();
    }
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    // These pointers lead into `words`, which must stay unchanged until the spawn has returned.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    return posix_spawnp(&id, program.c_str(), &files, nullptr, arguments.data(), environ);
}

}  // namespace drive
