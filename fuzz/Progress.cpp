// A progress document as an account sends it, applied to a running game.
#include "Harness.h"
#include "progress/ProgressManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quillaby::Player& game = quillaby::fuzz::GameInTheCity();
    game.CurrentRun();
    quillaby::ProgressManager::Instance().ProcessProgress(
        {.progress = std::string(quillaby::fuzz::TextOf(data, size))});
    quillaby::fuzz::Settle(game);
    return 0;
}
