// A still picture cut from figures: each layer is one figure in one pose, seen through a window.
#pragma once

#include "packer/image/Image.h"
#include "packer/rig/Figure.h"

namespace packer::rig {

class Still {
public:
    /// From a `still` entry.
    Still(const Entry& entry, const Cast& cast);

    const std::string& name() const { return entry_.words[1]; }
    const Place& place() const { return entry_.place; }
    std::string recipe() const;
    Image render() const;

private:
    std::string compose(const FigureSource& source) const;

    Entry entry_;
    int width_ = 0, height_ = 0;
    std::vector<FigureSource> layers_;  ///< with the options of its line among each one's variables
};

}  // namespace packer::rig
