"""The board, in the game's window."""

import signal

from harness import WindowTest

LAPIS, GREEN_ARROW, RED_ARROW = 0x2F62B0, 0x00E400, 0xE40000

# Places on a 4:3 screen.
ROOK_LESSON = (-4.35, 1.95)
MENU_TITLE = (-2, 4.15)
FIRST_TILE = (-1.8, 2.96)
D1, D6 = (-0.5, -3.5), (-0.5, 1.5)
ON_THE_D_FILE = (-0.5, 0.4)


class BoardTest(WindowTest):
    def test_the_first_puzzle_is_solved_by_a_drag_and_the_second_appears(self):
        game = self.start("quillaby", "--size", "800x600", "--scene", "01.PieceMovesScene")

        def tap_until(place, what, colour, where):
            def seen(picture):
                return picture.shows(colour, *where) or game.tap(*place)

            game.wait_for_picture(what, seen)

        tap_until(ROOK_LESSON, "the grid", LAPIS, MENU_TITLE)
        tap_until(FIRST_TILE, "the first puzzle's arrow", GREEN_ARROW, ON_THE_D_FILE)

        game.point_at(*D1)
        game.xdotool("mousedown", 1)
        game.point_at(*D6)
        game.xdotool("mouseup", 1)
        game.wait_for_picture("the second puzzle's arrow", lambda picture: picture.shows(RED_ARROW, *ON_THE_D_FILE))

        self.assertEqual(game.end(signal.SIGTERM), 0)
        self.assertEqual(game.lines(), [])
