/*
 * Switches a widget between its two looks. The virtual pair also sets the shared cursor, while the
 * sprite-only pair leaves the cursor as it is.
 */
#include "ui/widgets/AbstractSelect.h"

#include "ui/CursorManager.h"

namespace quillaby {

void AbstractSelect::ShowSelected() {
    CursorManager::Instance().SetSelect();
    ShowSelectedSprite();
}

void AbstractSelect::ShowNormal() {
    CursorManager::Instance().SetDefault();
    ShowNormalSprite();
}

void AbstractSelect::ShowLook(bool isSelected) {
    if (AppendWhenSelected) {
        AppendWhenSelected->SetActive(isSelected);
    } else {
        SetSprite(isSelected ? selected : normal);
    }
}

}  // namespace quillaby
