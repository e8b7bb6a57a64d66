#pragma once

#include <string>

#include "board/squares/Square.h"
#include "chess/Color.h"
#include "runtime/base/Text.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// A scale that applies only when it is switched on.
struct CustomScale {
    bool Enabled = false;
    Vec2 scale{1, 1};
};

/// Fits the picture of one piece template to its square.
class PieceTweak : public Component {
public:
    Vec2 relativeScale{1, 1};
    Vec2 relativeOffset;
};

/// Makes its object a chess piece. The object's tag is its FEN letter.
class Piece : public Component {
public:
    /// None while the piece is off the board.
    Ref<quillaby::Square> Square;
    /// How large it is drawn in a capture case.
    CustomScale pieceCaseScale;

    const std::string& ToString() const { return Object().tag; }
    /// The letter in lower case.
    std::string Kind() const { return Text::Lower(ToString()); }
    ChessEngine::Color Color() const {
        return ToString() == Kind() ? ChessEngine::Color::Black : ChessEngine::Color::White;
    }
    /// In pawns.
    float Weight() const;
};

}  // namespace quillaby
