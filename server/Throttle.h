// How often one address may try what costs the server dear or guesses at a secret.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace server {

/// A bucket for each address and kind of attempt: it holds `most`, and one comes back every `seconds`. What it counts
/// lives outside the transactions on purpose: a refusal, which undoes everything else, must not undo the count.
class Throttle {
public:
    struct Allowance {
        int most = 0;
        int seconds = 0;
    };

    /// Spends one attempt of this kind, and says whether there was one left to spend; checking and spending are one
    /// step, so that requests that arrive together cannot all pass. An empty address, the server's own, always has.
    bool take(const std::string& kind, const std::string& address, std::int64_t now, Allowance allowance);
    /// Returns an attempt that take() spent, when what it was spent on turned out not to count.
    void giveBack(const std::string& kind, const std::string& address, std::int64_t now, Allowance allowance);

private:
    struct Bucket {
        double left = 0;
        std::int64_t at = 0;
        Allowance allowance;  ///< Its own kind's, by which it is judged full.
    };
    Bucket& refilled(const std::string& kind, const std::string& address, std::int64_t now, Allowance allowance);

    std::map<std::pair<std::string, std::string>, Bucket> buckets_;
};

}  // namespace server
