#pragma once

#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "FaultyLine.h"
#include "support/ChessPlayer.h"

namespace quillaby {

/// One device of the soak, played by taps as a child and a parent would: puzzles in the order of the course, the
/// upgrades that the city offers, and a login or a registration in the tent.
class Child {
public:
    ChessPlayer game;
    FaultyLine line;
    /// The account that the device logs in to, or registers, when it is told to.
    std::string username;
    /// Whether the account may still have to be made.
    bool mayRegister = false;
    /// Whether the device has been logged in to its account at least once.
    bool hasJoined = false;
    /// Runs after each thing that a screen shows: a success, a purchase, a login.
    std::function<void()> shown;

    Child(std::uint32_t seed, std::mt19937& random, int backendPort);

    bool IsRunning() const { return isRunning_; }
    bool IsLoggedIn();

    /// Launches the game into the city.
    void Start();
    void Kill();
    void Quit();

    /// Solves up to so many of the course's next puzzles, and goes back to the city.
    void SolveSome(int puzzles);
    /// Buys what the upgrades menu offers, one stage after another.
    void BuyUpgrades();
    /// Logs in, or registers, in the tent. Leaves the game in the tent when that fails.
    void Join();

private:
    bool Register();
    bool LogIn();
    /// Waits until the login is done or has failed.
    bool AwaitLogin();

    std::mt19937& random_;
    bool isRunning_ = false;
};

}  // namespace quillaby
