#pragma once

#include <cmath>

namespace quillaby::NumberUtils {

/// To so many decimals, with halves away from zero.
inline float Round(float number, int precision) {
    const double scale = std::pow(10.0, precision);
    return static_cast<float>(std::round(static_cast<double>(number) * scale) / scale);
}

}  // namespace quillaby::NumberUtils
