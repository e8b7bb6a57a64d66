/*
 * Edits one line as code points, while texts come in and go out encoded. Every change of text goes
 * through Insert, which replaces the selected range, and an empty range makes that a plain
 * insertion.
 */
#include "runtime/controls/TextEditor.h"

#include "runtime/base/Text.h"

namespace quillaby {

std::string TextEditor::Selection() const {
    return Text::Encode(letters_.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextEditor::Insert(std::string_view text) {
    std::u32string inserted = Text::Decode(text);
    std::erase_if(inserted, [](char32_t point) { return point < 0x20 || (point >= 0x7F && point < 0xA0); });
    letters_.replace(SelectionStart(), SelectionEnd() - SelectionStart(), inserted);
    // SelectionStart() still gives the old start, since replacing letters moves neither caret nor
    // anchor.
    MoveCaret(SelectionStart() + inserted.size(), false);
}

void TextEditor::MoveCaret(std::size_t place, bool selecting) {
    caret_ = std::min(place, letters_.size());
    if (!selecting) anchor_ = caret_;
}

void TextEditor::StepCaret(bool forward, bool selecting) {
    if (HasSelection() && !selecting) {
        // Without `selecting`, a step only collapses the selection to its edge.
        MoveCaret(forward ? SelectionEnd() : SelectionStart(), false);
    } else if (forward || caret_ > 0) {
        // A step past the end is clamped by MoveCaret; one before 0 would wrap round to a huge
        // place, hence the check above.
        MoveCaret(forward ? caret_ + 1 : caret_ - 1, selecting);
    }
}

void TextEditor::SelectAll() {
    anchor_ = 0;
    caret_ = letters_.size();
}

void TextEditor::Erase(bool forward) {
    // At the end of the line this selects nothing, and the insertion then changes nothing.
    if (!HasSelection()) StepCaret(forward, true);
    Insert("");
}

}  // namespace quillaby
