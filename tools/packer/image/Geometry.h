// Points, affine maps and paths for the vector renderer, in arithmetic that gives the same bits on every processor:
// only the basic IEEE operations and square roots, and the packer's portable trigonometry instead of libm's.
#pragma once

#include <string_view>
#include <vector>

namespace packer {

struct Point {
    double x = 0, y = 0;
};

/// Sine and cosine of an angle in degrees.
void sinCosDegrees(double degrees, double& sine, double& cosine);
/// The angle of (x, y) from the x axis, in radians, in [-pi, pi].
double atan2Radians(double y, double x);

/// x' = a x + c y + e, y' = b x + d y + f, as in SVG's matrix().
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// The map that applies `inner` first, then this one.
    Affine operator*(const Affine& inner) const;
    Affine inverse() const;
    double determinant() const { return a * d - b * c; }
    /// How much lengths grow on average: the square root of the area's growth.
    double meanScale() const;

    static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Affine rotation(double degrees);
    static Affine skewX(double degrees);
};

/// A path of lines and curves. Curves are kept as they are, so that a rasteriser can flatten them at its own scale.
struct Path {
    enum class Verb : unsigned char { Move, Line, Quad, Cubic, Close };

    void moveTo(Point p);
    void lineTo(Point p);
    void quadTo(Point control, Point p);
    void cubicTo(Point c1, Point c2, Point p);
    void close();
    /// An elliptical arc as SVG gives it: from the current point to `p`, radii, the x axis' rotation, and two flags.
    void arcTo(double rx, double ry, double rotation, bool large, bool sweep, Point p);
    void ellipse(Point centre, double rx, double ry);
    void roundedRect(double x, double y, double width, double height, double rx, double ry);

    bool empty() const { return verbs.empty(); }
    Path transformed(const Affine& map) const;

    std::vector<Verb> verbs;
    std::vector<Point> points;  ///< one for Move and Line, two for Quad, three for Cubic, none for Close
    Point start, current;
};

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

/// The tight box around the path's curves, not around their control points; nullopt-like empty box for an empty path.
Box bounds(const Path& path);

/// The path as polylines, one a subpath, each point within `tolerance` of the curve. `closed` tells which subpaths
/// ended in a close.
struct Polyline {
    std::vector<Point> points;
    bool closed = false;
};
std::vector<Polyline> flatten(const Path& path, double tolerance);

/// The pieces of the path that a dash pattern leaves, as open subpaths.
Path dashed(const Path& path, const std::vector<double>& pattern, double offset, double tolerance);

/// Reads SVG path data; throws std::invalid_argument naming what it cannot read.
Path parsePathData(std::string_view data);

/// Reads a list of numbers separated by blanks or commas, as in points="..." or stroke-dasharray.
std::vector<double> parseNumbers(std::string_view text);

}  // namespace packer
