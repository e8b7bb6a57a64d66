/*
 * Mirrors item positions about a middle line when the direction differs from the one last applied.
 * Enabling the panel takes the direction from the language, and Flip reverses it by hand.
 */
#include "ui/layout/Flippable.h"

#include "app/Localized.h"

namespace quillaby {

void Flippable::SetItems() {
    // Remembering the applied direction keeps a second call from mirroring the items back.
    const bool turn = std::exchange(mirrored_, IsRTL) != IsRTL;
    const float middle = back ? back->localPosition.x : 0;
    for (const auto& item : items) {
        if (!item) continue;
        // With the middle at 1, an item at 4 moves to -2.
        if (turn) item->localPosition.x = 2 * middle - item->localPosition.x;
        auto* label = item->FindInChildren<Label>(Search::All);
        if (turn && FlipTextAlignments && label) label->style.align = FlipTextAlignment(label->style.align);
        for (Flippable* inner : item->FindAllInChildren<Flippable>()) inner->SetItems();
    }
}

void Flippable::Flip() {
    IsRTL = !IsRTL;
    SetItems();
}

Align Flippable::FlipTextAlignment(Align alignment) {
    if (alignment == Align::Center) return alignment;
    return alignment == Align::Left ? Align::Right : Align::Left;
}

void Flippable::OnEnable() {
    IsRTL = Localized::Instance().isRTL();
    SetItems();
}

}  // namespace quillaby
