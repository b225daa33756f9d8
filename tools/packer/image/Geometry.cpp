/*
 * Builds, reads, measures and cuts up vector paths, with the angle and matrix arithmetic they
 * need. A Path is two lists, verbs and points, so code that reads it steps through the points by
 * as many as the verb at hand owns. PathReader turns SVG text into calls of the Path methods, and
 * relative commands rest on the path's own current point. Arcs and ellipses become cubics as they
 * are added; flatten later turns curves into polylines, and dashed cuts those up. The Path methods
 * open a subpath with a Move before they draw, and flatten depends on that.
 */
#include "packer/image/Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "packer/sound/vorbis/PortableMath.h"

namespace packer {
namespace {

constexpr double kPi = 3.141592653589793;
// Four cubic curves with their controls this far along the tangents make a circle.
constexpr double kCircleControl = 0.5522847498307936;

void sinCosRadians(double x, double& sine, double& cosine) {
    sine = portable_sin(x);
    cosine = portable_cos(x);
}

bool same(Point a, Point b) {
    return a.x == b.x && a.y == b.y;
}

// At t = 1 rounding can leave the result a hair off `b`, so code that must end exactly on a point
// uses the point itself.
Point lerp(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

double distance(Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

/// How many straight pieces keep a curve within `tolerance`, from the largest second difference of its controls.
int piecesFor(double secondDifference, double factor, double tolerance) {
    // Splitting a curve into n pieces divides its distance from the chords by n squared, hence the
    // square root. With a second difference of 40, a factor of 0.25 and a tolerance of 0.1 this is
    // sqrt(100), so 10 pieces. The cap of 1000 wins over the tolerance.
    const double pieces = std::ceil(std::sqrt(secondDifference * factor / tolerance));
    return static_cast<int>(std::clamp(pieces, 1.0, 1000.0));
}

// Zero when `b` lies midway between `a` and `c`; it grows with the bend, which makes it the
// measure piecesFor takes.
double secondDifference(Point a, Point b, Point c) {
    const double x = a.x - 2 * b.x + c.x, y = a.y - 2 * b.y + c.y;
    return std::sqrt(x * x + y * y);
}

// Interpolates between interpolated points (de Casteljau), as cubicAt does with one more round.
Point quadAt(Point p0, Point p1, Point p2, double t) {
    return lerp(lerp(p0, p1, t), lerp(p1, p2, t), t);
}

Point cubicAt(Point p0, Point p1, Point p2, Point p3, double t) {
    const Point a = lerp(p0, p1, t), b = lerp(p1, p2, t), c = lerp(p2, p3, t);
    return lerp(lerp(a, b, t), lerp(b, c, t), t);
}

/// Calls `visit(verb, from, points)` for each drawing segment, with the point it starts from.
template <typename Visit>
void walk(const Path& path, Visit visit) {
    // Index of the first point not yet used; each case must advance it by exactly the number of
    // points its verb owns, or all later segments read the wrong ones.
    size_t next = 0;
    Point current, start;
    for (const Path::Verb verb : path.verbs) {
        const Point* points = path.points.data() + next;
        switch (verb) {
            case Path::Verb::Move: current = start = points[0], next += 1; break;
            case Path::Verb::Line: visit(verb, current, points), current = points[0], next += 1; break;
            case Path::Verb::Quad: visit(verb, current, points), current = points[1], next += 2; break;
            case Path::Verb::Cubic: visit(verb, current, points), current = points[2], next += 3; break;
            // A Close owns no points, so the visitor gets the subpath's start as the end point of
            // the closing edge.
            case Path::Verb::Close: visit(verb, current, &start), current = start; break;
        }
    }
}

// Reads path data in one pass, with `at_` as the cursor. The path under construction supplies the
// current point, and the last curve's control is kept for the smooth commands T and S.
class PathReader {
public:
    explicit PathReader(std::string_view text) : text_(text) {}

    Path read() {
        char command = 0;
        // Blanks are skipped before the end is tested, so trailing blanks do not start another
        // command.
        while (skipBlanks(), at_ < text_.size()) {
            const char c = text_[at_];
            if (std::isalpha(static_cast<unsigned char>(c))) {
                // The letter stays in force until another one comes: "L 1 2 3 4" runs L twice,
                // once for each pair.
                command = c;
                ++at_;
            } else if (command == 0) {
                fail("it does not begin with a command");
            }
            if (path_.empty() && command != 'M' && command != 'm') fail("it does not begin with a move");
            run(command);
            // After a move, more pairs of numbers are lines.
            if (command == 'M') command = 'L';
            if (command == 'm') command = 'l';
        }
        // The path is a member, so it is not moved out implicitly; the reader is spent after this.
        return std::move(path_);
    }

private:
    [[noreturn]] void fail(const std::string& why) const { throw std::invalid_argument(describe(why)); }
    std::string describe(const std::string& why) const {
        return "cannot read the path data at " + std::to_string(at_) + " (" + why +
               "): " + std::string(text_.substr(0, 60));
    }

    void skipBlanks() {
        while (at_ < text_.size() && (std::isspace(static_cast<unsigned char>(text_[at_])) || text_[at_] == ',')) ++at_;
    }

    // Finds the end of the number by hand before converting it, so that text without separators
    // splits as SVG wants: "10-5" is 10 and -5, and "1.5.5" is 1.5 and .5. Words such as "inf",
    // which from_chars would accept, never reach it.
    double number() {
        skipBlanks();
        size_t end = at_;
        if (end < text_.size() && (text_[end] == '-' || text_[end] == '+')) ++end;
        const auto digits = [&] {
            while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end]))) ++end;
        };
        digits();
        if (end < text_.size() && text_[end] == '.') ++end, digits();
        if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
            size_t exponent = end + 1;
            if (exponent < text_.size() && (text_[exponent] == '-' || text_[exponent] == '+')) ++exponent;
            // An e counts as an exponent only when digits follow; otherwise it is left unread for
            // the next step.
            if (exponent < text_.size() && std::isdigit(static_cast<unsigned char>(text_[exponent]))) {
                end = exponent;
                digits();
            }
        }
        // from_chars does not accept a leading plus, so it is stepped over.
        const size_t from = at_ < text_.size() && text_[at_] == '+' ? at_ + 1 : at_;
        double value = 0;
        const auto [stop, error] = std::from_chars(text_.data() + from, text_.data() + end, value);
        // A value out of double's range fails here too. The cursor has not moved yet, so the
        // message gives the place where the number should begin.
        if (error != std::errc() || stop != text_.data() + end) fail("a number is missing");
        at_ = end;
        return value;
    }

    // Takes a single character, because flags may be written without separators: in "0110" the
    // flags are 0 and 1, and 10 is left for the x that follows.
    bool flag() {
        skipBlanks();
        if (at_ >= text_.size() || (text_[at_] != '0' && text_[at_] != '1')) fail("an arc's flag is not 0 or 1");
        return text_[at_++] == '1';
    }

    // Relative points count from the path's current point, which moves only when the segment is
    // added. All the points of one relative curve therefore share the same origin.
    Point point(bool relative) {
        const double x = number();
        const double y = number();
        return relative ? Point{path_.current.x + x, path_.current.y + y} : Point{x, y};
    }

    void run(char command) {
        const bool relative = std::islower(static_cast<unsigned char>(command));
        const char verb = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // Copied before the path grows, since H, V, T and S need the point where the segment
        // starts.
        const Point from = path_.current;
        char kind = 0;
        switch (verb) {
            case 'M': path_.moveTo(point(relative)); break;
            case 'L': path_.lineTo(point(relative)); break;
            case 'H': path_.lineTo({number() + (relative ? from.x : 0), from.y}); break;
            case 'V': path_.lineTo({from.x, number() + (relative ? from.y : 0)}); break;
            case 'Q': {
                // The control is read in its own statement because the text gives it before the
                // end point; the same holds for the curves below.
                const Point control = point(relative);
                path_.quadTo(control, point(relative));
                lastControl_ = control, kind = 'Q';
                break;
            }
            case 'T': {
                // The previous control is mirrored through the start so the curves join smoothly:
                // a control at (5, 5) and a start at (10, 0) give (15, -5). After anything but Q
                // or T the control is the start itself, which makes a straight line.
                const Point control = lastKind_ == 'Q' ? reflected(from) : from;
                path_.quadTo(control, point(relative));
                // The derived control is stored as well, so a run of T commands keeps mirroring
                // the one before.
                lastControl_ = control, kind = 'Q';
                break;
            }
            case 'C': {
                const Point c1 = point(relative);
                const Point c2 = point(relative);
                path_.cubicTo(c1, c2, point(relative));
                lastControl_ = c2, kind = 'C';
                break;
            }
            case 'S': {
                // Only C and S leave a control that S may mirror; after a quadratic the start is
                // used.
                const Point c1 = lastKind_ == 'C' ? reflected(from) : from;
                const Point c2 = point(relative);
                path_.cubicTo(c1, c2, point(relative));
                lastControl_ = c2, kind = 'C';
                break;
            }
            case 'A': {
                const double rx = number(), ry = number(), rotation = number();
                const bool large = flag(), sweep = flag();
                path_.arcTo(rx, ry, rotation, large, sweep, point(relative));
                break;
            }
            case 'Z': path_.close(); break;
            default: fail(std::string("there is no command ") + command);
        }
        // Set after the switch, because T and S look at the kind of the command before them.
        // Commands that are not Q, T, C or S reset it to 0.
        lastKind_ = kind;
    }

    Point reflected(Point about) const { return {2 * about.x - lastControl_.x, 2 * about.y - lastControl_.y}; }

    std::string_view text_;
    size_t at_ = 0;
    Path path_;
    // The last control of the latest curve; it has meaning only while `lastKind_` is 'Q' or 'C'.
    Point lastControl_;
    char lastKind_ = 0;
};

}  // namespace

void sinCosDegrees(double degrees, double& sine, double& cosine) {
    // Whole quarter turns are exact, so that rotate(90) is a clean swap.
    const double turn = std::fmod(degrees, 360.0);
    // The nearest quarter turn is taken out, leaving at most 45 degrees either way for the
    // portable functions. 100 degrees is one quarter and 10 degrees, so the sine is cos 10 and the
    // cosine is -sin 10.
    const double quarter = std::round(turn / 90);
    double s, c;
    sinCosRadians((turn - quarter * 90) * (kPi / 180), s, c);
    // The quarter runs from -4 to 4; adding 4 keeps the remainder from being negative, so -90
    // degrees gives case 3.
    switch (static_cast<int>(quarter + 4) % 4) {
        case 0: sine = s, cosine = c; break;
        case 1: sine = c, cosine = -s; break;
        case 2: sine = -s, cosine = -c; break;
        default: sine = -c, cosine = s; break;
    }
}

double atan2Radians(double y, double x) {
    if (x == 0) return y == 0 ? 0 : (y > 0 ? kPi / 2 : -kPi / 2);
    // The smaller coordinate is divided by the larger, so portable_atan gets a ratio between -1
    // and 1. For y = 1, x = -1 the ratio gives -pi/4, and adding pi gives 3/4 pi.
    if (std::fabs(y) <= std::fabs(x)) {
        const double angle = portable_atan(y / x);
        if (x > 0) return angle;
        return y >= 0 ? angle + kPi : angle - kPi;
    }
    return (y > 0 ? kPi / 2 : -kPi / 2) - portable_atan(x / y);
}

// The right-hand map acts first: rotation(90) * translation(10, 0) sends the origin to (10, 0) and
// then to (0, 10).
Affine Affine::operator*(const Affine& in) const {
    return {a * in.a + c * in.b, b * in.a + d * in.b,     a * in.c + c * in.d,
            b * in.c + d * in.d, a * in.e + c * in.f + e, b * in.e + d * in.f + f};
}

Affine Affine::inverse() const {
    const double det = determinant();
    // A map that flattens the plane has no inverse; the result then sends every point to the
    // origin instead of raising an error.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The shift is undone after the scale: for x' = 2x + 10 the inverse is 0.5x' - 5.
    return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
}

// scaling(2, 8) gives 4. The absolute value is there for mirroring maps, whose determinant is
// negative.
double Affine::meanScale() const {
    return std::sqrt(std::fabs(determinant()));
}

Affine Affine::rotation(double degrees) {
    double s, c;
    sinCosDegrees(degrees, s, c);
    return {c, s, -s, c, 0, 0};
}

Affine Affine::skewX(double degrees) {
    double s, c;
    sinCosDegrees(degrees, s, c);
    return {1, 0, s / c, 1, 0, 0};
}

void Path::moveTo(Point p) {
    verbs.push_back(Verb::Move);
    points.push_back(p);
    start = current = p;
}

void Path::lineTo(Point p) {
    // Drawing on an empty path or after a close first opens a subpath at the current point, which
    // is the origin or the start of the closed subpath. Without this Move, flatten would have no
    // polyline to add to, or would add to a closed one. The curve methods do the same.
    if (verbs.empty() || verbs.back() == Verb::Close) moveTo(current);
    verbs.push_back(Verb::Line);
    points.push_back(p);
    current = p;
}

void Path::quadTo(Point control, Point p) {
    if (verbs.empty() || verbs.back() == Verb::Close) moveTo(current);
    verbs.push_back(Verb::Quad);
    points.insert(points.end(), {control, p});
    current = p;
}

void Path::cubicTo(Point c1, Point c2, Point p) {
    if (verbs.empty() || verbs.back() == Verb::Close) moveTo(current);
    verbs.push_back(Verb::Cubic);
    points.insert(points.end(), {c1, c2, p});
    current = p;
}

void Path::close() {
    // Closing nothing, or closing twice, adds no verb.
    if (verbs.empty() || verbs.back() == Verb::Close) return;
    verbs.push_back(Verb::Close);
    current = start;
}

void Path::arcTo(double rx, double ry, double rotation, bool large, bool sweep, Point p) {
    const Point from = current;
    // An arc that ends where it starts draws nothing, whatever its radii and flags.
    if (same(from, p)) return;
    rx = std::fabs(rx), ry = std::fabs(ry);
    if (rx == 0 || ry == 0) return lineTo(p);

    // The centre of the ellipse, worked out from the end points and the flags.
    double sine, cosine;
    sinCosDegrees(rotation, sine, cosine);
    const double dx = (from.x - p.x) / 2, dy = (from.y - p.y) / 2;
    // Half the chord, turned into the ellipse's own axes, where the centre is easier to find.
    const double x1 = cosine * dx + sine * dy, y1 = -sine * dx + cosine * dy;
    const double reach = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // Radii too small to span the chord grow together until they just do: from (0, 0) to (10, 0)
    // with both radii 1, `reach` is 25 and the radii become 5.
    if (reach > 1) rx *= std::sqrt(reach), ry *= std::sqrt(reach);
    const double rx2 = rx * rx, ry2 = ry * ry;
    const double spare = rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1;
    const double weight = rx2 * y1 * y1 + ry2 * x1 * x1;
    // Rounding can push `spare` just below zero when the radii barely reach, hence the max.
    double root = weight > 0 ? std::sqrt(std::max(0.0, spare / weight)) : 0;
    // Two centres fit the end points, and the flags pick one. From (0, 0) to (10, 10) with radii
    // 10, large off and sweep on, the root stays 1 and the centre is (0, 10).
    if (large == sweep) root = -root;
    const double cx1 = root * rx * y1 / ry, cy1 = -root * ry * x1 / rx;
    const Point centre{cosine * cx1 - sine * cy1 + (from.x + p.x) / 2, sine * cx1 + cosine * cy1 + (from.y + p.y) / 2};

    const double first = atan2Radians((y1 - cy1) / ry, (x1 - cx1) / rx);
    double sweepAngle = atan2Radians((-y1 - cy1) / ry, (-x1 - cx1) / rx) - first;
    // The difference of two angles may run the wrong way round; a full turn brings it to the
    // direction that `sweep` asks for.
    if (!sweep && sweepAngle > 0) sweepAngle -= 2 * kPi;
    if (sweep && sweepAngle < 0) sweepAngle += 2 * kPi;

    // One cubic curve for each quarter turn or less.
    const int pieces = static_cast<int>(std::ceil(std::fabs(sweepAngle) / (kPi / 2) - 1e-9));
    // A half turn gives two pieces of a quarter each; the 1e-9 taken off above keeps rounding from
    // adding a third.
    const double step = sweepAngle / pieces;
    double quarterSine, quarterCosine;
    sinCosRadians(step / 4, quarterSine, quarterCosine);
    // Length of the control arms as a share of the radius, 4/3 tan(step / 4). A quarter turn gives
    // 0.5523, the same as kCircleControl, and a backward sweep gives a negative length that turns
    // the arms round.
    const double handle = 4.0 / 3 * quarterSine / quarterCosine;
    // The point at `angle`, moved `along` radii down the tangent; with 0 it lies on the ellipse
    // itself.
    const auto onEllipse = [&](double angle, double along) {
        double s, c;
        sinCosRadians(angle, s, c);
        const double x = rx * (c - along * s), y = ry * (s + along * c);
        return Point{centre.x + cosine * x - sine * y, centre.y + sine * x + cosine * y};
    };
    for (int i = 0; i < pieces; ++i) {
        const double a0 = first + step * i, a1 = first + step * (i + 1);
        // The last piece ends on `p` itself, so rounding neither opens a gap nor shifts the next
        // segment.
        const Point end = i + 1 == pieces ? p : onEllipse(a1, 0);
        cubicTo(onEllipse(a0, handle), onEllipse(a1, -handle), end);
    }
}

void Path::ellipse(Point o, double rx, double ry) {
    const double kx = rx * kCircleControl, ky = ry * kCircleControl;
    // Starts at the right-hand end and runs towards larger y first; a dash pattern begins at this
    // point.
    moveTo({o.x + rx, o.y});
    cubicTo({o.x + rx, o.y + ky}, {o.x + kx, o.y + ry}, {o.x, o.y + ry});
    cubicTo({o.x - kx, o.y + ry}, {o.x - rx, o.y + ky}, {o.x - rx, o.y});
    cubicTo({o.x - rx, o.y - ky}, {o.x - kx, o.y - ry}, {o.x, o.y - ry});
    cubicTo({o.x + kx, o.y - ry}, {o.x + rx, o.y - ky}, {o.x + rx, o.y});
    close();
}

void Path::roundedRect(double x, double y, double w, double h, double rx, double ry) {
    // Radii stop at half the side, so opposite corners meet but never overlap: 30 on a width of 40
    // becomes 20.
    rx = std::min(rx, w / 2), ry = std::min(ry, h / 2);
    if (rx <= 0 || ry <= 0) {
        moveTo({x, y});
        lineTo({x + w, y});
        lineTo({x + w, y + h});
        lineTo({x, y + h});
        close();
        return;
    }
    // Measured from the corner, not from the tangent point, hence one minus the constant: a radius
    // of 10 puts the control about 4.48 from the corner.
    const double kx = rx * (1 - kCircleControl), ky = ry * (1 - kCircleControl);
    const double r = x + w, b = y + h;
    moveTo({x + rx, y});
    lineTo({r - rx, y});
    cubicTo({r - kx, y}, {r, y + ky}, {r, y + ry});
    lineTo({r, b - ry});
    cubicTo({r, b - ky}, {r - kx, b}, {r - rx, b});
    lineTo({x + rx, b});
    cubicTo({x + kx, b}, {x, b - ky}, {x, b - ry});
    lineTo({x, y + ry});
    cubicTo({x, y + ky}, {x + kx, y}, {x + rx, y});
    close();
}

// Mapping the controls maps the curves exactly, as the maps are affine. The start and current
// points go along, so drawing can continue on the result.
Path Path::transformed(const Affine& map) const {
    Path out = *this;
    for (Point& p : out.points) p = map.apply(p);
    out.start = map.apply(start);
    out.current = map.apply(current);
    return out;
}

Box bounds(const Path& path) {
    if (path.points.empty()) return {};
    Box box{path.points[0].x, path.points[0].y, path.points[0].x, path.points[0].y};
    const auto add = [&box](Point p) {
        box.left = std::min(box.left, p.x), box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y), box.bottom = std::max(box.bottom, p.y);
    };
    size_t next = 0;
    for (const Path::Verb verb : path.verbs) {
        // walk does not report moves, so their points are added here; a lone Move thus counts
        // towards the box.
        if (verb == Path::Verb::Move) add(path.points[next++]);
    }
    walk(path, [&](Path::Verb verb, Point from, const Point* p) {
        // The extremes lie at the ends and where the derivative of x or of y is zero.
        const auto roots = [](double a, double b, double c, auto&& at) {
            if (a == 0) {
                if (b != 0) at(-c / b);
                return;
            }
            const double discriminant = b * b - 4 * a * c;
            // Without a real root the coordinate has no turning point, and the end points suffice.
            if (discriminant < 0) return;
            const double root = std::sqrt(discriminant);
            at((-b + root) / (2 * a));
            at((-b - root) / (2 * a));
        };
        switch (verb) {
            case Path::Verb::Quad: {
                add(p[1]);
                const auto at = [&](double t) {
                    // Roots outside the segment belong to the curve's extension and would make the
                    // box too large.
                    if (t > 0 && t < 1) add(quadAt(from, p[0], p[1], t));
                };
                // A quadratic's derivative is linear, so the first coefficient is 0. For x going
                // 0, 10, 0 this solves -20t + 10 = 0, and t = 0.5 gives the extreme, 5.
                roots(0, from.x - 2 * p[0].x + p[1].x, p[0].x - from.x, at);
                roots(0, from.y - 2 * p[0].y + p[1].y, p[0].y - from.y, at);
                break;
            }
            case Path::Verb::Cubic: {
                add(p[2]);
                const auto at = [&](double t) {
                    if (t > 0 && t < 1) add(cubicAt(from, p[0], p[1], p[2], t));
                };
                // The cubic's derivative divided by 3, which leaves its roots unchanged.
                roots(p[2].x - 3 * p[1].x + 3 * p[0].x - from.x, 2 * (p[1].x - 2 * p[0].x + from.x), p[0].x - from.x,
                      at);
                roots(p[2].y - 3 * p[1].y + 3 * p[0].y - from.y, 2 * (p[1].y - 2 * p[0].y + from.y), p[0].y - from.y,
                      at);
                break;
            }
            case Path::Verb::Line: add(p[0]); break;
            default: break;
        }
    });
    return box;
}

std::vector<Polyline> flatten(const Path& path, double tolerance) {
    std::vector<Polyline> lines;
    size_t next = 0;
    for (const Path::Verb verb : path.verbs) {
        if (verb == Path::Verb::Move) {
            lines.push_back({{path.points[next]}});
        } else if (verb == Path::Verb::Close) {
            // The first point is not repeated at the end; users of the polyline must add the
            // closing edge themselves, as dashed does.
            lines.back().closed = true;
        } else {
            const Point from = lines.back().points.back();
            const Point* p = &path.points[next];
            std::vector<Point>& out = lines.back().points;
            if (verb == Path::Verb::Line) {
                out.push_back(p[0]);
            } else if (verb == Path::Verb::Quad) {
                const int n = piecesFor(secondDifference(from, p[0], p[1]), 0.25, tolerance);
                // The end point is copied rather than computed, so neighbouring segments share it
                // exactly.
                for (int i = 1; i <= n; ++i) out.push_back(i == n ? p[1] : quadAt(from, p[0], p[1], double(i) / n));
            } else {
                // The larger of the two second differences bounds the bend along the whole cubic.
                const double bend = std::max(secondDifference(from, p[0], p[1]), secondDifference(p[0], p[1], p[2]));
                const int n = piecesFor(bend, 0.75, tolerance);
                for (int i = 1; i <= n; ++i) {
                    out.push_back(i == n ? p[2] : cubicAt(from, p[0], p[1], p[2], double(i) / n));
                }
            }
        }
        next += verb == Path::Verb::Move || verb == Path::Verb::Line ? 1
                : verb == Path::Verb::Quad                           ? 2
                : verb == Path::Verb::Cubic                          ? 3
                                                                     : 0;
    }
    return lines;
}

Path dashed(const Path& path, const std::vector<double>& pattern, double offset, double tolerance) {
    std::vector<double> dashes = pattern;
    // Even entries draw and odd ones are gaps, so an odd count is doubled to keep the roles
    // alternating: {1, 2, 3} becomes {1, 2, 3, 1, 2, 3}.
    if (dashes.size() % 2 == 1) dashes.insert(dashes.end(), pattern.begin(), pattern.end());
    double total = 0;
    for (const double dash : dashes) total += dash;
    // A pattern with no length could never advance along the line, so the path comes back
    // undashed, curves and all.
    if (dashes.empty() || total <= 0) return path;

    Path out;
    for (Polyline& line : flatten(path, tolerance)) {
        if (line.closed) line.points.push_back(line.points.front());
        // Each subpath starts the pattern afresh, `offset` into it.
        size_t index = 0;
        double left = std::fmod(offset, total);
        if (left < 0) left += total;
        while (left >= dashes[index]) left -= dashes[index], index = (index + 1) % dashes.size();
        // Up to here `left` was the distance into the entry; from here on it is what remains of
        // it. With {4, 2} and an offset of 5, the start is 1 into the gap, and 1 remains.
        left = dashes[index] - left;
        bool drawing = false;
        const auto toggle = [&](Point at) {
            if (index % 2 == 0) {
                out.moveTo(at);
                drawing = true;
            } else {
                drawing = false;
            }
        };
        toggle(line.points.front());
        for (size_t i = 1; i < line.points.size(); ++i) {
            Point from = line.points[i - 1];
            const Point to = line.points[i];
            double length = distance(from, to);
            // One segment may hold many dashes. With {4, 2} on a line of length 10, the cuts fall
            // at 4 and 6, leaving the dashes 0 to 4 and 6 to 10.
            while (length > left) {
                const Point cut = lerp(from, to, left / length);
                if (drawing) out.lineTo(cut);
                length -= left;
                from = cut;
                index = (index + 1) % dashes.size();
                left = dashes[index];
                toggle(cut);
            }
            // The rest of the entry carries over to the next segment, so a dash bends round
            // corners.
            left -= length;
            if (drawing) out.lineTo(to);
        }
    }
    return out;
}

Path parsePathData(std::string_view data) {
    return PathReader(data).read();
}

// Empty or blank text gives an empty list. A sign is enough to separate two numbers: "1-2" reads
// as 1 and -2.
std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    size_t at = 0;
    while (true) {
        while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ',')) ++at;
        if (at >= text.size()) return numbers;
        double value = 0;
        const char* from = text.data() + at + (text[at] == '+' ? 1 : 0);
        const auto [stop, error] = std::from_chars(from, text.data() + text.size(), value);
        if (error != std::errc()) throw std::invalid_argument("cannot read the numbers " + std::string(text));
        numbers.push_back(value);
        at = static_cast<size_t>(stop - text.data());
    }
}

}  // namespace packer
