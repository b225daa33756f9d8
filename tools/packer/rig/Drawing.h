// The look of a figure: an SVG file whose top-level elements hang on joints (docs/figures.md gives the format).
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "packer/rig/Motion.h"

namespace packer::rig {

/// The three sprites that show one frame of a figure.
enum class Layer { Back, Body, Front };

class Drawing {
public:
    /// Plain SVG, in the axes of its joint.
    struct Shape {
        std::string markup;
    };
    /// An arm or a leg: one outlined stroke from the piece's joint to another, bent in the middle.
    struct Limb {
        std::string to, fill;
        double length = 0, width = 0, bend = 0;
    };
    /// A scarf, a cape or a tail: a band that waves along its joint's x axis.
    struct Streamer {
        std::string fill;
        double length = 0, rootWidth = 0, width = 0, tipWidth = 0, sway = 0;
    };
    struct Piece {
        std::string joint;
        std::string condition;
        Layer layer = Layer::Body;
        std::variant<Shape, Limb, Streamer> form;
    };

    /// Reads the file and those it includes; throws on a mistake.
    Drawing(const std::string& name, const SourceReader& read);

    /// The SVG elements that show one layer in the pose, with the definitions they need; empty when there are none.
    std::string compose(Layer layer, const Skeleton& skeleton, const Pose& pose, double flutter) const;

private:
    void load(const std::string& name, const SourceReader& read, int depth);

    std::string definitions_;
    std::vector<Piece> pieces_;
};

}  // namespace packer::rig
