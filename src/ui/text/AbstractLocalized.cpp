/*
 * Chooses which key an element shows and leaves the display to its subclass through `UpdateText`.
 */
#include "ui/text/AbstractLocalized.h"

#include "app/Localized.h"
#include "runtime/base/Random.h"

namespace quillaby {

void AbstractLocalized::SetCurrntText(std::string key, bool forceupdateKey) {
    currentKey_ = std::move(key);
    if (Keys.empty()) Keys.emplace_back();
    // With keys A and B, showing C unforced leaves both in place, so the next enabling picks A or
    // B again.
    if (Keys.size() == 1 || forceupdateKey) Keys.front() = currentKey_;
    UpdateText();
}

void AbstractLocalized::Randomize() {
    if (Keys.empty()) {
        currentKey_ = "NO_KEY_SET";
        return;
    }
    currentKey_ = Keys.size() == 1 ? Keys.front() : Random::Pick(Keys);
    UpdateText();
}

void AbstractLocalized::OnCreate() {
    InitElement();
    Localized::Instance().LanguageChanged.Subscribe(*this, [this] {
        if (!Keys.empty()) UpdateText();
    });
}

}  // namespace quillaby
