#pragma once

#include <tuple>

namespace quillaby {

/// The sorting layers, back to front.
enum class Layer {
    Background,
    Default,
    Squares,
    Pieces,
    Effects,
    Controls,
    PuzzleInstructions,
    Menu,
    Wallet,
    WalletText,
    Coins,
    Tutorial,
    Tooltip,
    Narrator,
    Popup
};

/// What decides who is drawn in front and gets the pointer: the later layer, then the higher order, then the lower
/// depth. Among equals it is the one that comes later in the scene, so a child covers its parent and elder siblings.
struct Sorting {
    Layer layer = Layer::Default;
    int order = 0;
    float depth = 0;

    bool IsBehind(const Sorting& other) const {
        return std::tie(layer, order, other.depth) < std::tie(other.layer, other.order, depth);
    }
};

}  // namespace quillaby
