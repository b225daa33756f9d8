// The sparks of a celebration.
#pragma once

#include <string_view>

namespace kx {

class Node;
class ParticleSystem;

/// Particles that remove themselves when they are spent; null for a missing file.
ParticleSystem* oneOffParticles(std::string_view file);
/// One burst, somewhere in the upper part of a full-screen layer.
void addEff_Star(Node& layer);

}  // namespace kx
