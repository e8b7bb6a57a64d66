#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace ChessEngine {

/// Collects what the engine writes to the console while it lives.
class ConsoleCapture {
public:
    ConsoleCapture() : console_(std::cout.rdbuf(text_.rdbuf())) {}
    ~ConsoleCapture() { std::cout.rdbuf(console_); }

    /// Everything written since the last call.
    std::string Take() {
        std::string written = text_.str();
        text_.str("");
        return written;
    }

private:
    std::ostringstream text_;
    std::streambuf* console_;
};

}  // namespace ChessEngine
