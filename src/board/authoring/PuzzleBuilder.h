#pragma once

#include <string>

#include "runtime/scene/SceneObject.h"
#include "ui/widgets/CheckboxScript.h"

namespace quillaby {

class BoardManager;

/// Writes the puzzle that is being played out on the board as a line of source text, into the field "Result" and onto
/// the clipboard.
class PuzzleBuilder : public Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/Menus/Builder/BuildMenu";

    /// The object with the `BoardManager`.
    Ref<SceneObject> ChessBoard;
    /// While it is on, every move is followed by a pass.
    Ref<CheckboxScript> autoSkip;

    /// From the position in the field "FEN".
    void BuildNewPuzzle();
    /// Records a pass, so that the same side moves again.
    void SkipMove();
    void ShowPuzzleText();

    void OnStart() override;

private:
    BoardManager& Manager() const;
    void OnMovePlayed(const std::string& move);

    std::string fen_;
    std::string moves_;
};

}  // namespace quillaby
