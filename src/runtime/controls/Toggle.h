#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// A plain switch that a tap turns over. It is on exactly while its mark is shown.
class Toggle : public Component {
public:
    Ref<SceneObject> mark;

    bool IsOn() const { return mark->IsActive(); }
    void SetOn(bool on) { mark->SetActive(on); }

    void OnRelease() override { SetOn(!IsOn()); }
};

}  // namespace quillaby
