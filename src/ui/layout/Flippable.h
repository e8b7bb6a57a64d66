#pragma once

#include <vector>

#include "runtime/render/Label.h"

namespace quillaby {

/// Mirrors the places of a panel's items for a right-to-left language, each time the panel is enabled.
class Flippable : public Component {
public:
    /// Children, like `back`.
    std::vector<Ref<SceneObject>> items;

    /// The hidden object whose middle the items are mirrored about. Without one, it is this object's origin.
    Ref<SceneObject> back;

    /// Also mirrors the alignment of each item's label.
    bool FlipTextAlignments = false;
    bool IsRTL = false;

    void SetItems();
    void Flip();
    static Align FlipTextAlignment(Align alignment);

    void OnEnable() override;

private:
    bool mirrored_ = false;
};

}  // namespace quillaby
