// A language file, read into a dictionary whose texts are then made ready for display, right to left as well.
#include "Harness.h"
#include "app/Localized.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillaby::Localized;
    quillaby::fuzz::GameInTheCity().CurrentRun();
    for (const auto& [key, text] : Localized::ReadDictionary(quillaby::fuzz::TextOf(data, size), "Fuzzed")) {
        (void)Localized::reverse(text);
        (void)Localized::IsTextRTL(text);
        (void)Localized::Instance().processValue(text);
    }
    return 0;
}
