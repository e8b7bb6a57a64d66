/*
 * Plays the balance scene through a Player, as a child would by hand. The lesson loop solves one
 * puzzle after another; each solution opens the box, weighs the left pan, searches the box's stock
 * for letters of the same total and puts these on the right pan one by one. Each step waits for
 * the game to catch up before the next, and a dead end is thrown as PlayerStuck.
 */
#include "support/Weighing.h"

#include <optional>
#include <string>

#include "scales/ScaleTester.h"
#include "scales/box/PieceBox.h"

namespace quillaby {
namespace {

/// Letters of `stock` that weigh exactly so much, with a preference for the earlier ones.
std::optional<std::string> Counterweight(float weight, std::string_view stock, const ScalesBoxCase& box) {
    // Tries the first letter, and skips it only if the rest cannot make up the difference. Say
    // "rbn" weighs 5, 3 and 3 and 6 is wanted: taking r leaves 1, which nothing makes, so r is
    // dropped and the answer is "bn". Zero is tested before an empty stock, so that a match which
    // uses the last letter counts.
    if (weight == 0) return "";
    if (weight < 0 || stock.empty()) return std::nullopt;

    const float first = box.Object().GetChild(stock.substr(0, 1)).Get<Piece>().Weight();
    const auto rest = Counterweight(weight - first, stock.substr(1), box);
    return rest ? stock.front() + *rest : Counterweight(weight, stock.substr(1), box);
}

std::string StockOf(const ScalesBoxCase& box) {
    std::string stock;
    // This order is the search's preference: queens are tried first and pawns last, each as often
    // as the box holds it.
    for (const ScaleBoxItem* item : {&box.queen, &box.rook, &box.bishop, &box.knight, &box.pawn}) {
        stock.append(static_cast<std::size_t>(item->Count), item->tag.front());
    }
    return stock;
}

}  // namespace

void OpenPieceBox(Player& player) {
    const auto& box = player.The<PieceBox>();
    if (!box.IsOpen()) player.Tap("BoxButton");
    player.WaitUntil("the box to open", [&] { return box.IsOpen(); });
}

void PutOnPan(Player& player, char letter, Handling handling, std::string_view pan) {
    // Both are held as Ref because the scene may be left during the wait. The wait then ends as
    // well, and the check after it tells a landing from a loss.
    const Ref<SceneObject> piece = player.Object(fmt::format("Box/{}", letter));
    const Ref<SceneObject> target = player.Object(pan);
    if (handling == Handling::Drag) {
        player.Drag(*piece, target->Position());
    } else {
        player.Tap(*piece);
        player.Tap(*target);
    }
    player.WaitUntil("the piece to land",
                     [&] { return !piece || !target || target->Get<ScaleSurface>().Holds(*piece); });
    if (!piece || !target) throw PlayerStuck("The balance was left before the piece landed");
}

void SolveBalancePuzzle(Player& player, Handling handling) {
    const auto& lesson = player.The<ScaleTester>();
    const ScalePuzzle& puzzle = *lesson.RunningPuzzle();
    // Read before any piece moves, since the final wait looks for a rise above this number.
    const int attempts = puzzle.Status.Attempts;
    OpenPieceBox(player);
    player.WaitUntil("the puzzle's pieces to land", [&] { return lesson.IsLoaded(); });

    const ScalesBoxCase& box = *lesson.pieceBox;
    const auto letters = Counterweight(Scales::GetTotalFrom(lesson.scales->leftScale), StockOf(box), box);
    if (!letters) throw PlayerStuck(fmt::format("Nothing in the box weighs as much as {}", puzzle.pieces));

    for (const char letter : *letters) PutOnPan(player, letter, handling);
    player.WaitUntil("the pans to level", [&] { return puzzle.Status.Attempts > attempts; });
}

void SolveBalanceLesson(Player& player, Handling handling) {
    const Ref<ScaleTester> lesson = player.The<ScaleTester>();
    while (lesson) {
        const ScalePuzzle* puzzle = lesson->RunningPuzzle();
        SolveBalancePuzzle(player, handling);
        // The old puzzle's address is only compared, not followed, so it does not matter whether
        // that puzzle still exists.
        player.WaitUntil("the next puzzle", [&] { return !lesson || lesson->RunningPuzzle() != puzzle; });
    }
}

}  // namespace quillaby
