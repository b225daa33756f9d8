// The scene tree in words.
#pragma once

#include "engine/scene/Node.h"

namespace drive {

/// Without its namespace.
const std::string& className(const kx::Node& node);
/// The node's own words, or else those of all that is shown below it, with blanks between them.
std::string textOf(const kx::Node& node);
/// The names, or for want of one the classes, from the scene down to the node.
std::string pathOf(const kx::Node& node);

/// The running scene and the notification node, where there are any.
std::vector<kx::Node*> stageRoots();

enum class Detail {
    Shown,  ///< What is visible and has a name, words, a tag or a touch handler, or is the game's own layer.
    All,
};

/// One line a node, indented by depth.
std::string describe(const kx::Node& root, Detail detail);
/// The whole stage, then what its textures take.
std::string describeStage(Detail detail);
/// How many textures there are and the bytes they take as uploaded, in one line.
std::string describeTextures();

}  // namespace drive
