// The slow hashes that keep passwords and SDK tokens, worked out away from the game lock.
//
// A hash costs a tenth of a second and much memory on purpose. Under the one lock that serialises the game, a few
// clients that log in over and over would hold up everybody else; so a request's transaction asks for the hashes that
// it lacks, the server works them out with no lock held, and runs the request again.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace server {

/// Thrown where a hash is needed that has not been worked out yet. The transaction is undone, and nothing that it did
/// may outlive it.
struct HashNeeded {};

class Passwords {
public:
    enum class Work { AtOnce, Later };

    /// `cheap` is for tests: a hash then takes microseconds and protects nothing. So is `beforeWork`: workOut() calls
    /// it first whenever it has something to work out.
    Passwords(bool cheap, Work work, std::function<void()> beforeWork = {})
        : cheap_(cheap), work_(work), beforeWork_(std::move(beforeWork)) {}
    Passwords(const Passwords&) = delete;
    Passwords& operator=(const Passwords&) = delete;

    /// A new hash of `secret`; the same one for the same secret throughout a request.
    std::string hashOf(const std::string& secret);
    /// Whether `hash` was made from `secret`. What is no hash at all matches nothing, at no cost.
    bool matches(const std::string& hash, const std::string& secret);

    /// Whether a hash has been asked for since the last workOut().
    bool awaitsWork() const { return !wanted_.empty() || !checksWanted_.empty(); }
    /// Works out what was asked for. Call it with no lock held.
    void workOut();

private:
    bool cheap_;
    Work work_;
    std::function<void()> beforeWork_;
    std::map<std::string, std::string> hashes_;                   ///< By secret.
    std::map<std::pair<std::string, std::string>, bool> checks_;  ///< By hash and secret.
    std::vector<std::string> wanted_;
    std::vector<std::pair<std::string, std::string>> checksWanted_;
};

}  // namespace server
