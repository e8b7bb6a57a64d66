#pragma once

#include "scales/balance/ScaleDigit.h"

namespace quillaby {

/// The two-digit total under a pan.
class ScalesNumber : public Component {
public:
    /// The tens and the units.
    Ref<ScaleDigit> left;
    Ref<ScaleDigit> right;

    /// Without its sign, and 99 for anything larger.
    void ShowNumber(int value);

    /// Spins the digits in which the number to come, as it will be shown, differs from the one that is shown.
    void Spin(int next);

    void ShowSuccess();
    void ResetNumber();

    static std::string asString(int value);

private:
    static constexpr int LARGEST = 99;

    static int Shown(int value);

    int current_ = 0;
};

}  // namespace quillaby
