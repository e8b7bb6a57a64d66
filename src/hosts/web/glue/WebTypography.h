/*
 * Asks the page's scripts how wide a line is and what kind of character a code point is, as the
 * browser knows its fonts and Unicode.
 */
#pragma once

#include "hosts/web/glue/Script.h"
#include "runtime/host/Typography.h"

namespace quillaby {

class WebTypography : public Typography {
public:
    explicit WebTypography(const Script& page) : typography_(page["typography"]) {}

    float Measure(std::string_view line, FontWeight weight) override {
        return typography_.call<float>("measure", std::string(line), weight == FontWeight::Bold);
    }
    bool IsDecimalDigit(char32_t codePoint) const override {
        // The whole code point crosses as one number, so characters beyond 0xFFFF aren't split
        // into surrogates.
        return typography_.call<bool>("isDecimalDigit", static_cast<unsigned>(codePoint));
    }
    bool IsOtherLetter(char32_t codePoint) const override {
        return typography_.call<bool>("isOtherLetter", static_cast<unsigned>(codePoint));
    }

private:
    Script typography_;
};

}  // namespace quillaby
