// The settings record as it comes from the device's store or from an account, applied to a running game.
#include "Harness.h"
#include "app/Game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quillaby::Player& game = quillaby::fuzz::GameInTheCity();
    game.CurrentRun();
    quillaby::Game::Instance().LoadGameData(quillaby::fuzz::TextOf(data, size), true);
    quillaby::fuzz::Settle(game);
    quillaby::Game::Instance().ResetToDefaults();
    return 0;
}
