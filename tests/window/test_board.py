"""The board, in the game's window."""

import signal

from harness import WindowTest

PAPYRUS, GREEN_ARROW = 0xFFF4D6, 0x00E400

# Places on a 4:3 screen. The level's own title is lapis like the grid's, so the grid is told by its bare papyrus.
ROOK_LESSON = (-4.35, 1.95)
GRID_MARGINS = ((2.5, -2.2), (-2.8, 0.5))
FIRST_TILE = (-1.8, 2.96)
D1, D6 = (-0.5, -3.5), (-0.5, 1.5)
ON_THE_D_FILE, ON_THE_FOURTH_RANK = (-0.5, 0.4), (1.5, -0.5)


class BoardTest(WindowTest):
    def test_the_first_puzzle_is_solved_by_a_drag_and_the_second_appears(self):
        game = self.start("quillaby", "--size", "800x600", "--scene", "01.PieceMovesScene")

        def tap_until(place, what, shown):
            game.wait_for_picture(what, lambda picture: shown(picture) or game.tap(*place))

        def grid_shown(picture):
            return all(picture.shows(PAPYRUS, *margin, reach=0.1) for margin in GRID_MARGINS)

        tap_until(ROOK_LESSON, "the rook's grid", grid_shown)
        tap_until(FIRST_TILE, "the first puzzle's arrow", lambda picture: picture.shows(GREEN_ARROW, *ON_THE_D_FILE))

        game.point_at(*D1)
        game.xdotool("mousedown", 1)
        game.point_at(*D6)
        game.xdotool("mouseup", 1)
        game.wait_for_picture(
            "the second puzzle's arrow", lambda picture: picture.shows(GREEN_ARROW, *ON_THE_FOURTH_RANK)
        )

        self.assertEqual(game.end(signal.SIGTERM), 0)
        self.assertEqual(game.lines(), [])
