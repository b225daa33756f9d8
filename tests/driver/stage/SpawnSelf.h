// Starts another process of this same program: a client, or a server after a kill. On a machine that runs the driver
// through an emulator, such as qemu-user for an ARM build, KELVORAXE_EMULATOR holds the emulator's command line, and
// the new process is started through it too.
#pragma once

#include <spawn.h>

#include <string>
#include <vector>

namespace drive {

/// `words` are the new process's arguments, its name first. Returns posix_spawn's error, or 0.
int spawnSelf(pid_t& id, const posix_spawn_file_actions_t& files, std::vector<std::string> words);

}  // namespace drive
