#pragma once

#include <string_view>

#include "support/Player.h"

namespace quillaby {

/// How a piece gets from the box onto a pan.
enum class Handling { Drag, TapThenPan };

/// Opens the box of the scene "Scales" unless it is open.
void OpenPieceBox(Player& player);

/// Moves one piece, such as 'r', from the open box to "LeftPan" or "RightPan", and waits until it has landed.
void PutOnPan(Player& player, char letter, Handling handling = Handling::Drag, std::string_view pan = "RightPan");

/// Matches the running puzzle's pieces on the right pan, which must be empty, and returns when it has been rewarded.
/// The next puzzle, or the way back, follows three seconds later.
void SolveBalancePuzzle(Player& player, Handling handling = Handling::Drag);

/// Solves the running puzzle and all after it, and returns when the scene has been left.
void SolveBalanceLesson(Player& player, Handling handling = Handling::Drag);

}  // namespace quillaby
