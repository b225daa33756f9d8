#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "packer/image/Geometry.h"
#include "packer/image/Image.h"

namespace packer {
namespace {

Image draw(const std::string& body, int width, int height, const std::string& defs = "") {
    return renderSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                                 R"(<defs>{3}</defs>{2}</svg>)",
                                 width, height, body, defs),
                     width, height, Place{"test.svg"});
}

// FreeType rounds half a pixel's coverage down to 127, so rows and columns are compared within one step.
using Alphas = std::vector<double>;
const auto kOneStep = testing::DoubleNear(1);

Alphas alphaRow(const Image& image, int y) {
    Alphas row;
    for (int x = 0; x < image.width; ++x) row.push_back(image.at(x, y).a);
    return row;
}

Alphas alphaColumn(const Image& image, int x) {
    Alphas column;
    for (int y = 0; y < image.height; ++y) column.push_back(image.at(x, y).a);
    return column;
}

double coveredArea(const Image& image) {
    return std::accumulate(image.pixels.begin(), image.pixels.end(), 0.0,
                           [](double sum, const Pixel& p) { return sum + p.a / 255.0; });
}

std::string refusal(const std::string& body) {
    try {
        draw(body, 8, 8);
    } catch (const Mistake& mistake) {
        return mistake.what();
    }
    return "drawn";
}

TEST(VectorMath, TrigonometryIsExactWhereItMatters) {
    double sine = 0, cosine = 0;
    for (const double quarter : {0.0, 90.0, 180.0, 270.0, -90.0, 450.0}) {
        sinCosDegrees(quarter, sine, cosine);
        EXPECT_EQ(std::fabs(sine) + std::fabs(cosine), 1.0) << quarter;
    }
    sinCosDegrees(30, sine, cosine);
    EXPECT_NEAR(sine, 0.5, 2e-16);
    EXPECT_NEAR(cosine, std::sqrt(3.0) / 2, 2e-16);
    sinCosDegrees(-123.4, sine, cosine);
    EXPECT_NEAR(sine * sine + cosine * cosine, 1, 1e-15);
    EXPECT_NEAR(atan2Radians(1, 1), 0.7853981633974483, 2e-16);
    EXPECT_NEAR(atan2Radians(-1, -std::sqrt(3.0)), -5 * 0.5235987755982988, 1e-15);
    EXPECT_NEAR(atan2Radians(2, -0.5), 1.8157749899217608, 1e-15);
}

TEST(VectorMath, PathDataReadsCompactNumbersRelativeCommandsAndArcs) {
    // Numbers run together, implicit lines after a move, and an arc whose flags have no blanks: a half circle.
    const Path path = parsePathData("M0.5.5l1-1 1,1h-2zM10 0a5 5 0 1110 0");
    const Box box = bounds(path);
    EXPECT_DOUBLE_EQ(box.left, 0.5);
    EXPECT_NEAR(box.top, -5, 1e-9);
    EXPECT_DOUBLE_EQ(box.right, 20);
    EXPECT_DOUBLE_EQ(box.bottom, 0.5);
    for (const char* bad : {"L1 1", "M1", "M0 0A1 1 0 2 0 1 1", "M0 0X1"}) {
        EXPECT_THROW(parsePathData(bad), std::invalid_argument) << bad;
    }
}

TEST(VectorDrawing, CoverageFollowsTheShapesArea) {
    // Half pixels at the edges of a rectangle that starts and ends between pixels.
    EXPECT_THAT(alphaRow(draw(R"(<rect x="1.5" width="2" height="1" fill="#fff"/>)", 5, 1), 0),
                testing::Pointwise(kOneStep, Alphas{0, 128, 255, 128, 0}));
    const Image disc = draw(R"(<circle cx="20" cy="20" r="12.5" fill="#f00"/>)", 40, 40);
    // Within what flattening the curves into lines takes off.
    EXPECT_NEAR(coveredArea(disc), 3.14159265 * 12.5 * 12.5, 5);
    EXPECT_EQ(disc.at(20, 20), (Pixel{255, 0, 0, 255}));
    // A ring: the even-odd rule leaves the inner square empty, the non-zero rule fills it.
    const std::string ring = "M0 0H10V10H0ZM3 3H7V7H3Z";
    EXPECT_EQ(draw(fmt::format(R"(<path d="{}" fill-rule="evenodd"/>)", ring), 10, 10).at(5, 5).a, 0);
    EXPECT_EQ(draw(fmt::format(R"(<path d="{}"/>)", ring), 10, 10).at(5, 5).a, 255);
}

TEST(VectorDrawing, AStrokeIsAsWideAsItsUnitsMake) {
    const auto thickness = [](const std::string& body) {
        const Image image = draw(body, 20, 20);
        return coveredArea(image) / 10;  // each line below is 10 long, with butt ends
    };
    EXPECT_NEAR(thickness(R"(<path d="M5 10H15" stroke="#fff" stroke-width="4"/>)"), 4, 0.02);
    EXPECT_NEAR(
        thickness(R"svg(<g transform="scale(2)"><path d="M2.5 5H7.5" stroke="#fff" stroke-width="1.5"/></g>)svg"), 3,
        0.02);
    // Stretched three times across the line: the pen is stretched too.
    EXPECT_NEAR(thickness(R"svg(<g transform="scale(1 3)"><path d="M5 3H15" stroke="#fff" stroke-width="1"/></g>)svg"),
                3, 0.02);
    // Round ends add a half disc at each end; a line of no length is a dot, which butt ends do not draw.
    EXPECT_NEAR(thickness(R"(<path d="M5 10H15" stroke="#fff" stroke-width="4" stroke-linecap="round"/>)"),
                4 + 3.14159265 * 4 / 10, 0.05);
    EXPECT_NEAR(
        coveredArea(draw(R"(<path d="M10 10h0" stroke="#fff" stroke-width="6" stroke-linecap="round"/>)", 20, 20)),
        3.14159265 * 9, 1);
    EXPECT_EQ(coveredArea(draw(R"(<path d="M10 10h0" stroke="#fff" stroke-width="6"/>)", 20, 20)), 0);
    // Dashes of 2 with gaps of 2 along a 10 long line.
    EXPECT_THAT(alphaRow(draw(R"(<path d="M0 1H10" stroke="#fff" stroke-width="2" stroke-dasharray="2"/>)", 10, 2), 0),
                testing::Pointwise(kOneStep, Alphas{255, 255, 0, 0, 255, 255, 0, 0, 255, 255}));
}

TEST(VectorDrawing, GradientsRunAcrossTheShapesBox) {
    const std::string defs = R"(<linearGradient id="down" x2="0" y2="1"><stop offset="0" stop-color="#000"/>)"
                             R"(<stop offset="1" stop-color="#fff"/></linearGradient>)"
                             R"(<radialGradient id="glow"><stop offset="0" stop-color="#fff"/>)"
                             R"(<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>)";
    // From black at the box's top to white at its bottom, wherever the box is.
    const Image down = draw(R"svg(<rect y="10" width="1" height="100" fill="url(#down)"/>)svg", 1, 120, defs);
    EXPECT_EQ(down.at(0, 10).r, 1);
    EXPECT_EQ(down.at(0, 59).r, 126);
    EXPECT_EQ(down.at(0, 109).r, 254);
    const Alphas column = alphaColumn(down, 0);
    EXPECT_EQ(std::count(column.begin(), column.end(), 255), 100);
    // Opaque at the centre, clear at the rim.
    const Image glow = draw(R"svg(<circle cx="50" cy="50" r="50" fill="url(#glow)"/>)svg", 100, 100, defs);
    // Taken at pixel centres: (50.5, 50.5) is 0.7 from the centre, (75.5, 50.5) 25.5.
    EXPECT_EQ(glow.at(50, 50).a, 251);
    EXPECT_EQ(glow.at(75, 50).a, 125);
    EXPECT_LT(glow.at(99, 50).a, 4);
}

TEST(VectorDrawing, TheGradientBoxOfATurnedShapeIsTheBoxAroundItsBoxOnTheCanvas) {
    // As the pack's pictures have always been drawn: the square turned by 45 degrees is boxed on the canvas, and that
    // box, taken back, spans 20 units across instead of the square's 10. Half way along the gradient is still at the
    // centre, but a point 3.54 units in from the square's left edge is 0.32 of the way instead of 0.15. (Both pixels
    // are taken at their centres, (10.5, 10.5) and (7.5, 7.5).)
    const std::string defs = R"(<linearGradient id="across"><stop offset="0" stop-color="#fff" stop-opacity="0"/>)"
                             R"(<stop offset="1" stop-color="#fff"/></linearGradient>)";
    const Image image =
        draw(R"svg(<rect x="5" y="5" width="10" height="10" transform="rotate(45 10 10)" fill="url(#across)"/>)svg", 20,
             20, defs);
    EXPECT_NEAR(image.at(10, 10).a, 137, 1);
    EXPECT_NEAR(image.at(7, 7).a, 82, 1);
}

TEST(VectorDrawing, ClipsAndViewportsHideWhatLiesOutside) {
    const Image clipped = draw(R"svg(<g clip-path="url(#left)"><rect width="10" height="4" fill="#fff"/></g>)svg", 10,
                               4, R"(<clipPath id="left"><rect width="4.5" height="4"/></clipPath>)");
    EXPECT_THAT(alphaRow(clipped, 2), testing::Pointwise(kOneStep, Alphas{255, 255, 255, 255, 128, 0, 0, 0, 0, 0}));
    // An inner viewport maps its viewBox onto itself and hides what overflows it.
    const Image inner = draw(R"(<svg width="6" height="4" viewBox="0 0 3 2" preserveAspectRatio="none">)"
                             R"(<rect x="-5" width="20" height="1" fill="#fff"/></svg>)",
                             10, 4);
    EXPECT_THAT(alphaColumn(inner, 3), testing::Pointwise(kOneStep, Alphas{255, 255, 0, 0}));
    EXPECT_THAT(alphaRow(inner, 0), testing::Pointwise(kOneStep, Alphas{255, 255, 255, 255, 255, 255, 0, 0, 0, 0}));
}

TEST(VectorDrawing, AGroupsOpacityAppliesToTheGroupAsAWhole) {
    const std::string squares =
        R"(<rect width="6" height="4" fill="#fff"/><rect x="3" width="6" height="4" fill="#fff"/>)";
    // Laid on each other first and faded as one, the overlap is no denser than the rest.
    EXPECT_THAT(alphaRow(draw(fmt::format(R"(<g opacity="0.5">{}</g>)", squares), 10, 4), 0),
                testing::Pointwise(kOneStep, Alphas{128, 128, 128, 128, 128, 128, 128, 128, 128, 0}));
    // Faded one by one, it is.
    EXPECT_THAT(alphaRow(draw(R"(<rect width="6" height="4" fill="#fff" opacity="0.5"/>)"
                              R"(<rect x="3" width="6" height="4" fill="#fff" fill-opacity="0.5"/>)",
                              10, 4),
                         0),
                testing::Pointwise(kOneStep, Alphas{128, 128, 128, 191, 191, 191, 128, 128, 128, 0}));
    // Fill and stroke of one shape with an opacity are one picture too: the stroke hides the fill beneath it.
    const Image outlined = draw(
        R"(<rect x="2" y="2" width="6" height="6" fill="#f00" stroke="#00f" stroke-width="2" opacity="0.5"/>)", 10, 10);
    EXPECT_EQ(outlined.at(2, 5), (Pixel{0, 0, 255, 128}));
    EXPECT_EQ(outlined.at(5, 5), (Pixel{255, 0, 0, 128}));
}

TEST(VectorDrawing, RefusesWhatItDoesNotDraw) {
    EXPECT_THAT(refusal(R"(<text>hi</text>)"), testing::HasSubstr("<text> is not drawn"));
    EXPECT_THAT(refusal(R"svg(<rect width="2" height="2" mask="url(#m)"/>)svg"), testing::HasSubstr("<rect mask="));
    EXPECT_THAT(refusal(R"svg(<rect width="2" height="2" fill="url(#nowhere)"/>)svg"),
                testing::HasSubstr("nothing has the id nowhere"));
    EXPECT_THAT(refusal(R"(<path d="M0 0L1"/>)"), testing::HasSubstr("path data"));
    EXPECT_THAT(refusal(R"(<g stroke-linecap="arrow"/>)"), testing::HasSubstr("stroke-linecap=\"arrow\""));
    EXPECT_THAT(refusal(R"svg(<g transform="shear(2)"/>)svg"), testing::HasSubstr("no transform shear"));
    EXPECT_THAT(refusal(R"(<rect width="2" height="2")"), testing::HasSubstr("bad SVG"));
    // A rig leaves out a part by naming one that is not there.
    EXPECT_EQ(refusal(R"(<use href="#none"/>)"), "drawn");
}

}  // namespace
}  // namespace packer
