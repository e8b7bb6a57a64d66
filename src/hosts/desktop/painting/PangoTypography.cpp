/*
 * Loads the game's font files into a fontconfig setup of their own, shapes single lines with them
 * through Pango, and gives back either a width in ems or the letters' contours. Measuring and
 * tracing share one `Shaper` with one layout, which holds a single line at a time, so each caller
 * uses up its line before another is shaped. Widths are remembered by weight and text, while
 * contours are traced anew on each call.
 */
#include "hosts/desktop/painting/PangoTypography.h"

#include <stdexcept>

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "hosts/desktop/painting/Cairo.h"
#include "runtime/base/Text.h"

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig links its records by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
// Keeps the leak checker from listing the suppressed leaks at exit.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace quillaby {
namespace {

// The font map takes its own reference to the configuration, so the handle here may let go of its
// own on return.
Handle<PangoFontMap, g_object_unref> LoadFonts(const FileAssets& assets) {
    const Handle<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    for (const char* font : {"Grandstander_500Medium", "Grandstander_700Bold", "Rubik_500Medium", "Rubik_700Bold"}) {
        const auto file = assets.Locate(fmt::format("fonts/{}.ttf", font));
        if (!file || !FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file->c_str()))) {
            throw std::runtime_error(fmt::format("the game's assets are missing: cannot read the font {}", font));
        }
    }
    FcConfigSetCurrent(config.get());  // Or Pango would first have every font of the system scanned.

    // The FreeType kind is asked for by name because only a map built on fontconfig can take the
    // configuration below.
    Handle<PangoFontMap, g_object_unref> fonts(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts.get()), config.get());
    return fonts;
}

}  // namespace

class PangoTypography::Shaper {
public:
    // The context keeps the font map alive, so the temporary handle may go.
    explicit Shaper(const FileAssets& assets) : context_(pango_font_map_create_context(LoadFonts(assets).get())) {
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        // Hinting and whole-pixel positions would fit the letters to this one size. Without them,
        // widths and contours scale evenly to any other.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        pango_context_set_round_glyph_positions(context_.get(), FALSE);
        pango_context_set_language(context_.get(), pango_language_from_string("en"));

        pango_font_description_set_family(font_.get(), "Grandstander,Rubik");
        // An absolute size does not depend on the screen's resolution. Pango counts in 1/1024
        // units, so an em of 256 is passed as 262144.
        pango_font_description_set_absolute_size(font_.get(), EM * PANGO_SCALE);
        // Otherwise Pango would guess the direction from the letters and pass over the one that
        // `Shape` sets.
        pango_layout_set_auto_dir(layout_.get(), FALSE);
        pango_layout_set_single_paragraph_mode(layout_.get(), TRUE);
    }

    /// The line stays valid until the next call.
    PangoLayoutLine* Shape(std::string_view line, FontWeight weight, TextDirection direction) {
        // This character makes what follows run from left to right in the order in which it is
        // stored, even Hebrew or Arabic letters.
        constexpr const char* LEFT_TO_RIGHT_OVERRIDE = "\xE2\x80\xAD";
        std::string text = Text::Encode(Text::Decode(line));
        if (direction == TextDirection::AsGiven) text.insert(0, LEFT_TO_RIGHT_OVERRIDE);

        pango_context_set_base_dir(context_.get(),
                                   direction == TextDirection::RightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
        pango_font_description_set_weight(font_.get(),
                                          weight == FontWeight::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
        // The layout keeps a copy of the description, so a change of weight counts only once it is
        // handed over again.
        pango_layout_set_font_description(layout_.get(), font_.get());
        // A length of -1 means up to the terminating null, which a `string_view` need not have but
        // the copy does.
        pango_layout_set_text(layout_.get(), text.c_str(), -1);
        return pango_layout_get_line_readonly(layout_.get(), 0);
    }

private:
    // Must stay above `layout_`, whose initialiser uses it.
    Handle<PangoContext, g_object_unref> context_;
    Handle<PangoLayout, g_object_unref> layout_{pango_layout_new(context_.get())};
    Handle<PangoFontDescription, pango_font_description_free> font_{pango_font_description_new()};
};

PangoTypography::PangoTypography(const FileAssets& assets) : shaper_(std::make_unique<Shaper>(assets)) {}
PangoTypography::~PangoTypography() = default;

float PangoTypography::Measure(std::string_view line, FontWeight weight) {
    auto& widths = widths_.at(static_cast<std::size_t>(weight));
    // A full table is emptied as a whole, even if it holds this line, which is then measured
    // again.
    if (widths.size() >= MOST_WIDTHS) widths.clear();
    const auto [entry, isNew] = widths.try_emplace(std::string(line));
    if (isNew) {
        PangoRectangle extent;
        // Takes the logical extent and not the ink, so spaces at the ends count towards the width.
        pango_layout_line_get_extents(shaper_->Shape(line, weight, TextDirection::LeftToRight), nullptr, &extent);
        // From Pango units to ems: 131072 / 1024 / 256 gives 0.5.
        entry->second = static_cast<float>(extent.width) / PANGO_SCALE / EM;
    }
    return entry->second;
}

// True for the decimal digits of every script, but not for superscripts or fractions.
bool PangoTypography::IsDecimalDigit(char32_t codePoint) const {
    return g_unichar_type(codePoint) == G_UNICODE_DECIMAL_NUMBER;
}

// Unicode's class of letters without case, such as Hebrew, Arabic or Chinese ones.
bool PangoTypography::IsOtherLetter(char32_t codePoint) const {
    return g_unichar_type(codePoint) == G_UNICODE_OTHER_LETTER;
}

std::shared_ptr<const cairo_path> PangoTypography::Trace(std::string_view line, FontWeight weight,
                                                         TextDirection direction) {
    // On a surface with edges, cairo would drop the letters that lie beyond them.
    const CairoSurface boundless(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const CairoContext pen(cairo_create(boundless.get()));
    pango_cairo_layout_line_path(pen.get(), shaper_->Shape(line, weight, direction));
    // The copy outlives the pen and its surface, and the shared pointer frees it with cairo's own
    // function.
    return {cairo_copy_path(pen.get()), cairo_path_destroy};
}

}  // namespace quillaby
