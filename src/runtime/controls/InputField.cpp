/*
 * Runs a text entry on top of `editor_`, which holds letters, caret and selection, and `label`,
 * which shows the visible part. A press places the caret and takes the keyboard focus, which one
 * field per run can hold. While focused, `OnUpdate` feeds typed text and keys to the editor and
 * raises the events. `OnLateUpdate` picks the range from `firstShown_` to `endShown_` that fits
 * the box, then places text, selection and caret by it. Places count code points, not bytes.
 */
#include "runtime/controls/InputField.h"

#include "runtime/base/Text.h"
#include "runtime/host/Host.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"

namespace quillaby {
namespace {

struct KeyboardFocus {
    // Tests false once the field is destroyed, so a dead field does not keep the focus.
    Ref<InputField> field;
};

bool IsSelecting() {
    return Input::Instance().IsHeld(Key::LeftShift) || Input::Instance().IsHeld(Key::RightShift);
}

}  // namespace

std::string InputField::Value() const {
    return Text::Encode(editor_.Letters());
}

void InputField::SetValue(std::string_view text) {
    // Setting the same text again raises no event and leaves the caret alone.
    if (text == Value()) return;
    editor_.SelectAll();
    editor_.Insert(text);
    Changed.Raise(Value());
}

void InputField::Focus() {
    if (IsFocused() || !IsLive()) return;
    // The old field must let go first. Once the focus had moved, its `Unfocus` would return early
    // and never raise `EditEnded`.
    if (const auto& other = PerRun<KeyboardFocus>().field) other->Unfocus();
    PerRun<KeyboardFocus>().field = this;
    idleFrames_ = 0;
    const Affine toPixels = Camera::Instance().WorldToPixels() * label->Object().Transform();
    const Rect area = toPixels(Rect::Around({}, {label->style.box.x, label->style.size}));
    Host::Current().window.SetTextEntry(TextEntry{area, isPassword});
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // Released before `EditEnded` is raised, so a handler finds the field unfocused and may focus
    // it or another.
    PerRun<KeyboardFocus>().field = nullptr;
    editor_.MoveCaret(editor_.Letters().size(), false);
    Host::Current().window.SetTextEntry(std::nullopt);
    EditEnded.Raise();
}

bool InputField::IsFocused() const {
    return PerRun<KeyboardFocus>().field.Get() == this;
}

void InputField::OnCreate() {
    selection_ = label->Object().Child("Selection").Add<BoxRenderer>(Vec2{}, label->color.WithAlpha(0.25F));
    caret_ = label->Object().Child("Caret").Add<BoxRenderer>(Vec2{}, label->color);
}

void InputField::OnPress() {
    editor_.MoveCaret(PlaceUnderPointer(), IsSelecting());
    Focus();
}

void InputField::OnDrag() {
    editor_.MoveCaret(PlaceUnderPointer(), true);
}

void InputField::OnUpdate() {
    if (!IsFocused()) return;
    const Input& input = Input::Instance();
    if (input.PointerWentDown() && input.Hovered() != &Object()) {
        Unfocus();
        return;
    }

    // Compared after both typing and keys, so one frame raises `Changed` at most once, and ahead
    // of `Submitted`.
    const std::u32string before = editor_.Letters();
    const std::size_t caret = editor_.Caret();
    if (!input.Typed().empty()) editor_.Insert(input.Typed());
    HandleKeys();
    // Any caret movement restarts the blink, which keeps the caret visible while it moves.
    idleFrames_ = editor_.Caret() == caret ? idleFrames_ + 1 : 0;
    if (editor_.Letters() != before) Changed.Raise(Value());
    if (input.WentDown(Key::Return) || input.WentDown(Key::KeypadEnter)) Submitted.Raise();
}

void InputField::OnLateUpdate() {
    // Comes first, because the label's text and both marks depend on the range it sets.
    ScrollToCaret();
    label->text = Shown(firstShown_, endShown_);
    if (placeholder) placeholder->SetActive(editor_.Letters().empty());

    selection_->SetEnabled(editor_.HasSelection());
    // Shown for BLINK_FRAMES idle frames, then hidden for as many.
    caret_->SetEnabled(IsFocused() && idleFrames_ / BLINK_FRAMES % 2 == 0);
    if (selection_->IsEnabled()) PlaceMark(*selection_, editor_.SelectionStart(), editor_.SelectionEnd());
    if (caret_->IsEnabled()) PlaceMark(*caret_, editor_.Caret(), editor_.Caret());
}

void InputField::HandleKeys() {
    const Input& input = Input::Instance();
    if (input.WentDown(Key::Backspace)) editor_.Erase(false);
    if (input.WentDown(Key::Delete)) editor_.Erase(true);
    // In right-to-left text the two arrow keys swap directions, so the caret moves the way the
    // arrow points.
    if (input.WentDown(Key::Left)) editor_.StepCaret(IsRightToLeft(), IsSelecting());
    if (input.WentDown(Key::Right)) editor_.StepCaret(!IsRightToLeft(), IsSelecting());
    if (input.WentDown(Key::Home)) editor_.MoveCaret(0, IsSelecting());
    if (input.WentDown(Key::End)) editor_.MoveCaret(editor_.Letters().size(), IsSelecting());
    if (input.WentDown(Key::SelectAll)) editor_.SelectAll();

    // Keeps a password off the clipboard; cutting one does nothing either.
    if (isPassword || !editor_.HasSelection()) return;
    if (input.WentDown(Key::Copy) || input.WentDown(Key::Cut)) Host::Current().window.SetClipboard(editor_.Selection());
    if (input.WentDown(Key::Cut)) editor_.Insert("");
}

void InputField::ScrollToCaret() {
    const std::size_t size = editor_.Letters().size();
    // Without focus the field scrolls back to the start of its text.
    const std::size_t caret = IsFocused() ? editor_.Caret() : 0;
    const auto fits = [this](std::size_t from, std::size_t to) {
        // The count is tested first, so that overlong ranges are never measured.
        return to - from <= MOST_SHOWN && WidthOf(from, to) <= label->style.box.x;
    };
    // The start moves back to the caret, or forward until the caret fits, then back again while
    // the whole rest fits, so no room is wasted after erasing. With room for five equal letters
    // out of eight, a caret at 8 shows 3 to 8; moved to 1, it shows 1 to 6.
    firstShown_ = std::min(firstShown_, caret);
    while (firstShown_ < caret && !fits(firstShown_, caret)) ++firstShown_;
    while (firstShown_ > 0 && fits(firstShown_ - 1, size)) --firstShown_;
    endShown_ = std::clamp(endShown_, caret, size);
    while (endShown_ > caret && !fits(firstShown_, endShown_)) --endShown_;
    while (endShown_ < size && fits(firstShown_, endShown_ + 1)) ++endShown_;
}

void InputField::PlaceMark(BoxRenderer& mark, std::size_t from, std::size_t to) const {
    // In right-to-left text the start lies to the right of the end, hence the min and max below.
    // Equal places still give a bar, as the margin widens it.
    const float start = OffsetOf(from);
    const float end = OffsetOf(to);
    mark.area =
        Rect{{std::min(start, end), 0}, {std::max(start, end), 0}}.Grown(Vec2{0.04F, 0.55F} * label->style.size);
}

std::size_t InputField::PlaceUnderPointer() const {
    // Brings the pointer into the label's own coordinates, in which `OffsetOf` answers.
    const float x = label->Object().Transform().Preimage(Input::Instance().Pointer()).x;
    std::size_t nearest = firstShown_;
    for (std::size_t place = firstShown_; place <= endShown_; ++place) {
        if (std::abs(OffsetOf(place) - x) < std::abs(OffsetOf(nearest) - x)) nearest = place;
    }
    return nearest;
}

std::string InputField::Shown(std::size_t from, std::size_t to) const {
    const std::u32string& letters = editor_.Letters();
    // The range may date from before the text became shorter, and `substr` throws for a start past
    // the end.
    const std::u32string part = letters.substr(std::min(from, letters.size()), to - from);
    // One dot per code point; widths are measured on the dots too, so the caret matches what is
    // seen.
    return Text::Encode(isPassword ? std::u32string(part.size(), U'•') : part);
}

float InputField::WidthOf(std::size_t from, std::size_t to) const {
    return Host::Current().typography.Measure(Shown(from, to), label->style.weight) * label->style.size;
}

float InputField::OffsetOf(std::size_t place) const {
    // Places scrolled out of view count as the nearest visible edge, so a long selection is marked
    // just within the shown text.
    const float width = WidthOf(firstShown_, std::clamp(place, firstShown_, endShown_));
    const Rect line = label->LocalBounds();
    return IsRightToLeft() ? line.max.x - width : line.min.x + width;
}

}  // namespace quillaby
