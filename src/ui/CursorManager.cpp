/*
 * Loads the cursor images at start and passes one to the host window when the choice changes. All
 * the setters go through Show, which remembers the image last chosen.
 */
#include "ui/CursorManager.h"

#include "runtime/host/Host.h"
#include "runtime/input/Input.h"
#include "runtime/scene/World.h"

namespace quillaby {

CursorManager& CursorManager::Instance() {
    return PersistentComponent<CursorManager>("CursorManagerGO");
}

void CursorManager::OnStart() {
    defaultCursor_ = Load("cursor/default", "defaultCursor");
    select_ = Load("cursor/select", "selectCursor");
    dragNDrop_ = Load("cursor/dnd", "dragNdrop");
    SetDefault();
    // What vanishes under the pointer never hears it leave.
    Input::Instance().HoveredVanished.Subscribe(*this, &CursorManager::SetDefault);
}

Sprite CursorManager::Load(std::string_view path, std::string_view name) {
    const Sprite image = Sprite::Find(path);
    // A missing image is only logged, and the empty sprite is kept in its place.
    if (!image) Log::Error("Failed to load {}", name);
    return image;
}

void CursorManager::Show(Sprite image) {
    // The new image is stored and compared with the old one in one step, so repeated hover events
    // do not reach the host.
    if (std::exchange(current_, image) != image) Host::Current().window.SetCursor(image.Info());
}

}  // namespace quillaby
