#pragma once

#include <string_view>

#include "puzzles/status/ILevelStatus.h"
#include "runtime/base/Log.h"

namespace quillaby::LevelsTester {

/// Writes a status to the console log under a heading, for debugging.
inline void printData(std::string_view msg, const ILevelStatus& status) {
    Log::Debug("{}\nPlanned: {}\nCompleted: {}\nSuccess rate: {}\nProgress: {}", msg, status.GetPlanned(),
               status.GetCompleted(), status.GetSuccessRateWeighted(), status.GetProgress());
}

}  // namespace quillaby::LevelsTester
