/*
 * Splits a total into tens and units for two drums. current_ remembers the number last shown, so
 * that Spin can tell which drums will change.
 */
#include "scales/balance/ScalesNumber.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

namespace quillaby {

void ScalesNumber::ShowNumber(int value) {
    current_ = Shown(value);
    left->ShowDigit(current_ / 10);
    right->ShowDigit(current_ % 10);
}

void ScalesNumber::Spin(int next) {
    const std::string shown = asString(current_);
    const std::string coming = asString(Shown(next));
    // Going from 12 to 15 spins the units alone; going from 99 to 120 spins nothing, as 120 is
    // shown as 99 too.
    if (shown[0] != coming[0]) left->Spin();
    if (shown[1] != coming[1]) right->Spin();
}

void ScalesNumber::ShowSuccess() {
    left->ShowSuccess();
    right->ShowSuccess();
}

void ScalesNumber::ResetNumber() {
    left->ResetDigit();
    right->ResetDigit();
    current_ = 0;
}

int ScalesNumber::Shown(int value) {
    return std::min(std::abs(value), LARGEST);
}

std::string ScalesNumber::asString(int value) {
    // The padding gives 7 as "07", so Spin can rely on both characters.
    return fmt::format("{:02}", value);
}

}  // namespace quillaby
