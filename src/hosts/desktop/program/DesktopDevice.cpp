/*
 * Connects the game to a Unix desktop: environment variables give the settings, the language and
 * the data folder, spdlog writes the log to stderr, and `xdg-open` shows web addresses in a
 * process of its own. The constructor installs the process-wide logger through which `WriteLog`
 * then writes.
 */
#include "hosts/desktop/program/DesktopDevice.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <pwd.h>
#include <spawn.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include "hosts/common/WebAddress.h"
#include "runtime/base/Text.h"

namespace quillaby {
namespace {

// An unset variable looks like an empty one here, unlike in `Setting`. The view points into the
// environment, so it holds only until the variable changes.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string SystemLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = Variable(name);
        // "de_AT.UTF-8" gives "de", and so does the list "de:fr". "C.UTF-8" gives "C", which is
        // too short, so the next variable is tried.
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@:"));
        if (language.size() == 2) return Text::Lower(language);
    }
    return "en";
}

/// Returns an error number, or 0. No shell sees the argument, and the child does not inherit the blocked signals.
int Spawn(std::string program, std::string argument) {
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    // The signal mask above counts only with its flag. A session of its own detaches the child
    // from the game's terminal.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);

    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    // Someone must wait for the child, or it would stay behind as a zombie; a separate thread does
    // so without holding up the game. It copies the process id, as the local is gone by then.
    if (error == 0) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return error;
}

}  // namespace

DesktopDevice::DesktopDevice(const Options& options)
    : info_{.systemLanguage = SystemLanguage(),
            .developer = options.developer,
            .logLevel = options.verbose ? LogLevel::Debug : LogLevel::Warning} {
    // The name gets registered with spdlog, which throws if it is taken, so a process can
    // construct just one device.
    spdlog::set_default_logger(spdlog::stderr_color_mt("quillaby"));
    spdlog::set_pattern("%T.%e %^%l%$: %v");
    spdlog::set_level(options.verbose ? spdlog::level::debug : spdlog::level::warn);
}

std::optional<std::string> DesktopDevice::Setting(std::string_view name) const {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    // A variable that is set but empty gives an empty string, not `nullopt`.
    return value;
}

std::int64_t DesktopDevice::UnixMilliseconds() const {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

void DesktopDevice::WriteLog(LogLevel level, std::string_view line) {
    switch (level) {
        // The line is passed as an argument and not as the format, so braces in it are printed as
        // they are.
        case LogLevel::Debug: return spdlog::debug("{}", line);
        case LogLevel::Warning: return spdlog::warn("{}", line);
        case LogLevel::Error: return spdlog::error("{}", line);
    }
}

void DesktopDevice::OpenAddress(std::string_view address) {
    if (!IsWebAddress(address)) return Log::Warning("Only http and https addresses are opened");
    // Reports only a failure to start `xdg-open`; its exit status is dropped.
    if (const int error = Spawn("xdg-open", std::string(address))) {
        Log::Warning("Cannot open the browser through xdg-open: {}", std::strerror(error));
    }
}

std::filesystem::path DesktopDevice::DataFolder() {
    const std::filesystem::path data = Variable("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it falls through to the
    // home folder just as a relative one does.
    if (data.is_absolute()) return data / "quillaby";

    std::filesystem::path home = Variable("HOME");
    // The user database is asked only when HOME is empty. Its record is in static storage, so the
    // folder is copied at once.
    if (const passwd* user = home.empty() ? getpwuid(getuid()) : nullptr) home = user->pw_dir;
    if (home.empty()) throw std::runtime_error("there is nowhere to save the game: set HOME or XDG_DATA_HOME");
    return home / ".local/share/quillaby";
}

}  // namespace quillaby
