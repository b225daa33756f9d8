// A skeleton of named joints, the poses it takes, and where a pose puts each joint.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace packer::rig {

/// Named texts: a figure's colours and options, or the switches of a pose (which face, which slash).
using Variables = std::map<std::string, std::string, std::less<>>;

/// In SVG's axes: x the way the figure faces, y down, the origin on the ground between the feet.
struct Point {
    double x = 0, y = 0;
};

/// An affine map, with the members of SVG's `matrix()`.
struct Placement {
    double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
    double opacity = 1;

    Point operator()(Point p) const { return {a * p.x + c * p.y + x, b * p.x + d * p.y + y}; }
    Point origin() const { return {x, y}; }
};

/// How a joint differs from its rest.
struct JointPose {
    double x = 0, y = 0;
    double turn = 0;  ///< degrees, clockwise
    double scaleX = 1, scaleY = 1;
    double opacity = 1;
};

struct Pose {
    std::map<std::string, JointPose, std::less<>> joints;  ///< a joint not listed is at rest
    Variables switches;

    /// Takes over every joint and switch that `other` sets.
    void apply(const Pose& other);
    JointPose joint(const std::string& name) const;
};

/// The in-between at `t` (0 to 1). Switches do not blend: they are those of `from`.
Pose blend(const Pose& from, const Pose& to, double t);

struct Joint {
    std::string name;
    std::string parent;  ///< empty for a joint that stands on the ground's origin
    Point rest;
};

/// Parents come before their children.
using Skeleton = std::vector<Joint>;
using Placements = std::map<std::string, Placement, std::less<>>;

Placements place(const Skeleton& skeleton, const Pose& pose);

/// The elbow or knee of a limb of two equal bones. `bend` (1 or -1) picks the side; a limb that cannot reach is
/// stretched straight.
Point middleJoint(Point from, Point to, double length, double bend);

}  // namespace packer::rig
