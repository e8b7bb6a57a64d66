#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>

#include "runtime/base/Event.h"
#include "runtime/render/Sprite.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

class Piece;
class PieceInCase;
class PieceManager;

/// A cabinet beside the board that holds one side's captured pieces. Its animator slides it by the switch "isOpen".
class PieceCase : public Component {
public:
    /// The children that are shelves, by the letter of their kind. There is none for a king.
    static constexpr std::array<std::pair<const char*, const char*>, 5> SHELVES{
        {{"p", "pawns"}, {"n", "knights"}, {"b", "bishops"}, {"r", "rooks"}, {"q", "queen"}}};

    /// Its look while the board is seen from Black's side.
    Sprite flippedCase;

    /// Raised with true as the case begins to slide out, and with false once it is shut again.
    Event<bool> OpenChanged;

    bool IsOpen() const { return isOpen_; }
    void SetState(bool open);
    void OpenCase() { SetState(true); }
    void CloseCase() { SetState(false); }
    void ToggleState() { SetState(!isOpen_); }

    void AddPiece(const Piece& piece);
    void Clear();
    /// Takes the shelves' pictures anew from a set of pieces.
    void UpdatePieces(PieceManager& pieceSet);
    /// Exchanges contents with the other case, because the colours have changed sides.
    void Flip(bool isFlipped, PieceCase& other);
    void ChangeSprites(bool isFlipped) { Object().Picture(isFlipped ? flippedCase : origCase_); }

    void ShowSelect() { Object().GetChild("select").SetActive(true); }
    void HideSelect() { Object().GetChild("select").SetActive(false); }

    // The events of its animations.
    void OnOpenBegin();
    void OnOpenEnd() { HideArrows(); }
    void OnCloseBegin();
    void OnCloseEnd();

    void OnCreate() override;
    void OnEnter() override;
    void OnExit() override;
    void OnRelease() override { ToggleState(); }

private:
    void HideArrows();

    std::map<std::string, Ref<PieceInCase>> pieces_;
    Sprite origCase_;
    bool isOpen_ = false;
};

}  // namespace quillaby
