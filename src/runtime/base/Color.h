/*
 * A plain colour value whose operations return new colours. Sums and products include the opacity
 * and are not clamped, so they can leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

namespace quillaby {

/// Red, green, blue and opacity, each from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// An opaque colour written as 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb) {
        // The shift binds before the mask: for 0xFF8000, green is 0x80, or 128 / 255, about 0.5.
        const auto channel = [rgb](unsigned shift) { return static_cast<float>(rgb >> shift & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Scales the present opacity: 0.5 faded by 0.5 gives 0.25.
    constexpr Color Faded(float opacity) const { return WithAlpha(a * opacity); }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace quillaby
