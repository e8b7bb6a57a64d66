"""The board, in the game's window."""

import signal

from harness import GREEN_ARROW, WindowTest

D1, D6 = (-0.5, -3.5), (-0.5, 1.5)
ON_E4 = (0.5, -0.5)


class BoardTest(WindowTest):
    def test_the_first_puzzle_is_solved_by_a_drag_and_the_second_appears(self):
        game = self.start("quillaby", "--size", "800x600", "--scene", "01.PieceMovesScene")
        game.open_first_puzzle()

        game.point_at(*D1)
        game.xdotool("mousedown", 1)
        game.point_at(*D6)
        game.xdotool("mouseup", 1)
        game.wait_for_picture("the second puzzle's arrow", lambda picture: picture.shows(GREEN_ARROW, *ON_E4))

        self.assertEqual(game.end(signal.SIGTERM), 0)
        self.assertEqual(game.lines(), [])
