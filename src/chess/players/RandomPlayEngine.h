/*
 * Picks the move at an index drawn from the player's own generator, so the list must hold at least
 * one.
 */
#pragma once

#include "chess/players/AbstractPlayer.h"

namespace ChessEngine {

/// Plays any legal move.
class RandomPlayEngine : public AbstractPlayer {
public:
    using AbstractPlayer::AbstractPlayer;

protected:
    std::string GetNextMove(const Board&, const std::vector<std::string>& allValidMoves) override {
        return allValidMoves[Draw(Random(), allValidMoves.size())];
    }
};

}  // namespace ChessEngine
