#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chess/Square.h"
#include "runtime/base/Ref.h"

namespace quillaby {

class Piece;
class SceneObject;

/// A square of the drawn board, or (-1, -1) for a place off it. It and the piece that stands on it name each other.
class Square : public Tracked {
public:
    const int X;
    const int Y;
    const std::string Name;
    Ref<quillaby::Piece> Piece;
    Ref<quillaby::SceneObject> SceneObject;

    Square(int x, int y) : X(x), Y(y), Name(ToEngine().name()) {}
    explicit Square(std::string_view name)
        : X(ChessEngine::Square(name).x), Y(ChessEngine::Square(name).y), Name(name) {}

    ChessEngine::Square ToEngine() const { return {X, Y}; }
    bool IsOnBoard() const { return ToEngine().IsOnBoard(); }
    bool IsSameAs(const Square* other) const { return other && IsSameAs(other->ToEngine()); }
    bool IsSameAs(std::optional<ChessEngine::Square> other) const { return ToEngine().isSameAs(other); }
    const std::string& ToString() const { return Name; }
};

}  // namespace quillaby
