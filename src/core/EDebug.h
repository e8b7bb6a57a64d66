#pragma once

#include <string_view>

#include "runtime/base/Log.h"

/// For messages that no player is meant to see. They reach the console only when its debug level is switched on.
namespace quillaby::EDebug {

inline void Log(std::string_view msg) {
    quillaby::Log::Debug("{}", msg);
}

template <class... Arguments>
void LogFormat(fmt::format_string<Arguments...> mask, Arguments&&... args) {
    quillaby::Log::Debug(mask, std::forward<Arguments>(args)...);
}

}  // namespace quillaby::EDebug
