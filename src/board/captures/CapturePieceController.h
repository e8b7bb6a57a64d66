#pragma once

#include <vector>

#include "runtime/base/Event.h"
#include "runtime/base/Geometry.h"
#include "runtime/base/Ref.h"

namespace quillaby {

class BoardManager;
class CaptureHandler;
class Piece;
class PieceCase;
class PieceManager;
struct CaptureEndedEvent;

/// Sees a captured piece off: its value rises from it, and it spins away into one of the two cases.
class CapturePieceController : public Tracked {
public:
    static constexpr const char* VALUE_TEMPLATE = "Prefab/UI/Captured";
    static constexpr const char* CONTUSION_TEMPLATE = "Prefab/Board/PieceCapture/Contusion/Contusion";
    static constexpr const char* FLIGHT_TEMPLATE = "Prefab/Board/PieceCapture/CapturePieceAnimator";

    explicit CapturePieceController(const BoardManager& boardManager) : boardManager_(boardManager) {}

    /// `callback` runs when the piece has landed in its case.
    void OnCapture(Piece& piece, Action callback);
    /// Sends a piece along an arc instead, without counting it.
    static void OnCaptureNew(Piece& piece);

    bool IsBusy() const { return !flights_.empty(); }
    /// Ends the oldest flight now.
    void LandOne();

    /// Empties the cases, and forgets the flights without calling back.
    void Clear();
    /// Follows a turn of the board.
    static void FlipCases();
    static void UpdateCases(PieceManager& pieceSet);
    /// White pieces go to the left, unless the board is seen from Black's side.
    static PieceCase& GetCaseFor(const Piece& piece);

private:
    static constexpr float EFFECT_TIME = 3;
    static constexpr Vec2 VALUE_RISE{0, 5};
    static constexpr int SPIN_VELOCITY = 2;

    /// Returns the value that it shows: what the child has won, or lost when negative.
    float ShowCapturedTooltip(const Piece& piece) const;
    static void ShowContusion(Piece& piece);
    void OnCaptureEnded(const CaptureEndedEvent& e);

    const BoardManager& boardManager_;
    std::vector<Ref<CaptureHandler>> flights_;
};

}  // namespace quillaby
