#include "server/Throttle.h"

#include <algorithm>

namespace server {
namespace {

/// Full buckets are forgotten once there are this many, so that a crowd of addresses cannot fill the memory.
constexpr std::size_t kMostBuckets = 4096;

}  // namespace

Throttle::Bucket& Throttle::refilled(const std::string& kind, const std::string& address, std::int64_t now,
                                     Allowance allowance) {
    const auto [entry, isNew] = buckets_.try_emplace({kind, address}, Bucket{static_cast<double>(allowance.most), now});
    auto& bucket = entry->second;
    const double regained = static_cast<double>(now - bucket.at) / std::max(1, allowance.seconds);
    bucket.left = std::min<double>(allowance.most, bucket.left + std::max(0.0, regained));
    bucket.at = now;
    return bucket;
}

bool Throttle::allows(const std::string& kind, const std::string& address, std::int64_t now, Allowance allowance) {
    return address.empty() || refilled(kind, address, now, allowance).left >= 1;
}

void Throttle::spend(const std::string& kind, const std::string& address, std::int64_t now, Allowance allowance) {
    if (address.empty()) return;
    if (buckets_.size() >= kMostBuckets) {
        std::erase_if(buckets_, [&](auto& entry) {
            const auto& [key, bucket] = entry;
            return static_cast<double>(now - bucket.at) / std::max(1, allowance.seconds) + bucket.left >=
                   allowance.most;
        });
    }
    auto& bucket = refilled(kind, address, now, allowance);
    bucket.left = std::max(0.0, bucket.left - 1);
}

}  // namespace server
