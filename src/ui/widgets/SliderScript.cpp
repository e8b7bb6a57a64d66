/*
 * Converts between a value and the handle's place from 0 to 1.
 */
#include "ui/widgets/SliderScript.h"

namespace quillaby {

void SliderScript::SetValue(float value) {
    Log::Debug("{}: Setting value: {}", Object().name, value);
    value_ = value;
    // For a range of 2 to 6, value 1 gives 0.25. It is stored as well, so the handle's own OnStart
    // cannot undo it.
    Handle->InitialValue = TotalDistance() > 0 ? value / TotalDistance() : 0;
    Handle->SetValue(Handle->InitialValue);
}

void SliderScript::OnStart() {
    if (MinValue > MaxValue) std::swap(MinValue, MaxValue);
    SetValue(value_);
    Handle->ValueChanged.Subscribe(*this, &SliderScript::OnValueChanged);
}

void SliderScript::OnValueChanged(float place) {
    SetValue(TotalDistance() * place);
    ValueChanged.Raise(value_);
}

}  // namespace quillaby
