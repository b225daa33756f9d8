// The line between the driver and a client's process: JSON messages, one side speaking at a time.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>

namespace drive {

constexpr int kFramesPerSecond = 60;
constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

/// The driver sends an order, {"order", "now", ...}. The client answers {"tick"} after each frame that it runs of its
/// own accord, waiting for the driver's {"now"}, and at last {"done"}, with a "failure" if there was one.
class Link {
public:
    /// Where a client's process finds its end.
    static constexpr int kClientDescriptor = 3;

    explicit Link(int descriptor) : descriptor_(descriptor) {}
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link();

    void send(const Json::Value& message) const;
    /// Nothing once the other process has gone.
    std::optional<Json::Value> receive() const;

private:
    int descriptor_;
};

}  // namespace drive
