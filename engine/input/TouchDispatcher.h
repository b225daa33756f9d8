// Hands touches to the nodes that asked for them (`Node::setTouchEnabled`), whatever their drawing order.
#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/input/Touch.h"

namespace kx {

class Node;

/// Nodes are asked in ascending priority, the later registration first among equals, until one that swallows claims
/// the touch. Only claimers hear the rest of it, and only while they stay registered.
class TouchDispatcher {
public:
    static TouchDispatcher& instance();

    void began(int finger, Vec2 location);
    void moved(int finger, Vec2 location);
    void ended(int finger, Vec2 location);
    void cancelled(int finger);
    void cancelAll();

    /// Who claimed a finger that is down, in the order in which they were asked.
    std::vector<Node*> claimersOf(int finger) const;

private:
    friend class Node;

    struct Finger {
        Touch touch;
        std::vector<Node*> claimers;
    };

    void add(Node* node);
    void reorder(Node* node);
    void remove(Node* node);
    Finger* find(int finger);
    void tellClaimers(int finger, void (Node::*event)(const Touch&));

    std::vector<Node*> handlers_;
    std::vector<Finger> fingers_;
};

}  // namespace kx
