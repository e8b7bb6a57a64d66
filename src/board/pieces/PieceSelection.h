#pragma once

#include <string>

#include "runtime/base/Event.h"
#include "runtime/scene/SceneObject.h"
#include "ui/CursorManager.h"

namespace quillaby {

struct PieceChosenEvent {
    /// The piece's letter, in the case of the side that promotes.
    std::string Tag;
};

/// One of the four choices on the promotion palette.
class PieceSelection : public Pointable {
public:
    Event<quillaby::PieceChosenEvent> PieceChosenEvent;

    void OnRelease() override {
        CursorManager::Instance().SetDefault();
        PieceChosenEvent.Raise({Object().tag});
    }
};

}  // namespace quillaby
