#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace quillaby {

enum class LogLevel { Debug, Warning, Error };

/// The console log. Diagnostics go to `Debug`, which a player never sees.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Sends this run's lines from `lowest` upward to `sink`. Until then, warnings and errors go to standard error.
void SetSink(LogLevel lowest, Sink sink);

void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Arguments>
void Debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Debug, format, fmt::make_format_args(arguments...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

void Exception(const std::exception& exception);

}  // namespace Log

/// Calls a handler. An exception is logged and ends that handler, not the game.
template <class Handler>
void Guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

}  // namespace quillaby
