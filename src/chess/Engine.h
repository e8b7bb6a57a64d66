#pragma once

#include <iostream>

namespace ChessEngine {

/// Greets the console: the smallest proof that a host shows the engine's messages.
struct Engine {
    Engine() { std::cout << "Hello World\n"; }
};

}  // namespace ChessEngine
