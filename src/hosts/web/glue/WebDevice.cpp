/*
 * Answers questions about the browser from its globals and from the page's configuration. The
 * constructor gathers the fixed facts once, while settings, the clock, the log and opened
 * addresses go to the scripts at each call.
 */
#include "hosts/web/glue/WebDevice.h"

#include "hosts/common/WebAddress.h"
#include "runtime/base/Text.h"

namespace quillaby {

// `info_` reads `configuration_` while being built, so it must stay declared after it. A language
// of "en-US" becomes "en". Only a real `true` switches a flag on, not the text "true".
WebDevice::WebDevice(const Script& page)
    : configuration_(page["configuration"]),
      network_(page["network"]),
      info_{.platform = Platform::Web,
            .systemLanguage = Text::Lower(Script::global("navigator")["language"].as<std::string>().substr(0, 2)),
            .pageAddress = Script::global("location")["href"].as<std::string>(),
            .developer = configuration_["developer"].isTrue(),
            .logLevel = configuration_["verbose"].isTrue() ? LogLevel::Debug : LogLevel::Warning} {}

std::optional<std::string> WebDevice::Setting(std::string_view name) const {
    return OptionalText(configuration_["settings"][std::string(name)]);
}

std::int64_t WebDevice::UnixMilliseconds() const {
    // The count of milliseconds is too large for 32 bits, but a double holds it exactly.
    return static_cast<std::int64_t>(Script::global("Date").call<double>("now"));
}

void WebDevice::WriteLog(LogLevel level, std::string_view line) {
    const char* method = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warn" : "log";
    Script::global("console").call<void>(method, std::string(line));
}

void WebDevice::OpenAddress(std::string_view address) {
    if (!IsWebAddress(address)) return Log::Warning("Only http and https addresses are opened");
    network_.call<void>("openPage", std::string(address));
}

}  // namespace quillaby
