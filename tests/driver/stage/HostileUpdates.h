// An update server that means the game harm, or is merely broken: it sends what the real one never would.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace drive {

class HostileUpdates {
public:
    enum class Mode {
        /// A version file that names the game's own files, folders of names that the game writes, and a plain file
        /// where it has a folder; then a resource that comes slowly, and a file that it lacks.
        OwnFiles,
        MissingFile,  ///< A changed file that it lacks.
        Rehash,       ///< A file of the pack under a hash of other bytes, and the pack's bytes as that file.
        Trickle,      ///< A version file, one byte every half second.
        Huge,         ///< A version file of 400 MB.
        Oversize,     ///< A changed file of the size it declares, and then 64 MB more.
        Drip,         ///< A changed file, two bytes a second.
        SlowLink,     ///< An honest version file and changed file, at twice the least pace.
        Undeclared,   ///< A changed file of no declared size, and 32 MB more than the pack's.
    };
    /// Nothing for a name that `--steps` does not list.
    static std::optional<Mode> modeNamed(const std::string& name);

    /// Listens on a port of its own at that loopback address; `folder` is its scratch. Slow links are played `pace`
    /// times faster.
    HostileUpdates(Mode mode, const std::filesystem::path& pack, const std::filesystem::path& folder,
                   const std::string& address, int pace = 1);
    ~HostileUpdates();

    /// What the resource list answers so that the game turns to this server.
    std::string url() const { return url_; }

    /// What the version file names in place of the game's own files: none of it may reach them.
    static constexpr const char* kJunk = R"({"username":"hostile"})";
    /// The resource that OwnFiles adds, after all else that it names but the file that it lacks.
    static constexpr const char* kAddedFile = "zz/added.json";
    /// The version that the files of OwnFiles and MissingFile belong to.
    static constexpr const char* kVersion = "hostile";
    /// What the changed file of SlowLink says in place of the pack's "Leave Kelvoraxe?".
    static constexpr const char* kSlowText = "This text came over a slow link.";

private:
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
    std::string url_;
};

}  // namespace drive
