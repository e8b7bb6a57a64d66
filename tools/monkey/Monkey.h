#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "runtime/host/Network.h"
#include "support/ChessPlayer.h"
#include "support/Ledger.h"

namespace quillaby {

/// The first thing that went wrong, with the step at which it was seen.
struct Fault {
    long step = 0;
    std::string what;
};

/// Plays the game as a small child would: taps anywhere, drags, double taps, keys, turns and resizes the screen and
/// changes the language, at random moments and in every scene, with enough sensible moves mixed in to get deep. The
/// backend it talks to answers late, wrongly or never. The same seed plays the same game.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed);

    /// Plays so many minutes of game time and returns the first fault, or none.
    std::optional<Fault> Play(float minutes);

    long Steps() const { return step_; }
    /// How often a sensible move could not be finished.
    long GaveUp() const { return gaveUp_; }
    /// The scenes that it saw, with how many steps each.
    const std::map<std::string, long>& Scenes() const { return scenes_; }

private:
    void Act();
    void TapSomething();
    void TapAnywhere();
    void DragAnywhere();
    void DoubleTap();
    void PressKeys();
    void Resize();
    void ChangeLanguage();
    void PlaySensibly();

    /// Throws `PlayerStuck` with what is wrong.
    void Check();
    void CheckBoard();
    void CheckEarnings();
    void CheckAnswering();

    Pending<HttpResponse> Answer();
    void DeliverLateAnswers();

    Vec2 AnyPoint();
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    ChessPlayer game_;
    std::mt19937 random_;
    long step_ = 0;
    std::map<std::string, long> scenes_;
    Ledger earned_;
    long gaveUp_ = 0;
    /// Frames since anything on the screen could be tapped.
    int framesUnanswering_ = 0;
    std::vector<std::pair<int, Pending<HttpResponse>>> lateAnswers_;
    /// The game may say once that an answer of the wrong shape is wrong.
    int excusedErrors_ = 0;
};

}  // namespace quillaby
