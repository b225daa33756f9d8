/*
 * Turns paths into masks of pixel coverage, clipped to a canvas of fixed size, and joins or
 * intersects such masks. A fill converts its path to a FreeType outline and renders it. A stroke
 * first has FreeType's stroker build the line's outline on a finer grid, maps that to the canvas
 * and sends it through the same render step, where a callback writes the covered runs into the
 * mask. One FreeType library and one stroker live as long as their rasteriser and are reused by
 * its calls, so even the const methods change shared state.
 */
#include "packer/image/Raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>

namespace packer {
namespace {

// FreeType counts an outline's points in a short.
constexpr size_t kMostPoints = 32000;
// A stroke is handed over in parts of this many points or fewer, far within that count.
constexpr FT_UInt kStrokeBatch = 12000;
// Coordinates are held within this distance before they become fixed point: 2^20 * 64 is 2^26,
// which fits FT_Pos even where a long has 32 bits.
constexpr double kFarthest = 1 << 20;
// How many times finer than 26.6 pixels the stroker's grid is. At a scale of 1, one user unit
// becomes 64 * 16 = 1024 stroker units.
constexpr double kStrokeFinesse = 16;

/// FreeType's 26.6 fixed point: 1/64 of a unit.
FT_Pos fixed(double value) {
    // Rounds to the nearest step rather than down: 1.51 * 64 = 96.64 becomes 97.
    return static_cast<FT_Pos>(std::llround(std::clamp(value, -kFarthest, kFarthest) * 64));
}

FT_Vector fixed(Point p) {
    return {fixed(p.x), fixed(p.y)};
}

/// An FT_Outline over vectors of our own.
struct Outline {
    std::vector<FT_Vector> points;
    std::vector<char> tags;
    // The index of each contour's last point, as FreeType expects; `points` and `tags` run side by
    // side, one tag to a point.
    std::vector<short> ends;

    void add(FT_Vector p, char tag) {
        points.push_back(p);
        tags.push_back(tag);
    }
    void endContour(size_t begin) {
        // A contour of one point covers nothing.
        if (points.size() - begin < 2) {
            points.resize(begin), tags.resize(begin);
        } else {
            // The index is narrowed before the count is checked. view() throws above kMostPoints,
            // so an index that wrapped does not reach FreeType.
            ends.push_back(static_cast<short>(points.size() - 1));
        }
    }
    // The result borrows this object's vectors: it is good only until they are resized or
    // destroyed.
    FT_Outline view(FillRule rule) {
        if (points.size() > kMostPoints) throw std::length_error("a shape has more points than can be drawn");
        FT_Outline outline{};
        outline.n_contours = static_cast<short>(ends.size());
        outline.n_points = static_cast<short>(points.size());
        outline.points = points.data();
        outline.tags = tags.data();
        outline.contours = ends.data();
        outline.flags = rule == FillRule::EvenOdd ? FT_OUTLINE_EVEN_ODD_FILL : FT_OUTLINE_NONE;
        return outline;
    }
};

// Walks verbs and points side by side; `next` moves on by the points each verb owns: 1, 1, 2, 3 or
// none. Close adds nothing because FreeType joins a contour's last point to its first by itself,
// so an open subpath is filled as if it were closed.
Outline outlineOf(const Path& path) {
    Outline outline;
    size_t next = 0, begin = 0;
    bool open = false;
    for (const Path::Verb verb : path.verbs) {
        const Point* p = path.points.data() + next;
        switch (verb) {
            case Path::Verb::Move:
                if (open) outline.endContour(begin);
                begin = outline.points.size(), open = true;
                outline.add(fixed(p[0]), FT_CURVE_TAG_ON);
                next += 1;
                break;
            case Path::Verb::Line: outline.add(fixed(p[0]), FT_CURVE_TAG_ON), next += 1; break;
            case Path::Verb::Quad:
                outline.add(fixed(p[0]), FT_CURVE_TAG_CONIC);
                outline.add(fixed(p[1]), FT_CURVE_TAG_ON);
                next += 2;
                break;
            case Path::Verb::Cubic:
                outline.add(fixed(p[0]), FT_CURVE_TAG_CUBIC);
                outline.add(fixed(p[1]), FT_CURVE_TAG_CUBIC);
                outline.add(fixed(p[2]), FT_CURVE_TAG_ON);
                next += 3;
                break;
            case Path::Verb::Close: break;
        }
    }
    if (open) outline.endContour(begin);
    return outline;
}

// FreeType calls this with the runs of equal coverage in one row. Nothing is checked here: the
// clip box set in render() keeps rows and columns inside the mask. Pixels without a run keep the
// zero they were given there.
void spans(int y, int count, const FT_Span* span, void* user) {
    Mask& mask = *static_cast<Mask*>(user);
    uint8_t* row = mask.alpha.data() + static_cast<size_t>(y - mask.top) * mask.width;
    for (int i = 0; i < count; ++i) std::fill_n(row + (span[i].x - mask.left), span[i].len, span[i].coverage);
}

// Works out the joint or the common box, then asks `both` for each pixel in it. Mask::at gives 0
// outside a mask, so the two need not overlap; boxes that do not meet give a size of zero, not a
// negative one.
template <typename Combine>
Mask combine(const Mask& a, const Mask& b, bool unionBox, Combine both) {
    Mask out;
    out.left = unionBox ? std::min(a.left, b.left) : std::max(a.left, b.left);
    out.top = unionBox ? std::min(a.top, b.top) : std::max(a.top, b.top);
    const int right =
        unionBox ? std::max(a.left + a.width, b.left + b.width) : std::min(a.left + a.width, b.left + b.width);
    const int bottom =
        unionBox ? std::max(a.top + a.height, b.top + b.height) : std::min(a.top + a.height, b.top + b.height);
    out.width = std::max(0, right - out.left);
    out.height = std::max(0, bottom - out.top);
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            out.alpha[static_cast<size_t>(y) * out.width + x] =
                both(a.at(out.left + x, out.top + y), b.at(out.left + x, out.top + y));
        }
    }
    return out;
}

}  // namespace

Mask unite(const Mask& a, const Mask& b) {
    // An empty mask still has a corner, by default (0, 0), which would stretch the joint box for
    // nothing.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return combine(a, b, true, [](uint8_t x, uint8_t y) { return std::max(x, y); });
}

Mask intersect(const Mask& a, const Mask& b) {
    // Rounds to the nearest: 128 and 128 give (16384 + 127) / 255 = 64. Full coverage leaves the
    // other value as it is, so repeated clipping by 255 loses nothing.
    return combine(a, b, false, [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); });
}

// Has no destructor of its own: the Rasteriser releases both handles.
struct Rasteriser::Library {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;

    // Sizes the mask by the box of the outline's points and controls, cut to the canvas. An
    // outline that is empty or lies off the canvas gives an empty mask.
    Mask render(Outline& outline, FillRule rule, int width, int height) const {
        FT_Outline view = outline.view(rule);
        if (view.n_points == 0) return {};
        FT_BBox box;
        FT_Outline_Get_CBox(&view, &box);
        Mask mask;
        // Whole pixels, rounded outwards: from 100 to 200 in 26.6 units, the mask runs from 100 >>
        // 6 = 1 up to (200 + 63) >> 6 = 4, three pixels wide.
        mask.left = std::max<int>(0, static_cast<int>(box.xMin >> 6));
        mask.top = std::max<int>(0, static_cast<int>(box.yMin >> 6));
        const int right = std::min<int>(width, static_cast<int>((box.xMax + 63) >> 6));
        const int bottom = std::min<int>(height, static_cast<int>((box.yMax + 63) >> 6));
        if (right <= mask.left || bottom <= mask.top) return {};
        mask.width = right - mask.left;
        mask.height = bottom - mask.top;
        mask.alpha.assign(static_cast<size_t>(mask.width) * mask.height, 0);

        // Rows come out as the outline's y, which here grows downwards like the canvas' rows.
        FT_Raster_Params params{};
        params.source = &view;
        params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
        params.gray_spans = spans;
        params.user = &mask;
        params.clip_box = {mask.left, mask.top, right, bottom};
        if (FT_Outline_Render(library, &view, &params) != 0) throw std::runtime_error("a shape cannot be drawn");
        return mask;
    }
};

Rasteriser::Rasteriser(int width, int height) : width_(width), height_(height), library_(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library_->library) != 0) throw std::bad_alloc();
    // A constructor that throws gets no destructor call, so the library opened above must be
    // closed here by hand.
    if (FT_Stroker_New(library_->library, &library_->stroker) != 0) {
        FT_Done_FreeType(library_->library);
        throw std::bad_alloc();
    }
}

Rasteriser::~Rasteriser() {
    // The stroker was allocated through the library, so it has to go first.
    FT_Stroker_Done(library_->stroker);
    FT_Done_FreeType(library_->library);
}

Mask Rasteriser::fill(const Path& path, FillRule rule) const {
    Outline outline = outlineOf(path);
    return library_->render(outline, rule, width_, height_);
}

Mask Rasteriser::stroke(const Path& path, const Affine& toCanvas, const Pen& pen) const {
    // The stroker works in 26.6 units of a space as fine as the canvas on average; what it gives back is taken
    // through the rest of the map.
    const double scale = toCanvas.meanScale();
    if (scale == 0 || pen.width <= 0 || path.empty()) return {};
    // A sixteenth of the grid's step: the stroker's turns and round ends are then finer than a pixel's coverage.
    const double units = scale * 64 * kStrokeFinesse;
    const Affine back = toCanvas * Affine::scaling(1 / units, 1 / units);
    FT_Stroker stroker = library_->stroker;
    // Indexed by the values of LineCap, and the joins below by those of LineJoin; the order must
    // stay that of the enums.
    constexpr FT_Stroker_LineCap kCaps[] = {FT_STROKER_LINECAP_BUTT, FT_STROKER_LINECAP_ROUND,
                                            FT_STROKER_LINECAP_SQUARE};
    constexpr FT_Stroker_LineJoin kJoins[] = {FT_STROKER_LINEJOIN_MITER_FIXED, FT_STROKER_LINEJOIN_ROUND,
                                              FT_STROKER_LINEJOIN_BEVEL};
    const double radius = pen.width / 2;
    // At a scale of 2 `units` is 2048, so a pen 3 wide gets a radius of 1.5 * 2048 = 3072.
    const auto fixedRadius = static_cast<FT_Fixed>(std::llround(radius * units));
    // Thinner than a thousandth of a pixel covers nothing.
    if (fixedRadius < 1) return {};
    // The miter limit is 16.16 fixed point: 4 becomes 262144. This call also rewinds the stroker,
    // so nothing of an earlier path is left in it.
    FT_Stroker_Set(stroker, fixedRadius, kCaps[static_cast<int>(pen.cap)], kJoins[static_cast<int>(pen.join)],
                   static_cast<FT_Fixed>(std::llround(pen.miterLimit * 65536)));

    Mask covered;
    Path dots;
    // Turns what the stroker holds into coverage and empties it for the next batch. Batches meet
    // by their maximum, so lines that cross between two batches are not added up.
    const auto flush = [&] {
        FT_UInt points = 0, contours = 0;
        FT_Stroker_GetCounts(stroker, &points, &contours);
        if (points > 0) {
            Outline outline;
            outline.points.resize(points);
            outline.tags.resize(points);
            outline.ends.resize(contours);
            FT_Outline view = outline.view(FillRule::NonZero);
            // FT_Stroker_Export appends after the counts it finds; they must start from zero
            // although the arrays already have their full size.
            view.n_points = 0, view.n_contours = 0;
            FT_Stroker_Export(stroker, &view);
            outline.points.resize(static_cast<size_t>(view.n_points));
            outline.tags.resize(static_cast<size_t>(view.n_points));
            outline.ends.resize(static_cast<size_t>(view.n_contours));
            for (FT_Vector& p : outline.points) {
                p = fixed(back.apply({static_cast<double>(p.x), static_cast<double>(p.y)}));
            }
            covered = unite(covered, library_->render(outline, FillRule::NonZero, width_, height_));
        }
        FT_Stroker_Rewind(stroker);
    };

    // Divides by 64 because fixed() multiplies by it again; the clamp there then acts on the finer
    // grid.
    const auto at = [units](Point p) { return FT_Vector{fixed(p.x * units / 64), fixed(p.y * units / 64)}; };
    struct Segment {
        Path::Verb verb;
        FT_Vector p[3];
    };
    std::vector<Segment> segments;
    size_t next = 0;
    for (size_t i = 0; i < path.verbs.size();) {
        // One subpath: a move, what it draws, and perhaps a close. Segments that go nowhere at this precision are
        // left out: the stroker cannot turn at them.
        const Point start = path.points[next++];
        FT_Vector from = at(start), current = from;
        segments.clear();
        size_t end = i + 1;
        for (; end < path.verbs.size() && path.verbs[end] != Path::Verb::Move && path.verbs[end] != Path::Verb::Close;
             ++end) {
            const Path::Verb verb = path.verbs[end];
            const size_t count = verb == Path::Verb::Line ? 1 : verb == Path::Verb::Quad ? 2 : 3;
            Segment segment{verb, {}};
            bool moves = false;
            for (size_t k = 0; k < count; ++k) {
                segment.p[k] = at(path.points[next + k]);
                moves = moves || segment.p[k].x != current.x || segment.p[k].y != current.y;
            }
            // Moves on before a still segment is skipped below; otherwise verbs and points would
            // fall out of step.
            next += count;
            const FT_Vector last = segment.p[count - 1];
            if (!moves) continue;
            const auto same = [](FT_Vector a, FT_Vector b) { return a.x == b.x && a.y == b.y; };
            // A curve whose controls sit on its ends is a line, and the stroker must be told so.
            if ((verb == Path::Verb::Quad && (same(segment.p[0], current) || same(segment.p[0], last))) ||
                (verb == Path::Verb::Cubic && (same(segment.p[0], current) || same(segment.p[0], last)) &&
                 (same(segment.p[1], current) || same(segment.p[1], last)))) {
                segment = {Path::Verb::Line, {last}};
            }
            // A curve that comes back to where it began is drawn as the line out to its farthest control and back.
            if (same(last, current)) {
                segments.push_back({Path::Verb::Line, {segment.p[0]}});
                segment = {Path::Verb::Line, {current}};
            }
            segments.push_back(segment);
            current = last;
        }
        const bool closed = end < path.verbs.size() && path.verbs[end] == Path::Verb::Close;
        if (segments.empty()) {
            // A subpath of no length shows its caps alone, as a dot: round or square, or nothing for butt ends.
            if (pen.cap == LineCap::Round) dots.ellipse(start, radius, radius);
            if (pen.cap == LineCap::Square) {
                dots.roundedRect(start.x - radius, start.y - radius, pen.width, pen.width, 0, 0);
            }
        } else {
            // An open subpath gets caps at both ends; a closed one gets a join where it began.
            FT_Stroker_BeginSubPath(stroker, &from, !closed);
            for (Segment& segment : segments) {
                if (segment.verb == Path::Verb::Line) FT_Stroker_LineTo(stroker, &segment.p[0]);
                if (segment.verb == Path::Verb::Quad) FT_Stroker_ConicTo(stroker, &segment.p[0], &segment.p[1]);
                if (segment.verb == Path::Verb::Cubic) {
                    FT_Stroker_CubicTo(stroker, &segment.p[0], &segment.p[1], &segment.p[2]);
                }
            }
            FT_Stroker_EndSubPath(stroker);
            FT_UInt points = 0, contours = 0;
            FT_Stroker_GetCounts(stroker, &points, &contours);
            // Checked between subpaths, as one cannot be split: a single long one may pass the
            // batch size and is then held to kMostPoints by view().
            if (points > kStrokeBatch) flush();
        }
        // Steps over the Close. The loop takes the verb it lands on for a Move without looking, so
        // each subpath must begin with one.
        i = closed ? end + 1 : end;
    }
    flush();
    // The dots were gathered in user units, so a stretching map stretches them just as it does the
    // pen.
    if (!dots.empty()) covered = unite(covered, fill(dots.transformed(toCanvas), FillRule::NonZero));
    return covered;
}

}  // namespace packer
