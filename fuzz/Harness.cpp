#include "Harness.h"

namespace quillaby::fuzz {

Player& GameInTheCity() {
    static Player* game = [] {
        auto* player = new Player();  // Never deleted: libFuzzer ends the process without unwinding.
        player->Launch("Main");
        return player;
    }();
    return *game;
}

void Settle(Player& game) {
    game.Step(3);
    game.TakeErrors();  // Bad input is meant to be logged.
}

}  // namespace quillaby::fuzz
