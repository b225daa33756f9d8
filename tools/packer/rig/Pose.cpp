/*
 * Computes where a pose puts the joints of a skeleton. Poses are sparse: apply lays one over
 * another, joint fills the gaps with the rest, and blend and place read through it, so an unlisted
 * joint needs no special case.
 */
#include "packer/rig/Pose.h"

#include <cmath>
#include <numbers>

namespace packer::rig {

void Pose::apply(const Pose& other) {
    for (const auto& [name, value] : other.joints) joints[name] = value;
    for (const auto& [name, value] : other.switches) switches[name] = value;
}

JointPose Pose::joint(const std::string& name) const {
    const auto found = joints.find(name);
    return found == joints.end() ? JointPose{} : found->second;
}

Pose blend(const Pose& from, const Pose& to, double t) {
    Pose result = from;
    // Joints that only `to` lists start from rest; those that only `from` lists head for it,
    // through to.joint() below. Turns blend as plain numbers, so 350 to 10 goes back through 180.
    for (const auto& [name, unused] : to.joints) result.joints.try_emplace(name);
    for (auto& [name, joint] : result.joints) {
        const JointPose target = to.joint(name);
        for (const auto member : {&JointPose::x, &JointPose::y, &JointPose::turn, &JointPose::scaleX,
                                  &JointPose::scaleY, &JointPose::opacity}) {
            joint.*member = std::lerp(joint.*member, target.*member, t);
        }
    }
    return result;
}

Placements place(const Skeleton& skeleton, const Pose& pose) {
    Placements placed;
    for (const Joint& joint : skeleton) {
        // at() throws if a parent has not been placed yet, hence the skeleton's order.
        const Placement parent = joint.parent.empty() ? Placement{} : placed.at(joint.parent);
        const JointPose own = pose.joint(joint.name);
        const double angle = own.turn * std::numbers::pi / 180;
        const Point origin = parent({joint.rest.x + own.x, joint.rest.y + own.y});
        const Point xAxis{std::cos(angle) * own.scaleX, std::sin(angle) * own.scaleX};
        const Point yAxis{-std::sin(angle) * own.scaleY, std::cos(angle) * own.scaleY};
        // The parent's map applied to the joint's own turned and scaled axes. Scale and opacity
        // therefore pass down the chain: 0.5 under 0.5 shows at 0.25.
        placed[joint.name] = {.a = parent.a * xAxis.x + parent.c * xAxis.y,
                              .b = parent.b * xAxis.x + parent.d * xAxis.y,
                              .c = parent.a * yAxis.x + parent.c * yAxis.y,
                              .d = parent.b * yAxis.x + parent.d * yAxis.y,
                              .x = origin.x,
                              .y = origin.y,
                              .opacity = parent.opacity * own.opacity};
    }
    return placed;
}

Point middleJoint(Point from, Point to, double length, double bend) {
    const Point span{to.x - from.x, to.y - from.y};
    const Point centre{from.x + span.x / 2, from.y + span.y / 2};
    const double distance = std::hypot(span.x, span.y);
    if (distance == 0 || distance >= length) return centre;
    // `length` is both bones together. From (0, 0) to (0, 6) with length 10 and bend 1, `out` is 8
    // / 2 / 6, which puts the joint at (-4, 3), 5 from either end.
    const double out = bend * std::sqrt(length * length - distance * distance) / 2 / distance;
    return {centre.x - span.y * out, centre.y + span.x * out};
}

}  // namespace packer::rig
