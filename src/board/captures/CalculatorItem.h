#pragma once

#include <fmt/format.h>

#include "runtime/base/Color.h"
#include "runtime/render/Label.h"
#include "runtime/scene/Component.h"

namespace quillaby {

/// A value in pawns: a gain in green with its plus sign, or a loss in red.
class CalculatorItem : public Component {
public:
    Ref<Label> label;

    float Weight() const { return weight_; }
    void Set(float weight) {
        weight_ = weight;
        label->text = fmt::format("{:+.0f}", weight);
        label->color = weight >= 0 ? GAIN : LOSS;
    }

private:
    static constexpr Color GAIN{0, 1, 0, 1};
    static constexpr Color LOSS{1, 0, 0, 1};

    float weight_ = 0;
};

}  // namespace quillaby
