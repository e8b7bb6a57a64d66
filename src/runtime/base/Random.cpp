/*
 * Draws numbers from a generator that belongs to the current run.
 */
#include "runtime/base/Random.h"

#include "runtime/base/PerRun.h"

namespace quillaby::Random {

std::mt19937& Generator() {
    return PerRun<std::mt19937>();
}

int Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales a 32-bit draw to the span: 2^31 with a span of 10 gives 5.
    return static_cast<int>(low + static_cast<std::int64_t>(Generator()() * span >> 32U));
}

float Between(float low, float high) {
    return low + (high - low) * static_cast<float>(static_cast<double>(Generator()()) / std::mt19937::max());
}

}  // namespace quillaby::Random
