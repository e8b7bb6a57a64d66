"""The game itself, in its window."""

import signal

from harness import Picture, WindowTest


class GameTest(WindowTest):
    def test_it_opens_a_scene_and_quits_without_a_complaint(self):
        game = self.start("quillaby", "--developer", "--scene", "Widgets")
        game.wait_for_picture("the scene", Picture.is_painted)
        self.assertEqual(game.end(signal.SIGTERM), 0)
        self.assertEqual(game.lines(), [])
