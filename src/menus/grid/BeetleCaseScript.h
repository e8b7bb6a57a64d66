#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The badge on a tile, whose one to three beetles show the child's best result.
class BeetleCaseScript : public Component {
public:
    Ref<SceneObject> left;
    Ref<SceneObject> middle;
    Ref<SceneObject> right;

    /// An unsolved puzzle, whose rate is 0, has no badge at all.
    void ShowProgress(double rate) {
        Object().SetActive(rate > 0);
        left->SetActive(rate > 0);
        middle->SetActive(rate >= TWO_BEETLES);
        right->SetActive(rate >= THREE_BEETLES);
    }

    bool IsFullProgress() const { return right->IsActiveInScene(); }
    void SetSortingLayer(Layer layer) { Object().layer = layer; }

private:
    static constexpr double TWO_BEETLES = 66.6;
    static constexpr double THREE_BEETLES = 99.9;
};

}  // namespace quillaby
