#pragma once

#include "runtime/base/Event.h"
#include "runtime/scene/Component.h"

namespace quillaby {

/// A component on a menu's page that wants to know when the menu turns to it. Opening on the first page is no turn.
class IMenuPage {
public:
    virtual ~IMenuPage() = default;

    /// Before the page slides in, while it may still be inactive.
    virtual void Init() = 0;
    /// When it has arrived.
    virtual void OnPageShown() = 0;
};

/// The page that lets only grown-ups through, as its menu sees it.
class ParentalGate : public Component {
public:
    virtual void SetActions(Action onSuccess, Action onError) = 0;
};

}  // namespace quillaby
