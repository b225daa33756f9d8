// The track of a mission's waves: up to three numbered dots, and a marker over the wave being fought.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace kx {

class FBProgress : public Node {
public:
    static constexpr int kEndless = -1;

    static FBProgress* create(int waves) { return make<FBProgress>(waves); }
    explicit FBProgress(int waves);
    bool init() override;

    /// Waves count from 1; one that the mission lacks changes nothing.
    void setFBProgress(int wave);
    /// The dots' labels, the marked one in brackets: "3 [4] +".
    std::string displayedText() const override;

private:
    /// The last wave is a "+".
    void labelFrom(int firstWave);

    int waves_;
    int firstWave_ = 1;
    int wave_ = 1;
    std::vector<Node*> dots_;
    Node* marker_ = nullptr;
};

}  // namespace kx
