#pragma once

#include <string>
#include <vector>

#include "runtime/base/PerRun.h"
#include "scales/box/ScalePiece.h"

namespace quillaby {

/// Makes every piece of the balance lesson, so that it can take them all away again wherever they are.
class ScalePieceManager {
public:
    /// The piece of the box that the next tap on a pan sends for.
    Ref<ScalePiece> selected;

    static ScalePieceManager& Instance() { return PerRun<ScalePieceManager>(); }

    /// A weightless piece of the current set. Throws for a tag that is not a FEN letter.
    SceneObject& CreateObject(const std::string& tag, SceneObject* parent = nullptr, Vec2 offset = {});

    SceneObject& Add(SceneObject& piece) { return *pieces_.emplace_back(piece); }
    void ClearPieces();

    void SetSelected(ScalePiece* piece) { selected = piece; }
    ScalePiece* GetSelected() const { return selected.Get(); }

private:
    static constexpr int ORDER = 10;
    static constexpr float SIZE = 1.15F;

    /// Narrower than a square, so that neighbours on a pan do not take each other's taps.
    static constexpr Vec2 OUTLINE{0.7F, 0.8F};

    std::vector<Ref<SceneObject>> pieces_;
};

}  // namespace quillaby
