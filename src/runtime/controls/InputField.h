#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/controls/TextEditor.h"
#include "runtime/render/Label.h"
#include "runtime/render/SpriteRenderer.h"

namespace quillaby {

/// A line to type in. A press on its object's collider gives it the keyboard, and a press elsewhere takes that away.
class InputField : public Component {
public:
    /// On a child. The width of its box is the room for the text, and its direction is the text's.
    Ref<Label> label;

    /// Optional; shown while the field is empty.
    Ref<SceneObject> placeholder;

    bool isPassword = false;

    /// With the new text, whoever changed it.
    Event<std::string> Changed;
    /// Return or Enter was pressed in the field.
    Event<> Submitted;
    /// The field has lost the keyboard.
    Event<> EditEnded;

    std::string Value() const;
    void SetValue(std::string_view text);

    void Focus();
    void Unfocus();
    bool IsFocused() const;

    void OnCreate() override;
    void OnPress() override;
    void OnDrag() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override { Unfocus(); }

private:
    /// More letters than ever fit, so that a huge paste costs no more to show than a short one.
    static constexpr std::size_t MOST_SHOWN = 128;
    static constexpr int BLINK_FRAMES = 30;

    void HandleKeys();
    void ScrollToCaret();
    void PlaceMark(BoxRenderer& mark, std::size_t from, std::size_t to) const;
    std::size_t PlaceUnderPointer() const;
    std::string Shown(std::size_t from, std::size_t to) const;
    float WidthOf(std::size_t from, std::size_t to) const;
    float OffsetOf(std::size_t place) const;
    bool IsRightToLeft() const { return label->direction == TextDirection::RightToLeft; }

    TextEditor editor_;
    std::size_t firstShown_ = 0;
    std::size_t endShown_ = 0;
    int idleFrames_ = 0;
    Ref<BoxRenderer> caret_;
    Ref<BoxRenderer> selection_;
};

}  // namespace quillaby
