#pragma once

#include "ui/text/LocalizedRichText.h"

/// The pictures' colours that texts and veils use as well.
namespace quillaby::Palette {

constexpr Color TEXT = LocalizedRichText::TEXT_COLOR;
constexpr Color WHITE = Color::White();
constexpr Color INK = Color::Hex(0x4A2A18);
constexpr Color PAPYRUS = Color::Hex(0xFFF4D6);
constexpr Color TERRACOTTA = Color::Hex(0xE0603C);
constexpr Color LINK = Color::Hex(0x12807E);
constexpr Color ERROR_TEXT = Color::Hex(0xC0301C);
constexpr Color GOLD = Color::Hex(0xFFCB3A);

/// Dims a scene behind a menu or an overlay.
constexpr Color VEIL = INK.WithAlpha(0.55F);

}  // namespace quillaby::Palette
