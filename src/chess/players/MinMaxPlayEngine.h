#pragma once

#include <stdexcept>

#include "chess/players/PlayEngine.h"

namespace ChessEngine {

/// The game has no full-width search; whoever asks for one gets an error at once rather than a weaker opponent.
class MinMaxPlayEngine : public PlayEngine {
public:
    std::string Play(const Board&) override { Refuse(); }
    void Stop() override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("The minimax opponent is not implemented"); }
};

}  // namespace ChessEngine
