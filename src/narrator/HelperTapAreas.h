#pragma once

#include "narrator/HelperScript.h"
#include "ui/CursorManager.h"

namespace quillaby {

/// The dimmed scene behind the narrators, on which a tap sends them away.
class HelperShadowScript : public Component {
public:
    void PlayNext() const { Helper().PlayNext(); }
    void OnRelease() override { Helper().Close(); }

private:
    HelperScript& Helper() const { return *Object().FindInParents<HelperScript>(); }
};

/// A part of the overlay on which a tap goes on to the next line.
class MultilineBackScript : public Pointable {
public:
    void OnRelease() override { Object().FindInParents<HelperScript>()->PlayNext(); }
};

}  // namespace quillaby
