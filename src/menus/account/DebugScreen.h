#pragma once

#include "runtime/controls/InputField.h"

namespace quillaby {

/// The page behind the parental gate's access code, for whoever helps a family with a problem.
class DebugScreen : public Component {
public:
    /// The address of a film.
    Ref<InputField> url;

    static void ShowUserId();

    /// Goes through the start-up screen again.
    static void PlayVideo();
    void PlayVideoViaUrl() const;
};

}  // namespace quillaby
