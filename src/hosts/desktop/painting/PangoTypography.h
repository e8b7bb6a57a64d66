#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "hosts/desktop/services/FileAssets.h"
#include "runtime/host/Typography.h"

struct cairo_path;

namespace quillaby {

/// Shapes text in the game's own fonts and no others, so that it looks alike on every machine. All text is shaped at
/// one size without hinting, and scaled from there.
class PangoTypography : public Typography {
public:
    /// The size of an em in the coordinates of `Trace`.
    static constexpr float EM = 256;

    /// Throws when a font is missing.
    explicit PangoTypography(const FileAssets& assets);
    ~PangoTypography() override;

    float Measure(std::string_view line, FontWeight weight) override;
    bool IsDecimalDigit(char32_t codePoint) const override;
    bool IsOtherLetter(char32_t codePoint) const override;

    /// The contours of a line's letters, with the left end of its baseline at the origin.
    std::shared_ptr<const cairo_path> Trace(std::string_view line, FontWeight weight, TextDirection direction);

private:
    class Shaper;
    static constexpr std::size_t MOST_WIDTHS = 8192;

    std::unique_ptr<Shaper> shaper_;
    std::array<std::unordered_map<std::string, float>, 2> widths_;  ///< By weight.
};

}  // namespace quillaby
