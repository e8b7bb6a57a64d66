#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace quillaby {

/// One line of text with a caret and a selection. Places count code points.
class TextEditor {
public:
    const std::u32string& Letters() const { return letters_; }
    std::size_t Caret() const { return caret_; }
    std::size_t SelectionStart() const { return std::min(caret_, anchor_); }
    std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }
    bool HasSelection() const { return caret_ != anchor_; }
    std::string Selection() const;

    /// Puts a text, less its control characters, in place of the selection.
    void Insert(std::string_view text);

    /// With `selecting`, the selection grows or shrinks to the new place.
    void MoveCaret(std::size_t place, bool selecting);
    void StepCaret(bool forward, bool selecting);
    void SelectAll();

    /// Deletes the selection, or else the letter on one side of the caret.
    void Erase(bool forward);

private:
    std::u32string letters_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

}  // namespace quillaby
