// A still: one figure in one pose, seen through a window, as a layer of a picture.
#pragma once

#include "packer/rig/Figure.h"

namespace packer::rig {

/// The figure that a `SIZE still FIGURE` line shows; null for any other line.
const FigureSource* stillFigure(const Line& line, const Cast& cast);

/// SVG elements that fill a box of the given size. The line's options are set over the figure's variables.
std::string composeStill(FigureSource source, const Line& line, double width, double height);

}  // namespace packer::rig
