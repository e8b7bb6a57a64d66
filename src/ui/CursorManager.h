#pragma once

#include "runtime/render/Sprite.h"
#include "runtime/scene/Component.h"

namespace quillaby {

/// Shows one of the three mouse cursors. Asking again for the one that is shown costs nothing.
class CursorManager : public Component {
public:
    static CursorManager& Instance();

    void SetDefault() { Show(defaultCursor_); }
    /// Over something that can be tapped or dragged.
    void SetSelect() { Show(select_); }
    /// While something is dragged.
    void SetDnD() { Show(dragNDrop_); }

    void OnStart() override;

private:
    static Sprite Load(std::string_view path, std::string_view name);
    void Show(Sprite image);

    Sprite defaultCursor_;
    Sprite select_;
    Sprite dragNDrop_;
    Sprite current_;
};

/// Base of a component over whose object the cursor points.
class Pointable : public Component {
public:
    void OnEnter() override { CursorManager::Instance().SetSelect(); }
    void OnExit() override { CursorManager::Instance().SetDefault(); }
};

}  // namespace quillaby
