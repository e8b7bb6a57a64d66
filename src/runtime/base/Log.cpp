/*
 * Filters lines by the current run's lowest level and passes the rest, formatted, to its sink.
 */
#include "runtime/base/Log.h"

#include <cstdio>

#include "runtime/base/PerRun.h"

namespace quillaby::Log {
namespace {

struct Destination {
    LogLevel lowest = LogLevel::Warning;
    Sink sink = [](LogLevel, std::string_view line) { fmt::print(stderr, "{}\n", line); };
};

}  // namespace

void SetSink(LogLevel lowest, Sink sink) {
    PerRun<Destination>() = {lowest, std::move(sink)};
}

void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    static const Destination outsideAnyRun;
    // `Current` throws without a run, and a run stops being current before its objects are
    // destroyed, so lines from their destructors can land in the fallback.
    const Destination& destination = RunState::Exists() ? PerRun<Destination>() : outsideAnyRun;
    if (level >= destination.lowest) destination.sink(level, fmt::vformat(format, arguments));
}

void Exception(const std::exception& exception) {
    Error("Exception: {}", exception.what());
}

}  // namespace quillaby::Log
