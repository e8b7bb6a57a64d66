#pragma once

#include "menus/listings/ListingScript.h"

namespace quillaby {

/// The listing of the balance lesson, which has a scene of its own in place of a grid.
class ScalesItem : public ListingScript {
public:
    /// The name of both the sub-level and the scene.
    static constexpr const char* SCALES = "Scales";

    void OnRelease() override { SceneChanger::LoadScene(SCALES); }
};

}  // namespace quillaby
