#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/Player.h"

/// The entry point that libFuzzer calls with each input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace quillaby::fuzz {

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A game in the city, launched once, for the readers that need the catalogue and the services around them.
/// Whatever the inputs leave behind carries over to the next, as it would in a long session.
Player& GameInTheCity();

/// Lets the game take the input in, and fails at once when it has crashed or stopped answering.
void Settle(Player& game);

}  // namespace quillaby::fuzz
