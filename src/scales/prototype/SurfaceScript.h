#pragma once

#include <set>

#include "scales/balance/ScaleChangeEvent.h"
#include "scales/prototype/ScalePieceOld.h"

namespace quillaby {

/// A solid pan of the prototype, which weighs all that rests on it, stacks included.
class SurfaceScript : public Component {
public:
    Event<ScaleChangeEvent> OnWeightChanged;

    void OnCollisionEnter(SceneObject& other) override;
    void OnCollisionExit(SceneObject& other) override;

private:
    using Found = std::set<const ScalePieceOld*>;

    /// A piece that lies across two others is still found once.
    static void GetUnique(const ScalePieceOld::Pieces& pieces, Found& found);

    void recalculate() const;

    ScalePieceOld::Pieces touching_;
};

}  // namespace quillaby
