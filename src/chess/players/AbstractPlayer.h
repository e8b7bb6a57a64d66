#pragma once

#include <atomic>
#include <random>
#include <string>
#include <vector>

#include "chess/players/PlayEngine.h"

namespace ChessEngine {

/// An opponent that plays one side and leaves only the choice among the legal moves to its subclass.
class AbstractPlayer : public PlayEngine {
public:
    /// The generator must outlive the player. With the same seed it plays the same game on every host.
    AbstractPlayer(ChessEngine::Color color, std::mt19937& random) : color_(color), random_(random) {}

    std::string Play(const Board& board) override;
    void Stop() override { SetIsRunning(false); }

    ChessEngine::Color Color() const { return color_; }

    /// A search goes deeper only while this holds.
    bool IsRunning() const { return isRunning_; }
    void SetIsRunning(bool running) { isRunning_ = running; }

protected:
    /// Called with at least one move.
    virtual std::string GetNextMove(const Board& board, const std::vector<std::string>& allValidMoves) = 0;

    std::mt19937& Random() const { return random_; }

    /// An index below `count`. The standard distributions would differ from one standard library to the next.
    static std::size_t Draw(std::mt19937& random, std::size_t count) { return random() % count; }

private:
    ChessEngine::Color color_;
    std::mt19937& random_;
    std::atomic<bool> isRunning_ = false;
};

}  // namespace ChessEngine
