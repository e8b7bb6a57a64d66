#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/settings/LanguageId.h"
#include "runtime/base/Event.h"
#include "runtime/base/PerRun.h"

namespace quillaby {

/// The dictionary of the current language, from which every visible text comes.
class Localized {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    /// With the previous language and the current one, each time one is set, even the same again.
    Event<LanguageId, LanguageId> LanguageChanged;

    Localized();
    static Localized& Instance() { return PerRun<Localized>(); }

    LanguageId getCurrentLanguage() const { return currentLanguage_; }
    void SetLanguage(LanguageId language);

    /// The text for a key, or the key itself when the dictionary lacks it. With `reversed`, a right-to-left text comes
    /// in display order, for labels that cannot turn it themselves.
    std::string getString(std::string_view key, bool reversed = true) const;
    std::string processValue(std::string_view text) const;

    /// The code points in reverse order, except that each run of digits keeps its own.
    static std::string reverse(std::string_view text);
    static bool isDigit(char32_t c);

    bool isRTL() const { return isRTL(currentLanguage_); }
    static bool isRTL(LanguageId language) { return language == LanguageId::Arabic || language == LanguageId::Hebrew; }

    /// Whether a text has letters without case, as Hebrew and Arabic ones are.
    static bool IsTextRTL(std::string_view text);

    /// A language file: a key and its text on each line, split at the equals sign, and comments after "#". A key that
    /// comes again keeps its first text, and is logged.
    static Dictionary ReadDictionary(std::string_view file, std::string_view language);

private:
    void loadDictionary(LanguageId language);

    LanguageId currentLanguage_;
    Dictionary translationMap_;
};

}  // namespace quillaby
