"""The board, in the game's window."""

import signal
import time

from harness import WindowTest

PAPYRUS, GREEN_ARROW = 0xFFF4D6, 0x00E400
# Longer than a menu takes to open or a scene to load.
SETTLING = 1.5

# Places on a 4:3 screen. The level's own title is lapis like the grid's, so the grid is told by its bare papyrus.
ROOK_LESSON = (-4.35, 1.95)
GRID_PAPER = (-2.2, -1), (2.2, -1.5), (1.3, -0.8)
FIRST_TILE = (-1.8, 2.96)
D1, D6 = (-0.5, -3.5), (-0.5, 1.5)
ON_THE_D_FILE = (-0.5, 0.4)
ON_E4 = (0.5, -0.5)


class BoardTest(WindowTest):
    def test_the_first_puzzle_is_solved_by_a_drag_and_the_second_appears(self):
        game = self.start("quillaby", "--size", "800x600", "--scene", "01.PieceMovesScene")

        def tap_until(place, what, colour, *where):
            """Taps again only once a tap has had the time to open what it opens: a hasty second tap would land on
            whatever is opening, or on what lies beneath it."""

            def seen(picture):
                if all(picture.shows(colour, *spot) for spot in where):
                    return True
                game.tap(*place)
                time.sleep(SETTLING)
                return False

            game.wait_for_picture(what, seen)

        tap_until(ROOK_LESSON, "the grid", PAPYRUS, *GRID_PAPER)
        tap_until(FIRST_TILE, "the first puzzle's arrow", GREEN_ARROW, ON_THE_D_FILE)

        game.point_at(*D1)
        game.xdotool("mousedown", 1)
        game.point_at(*D6)
        game.xdotool("mouseup", 1)
        game.wait_for_picture("the second puzzle's arrow", lambda picture: picture.shows(GREEN_ARROW, *ON_E4))

        self.assertEqual(game.end(signal.SIGTERM), 0)
        self.assertEqual(game.lines(), [])
