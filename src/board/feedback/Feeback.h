#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The verdict on an attempt, inside the instruction banner.
class Feeback : public Component {
public:
    Ref<SceneObject> successText;
    Ref<SceneObject> failureText;

    void Show(bool success) {
        successText->SetActive(success);
        failureText->SetActive(!success);
        Object().SetActive(true);
    }
    void Hide() { Object().SetActive(false); }
};

}  // namespace quillaby
