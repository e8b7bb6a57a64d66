#pragma once

#include "board/captures/PieceCase.h"
#include "board/pieces/Piece.h"
#include "runtime/base/Event.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

struct CaptureEndedEvent {
    Ref<quillaby::Piece> Piece;
    Ref<quillaby::PieceCase> PieceCase;
};

/// Rides on a captured piece until it has landed in its case.
class CaptureHandler : public Component {
public:
    Ref<quillaby::PieceCase> PieceCase;
    /// The child whose animator flies the piece.
    Ref<SceneObject> flight;
    Event<CaptureEndedEvent> CaptureEnded;
    /// Runs after that event.
    Action Callback;

    /// The last event of the flight's animation.
    void OnCaptureEnded() {
        CaptureEnded.Raise({Object().Get<Piece>(), PieceCase});
        if (Callback) Callback();
    }
};

}  // namespace quillaby
