#include "server/Throttle.h"

#include <algorithm>

namespace server {
namespace {

/// Full buckets are forgotten once there are this many, so that a crowd of addresses cannot fill the memory.
constexpr std::size_t kMostBuckets = 4096;

double regainedBy(std::int64_t from, std::int64_t now, Throttle::Allowance allowance) {
    return std::max(0.0, static_cast<double>(now - from) / std::max(1, allowance.seconds));
}

}  // namespace

Throttle::Bucket& Throttle::refilled(const std::string& kind, const std::string& address, std::int64_t now,
                                     Allowance allowance) {
    if (buckets_.size() >= kMostBuckets) {
        // Each bucket by its own kind's allowance: a flood of one kind must not wipe another's lockout.
        std::erase_if(buckets_, [&](const auto& entry) {
            const auto& bucket = entry.second;
            return bucket.left + regainedBy(bucket.at, now, bucket.allowance) >= bucket.allowance.most;
        });
    }
    const auto [entry, isNew] =
        buckets_.try_emplace({kind, address}, Bucket{static_cast<double>(allowance.most), now, allowance});
    auto& bucket = entry->second;
    bucket.left = std::min<double>(allowance.most, bucket.left + regainedBy(bucket.at, now, allowance));
    bucket.at = now;
    bucket.allowance = allowance;
    return bucket;
}

bool Throttle::take(const std::string& kind, const std::string& address, std::int64_t now, Allowance allowance) {
    if (address.empty()) return true;
    auto& bucket = refilled(kind, address, now, allowance);
    if (bucket.left < 1) return false;
    bucket.left -= 1;
    return true;
}

void Throttle::giveBack(const std::string& kind, const std::string& address, std::int64_t now, Allowance allowance) {
    if (address.empty()) return;
    auto& bucket = refilled(kind, address, now, allowance);
    bucket.left = std::min<double>(allowance.most, bucket.left + 1);
}

}  // namespace server
