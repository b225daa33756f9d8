// A figure of a manifest: a drawing, a motion and the values of their variables.
#pragma once

#include <memory>

#include "packer/core/Content.h"
#include "packer/rig/Drawing.h"

namespace packer::rig {

/// A `figure` line with all it inherits, and the texts of the sources beside its manifest.
struct FigureSource {
    std::string name;
    Place place;
    Variables variables;
    std::shared_ptr<const std::map<std::string, std::string>> files;

    std::string option(const std::string& name, std::string_view fallback = {}) const;
    /// Changes whenever the figure's look or motion could.
    std::string recipe() const;
};

/// All the figures of the manifests.
class Cast {
public:
    explicit Cast(const Content& content);

    const std::map<std::string, FigureSource>& figures() const { return figures_; }
    const FigureSource& find(const std::string& name, const Place& askedAt) const;

private:
    std::map<std::string, FigureSource> figures_;
};

/// A figure read and ready to be posed. Faults in its sources are mistakes of its line.
class Figure {
public:
    explicit Figure(const FigureSource& source);

    const Motion& motion() const { return motion_; }
    /// SVG elements in the drawing's own units; empty when the layer shows nothing.
    std::string compose(Layer layer, Pose pose, double flutter) const;

private:
    Place place_;
    Variables variables_;
    Motion motion_;
    Drawing drawing_;
};

}  // namespace packer::rig
