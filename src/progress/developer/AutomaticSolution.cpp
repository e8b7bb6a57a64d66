/*
 * Replays wrong moves and then a correct solution on each of a level's puzzles of the chosen coin,
 * with wallet updates switched off meanwhile. A level that isn't found leaves the wallet
 * untouched.
 */
#include "progress/developer/AutomaticSolution.h"

#include "progress/wallet/WalletManager.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

void AutomaticSolution::OnRelease() {
    GenerateSolution();
    if (SceneObject* parent = Object().Parent()) parent->Destroy();
}

void AutomaticSolution::GenerateSolution() const {
    const auto* level = LevelFactory::GetLevel(Level);
    if (!level) return;
    WalletManager& wallet = WalletManager::Instance();
    wallet.IsWalletUpdateEnabled = false;
    Guarded([&] {
        for (Puzzle* puzzle : level->GetPuzzles()) {
            if (puzzle->CoinType() == CoinType) SetPuzzle(*puzzle, Percentage);
        }
    });
    // Switched back on before the one call that stands for the whole batch.
    wallet.IsWalletUpdateEnabled = true;
    wallet.OnWalletUpdated();
}

void AutomaticSolution::SetPuzzle(Puzzle& p, float percentage) {
    p.Status.Reset();
    for (int move = 0; move < WrongMovesFor(percentage); ++move) p.Status.WrongMove();
    p.Status.CorrectSolution();
}

// The match is exact: 60 gives two wrong moves, while 70 gives none, like 100.
int AutomaticSolution::WrongMovesFor(float percentage) {
    if (percentage == 40) return 3;
    if (percentage == 60) return 2;
    return percentage == 80 ? 1 : 0;
}

}  // namespace quillaby
