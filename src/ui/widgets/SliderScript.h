#pragma once

#include "ui/widgets/HandleScript.h"

namespace quillaby {

/// The slider of the volumes. Its value runs from 0 to the length of its range.
class SliderScript : public Component {
public:
    float MinValue = 0;
    float MaxValue = 1;
    Ref<HandleScript> Handle;

    /// Raised while the handle is dragged.
    Event<float> ValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);

    void OnStart() override;

private:
    float TotalDistance() const { return std::abs(MaxValue - MinValue); }
    void OnValueChanged(float place);

    float value_ = 0;
};

}  // namespace quillaby
