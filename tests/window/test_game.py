"""The game itself, in its window."""

import contextlib
import signal
import sqlite3

from harness import Picture, WindowTest

GO, GOLD, PAPYRUS, TERRACOTTA = 0x35C24A, 0xFFCB3A, 0xFFF4D6, 0xE0603C

# Places on a 4:3 screen.
HEBREW_BUTTON = (-2, -2.9)
LOGO_RIBBON = (0, -0.75)
FILM_FRIEZE = (-5.5, -3.85)
SCROLL = (0, -3.55)
TAP_PROMPT = (3.63, -3.65)


class GameTest(WindowTest):
    def test_it_opens_a_scene_and_quits_without_a_complaint(self):
        game = self.start("quillaby", "--developer", "--scene", "Widgets")
        game.wait_for_picture("the scene", Picture.is_painted)
        self.assertEqual(game.end(signal.SIGTERM), 0)
        self.assertEqual(game.lines(), [])

    def test_the_first_minute_leads_from_a_language_to_the_narrators_in_the_city(self):
        game = self.start("quillaby", "--size", "800x600")

        def wait_to_see(what, colour, place):
            return game.wait_for_picture(what, lambda picture: picture.shows(colour, *place))

        game.wait_for_picture("the start-up screen", Picture.is_painted)
        game.tap(*HEBREW_BUTTON)
        wait_to_see("the logo", TERRACOTTA, LOGO_RIBBON)
        first = wait_to_see("the film", GOLD, FILM_FRIEZE)
        game.wait_for_picture("it to move", lambda picture: picture.bytes != first.bytes)

        wait_to_see("the narrators to ask for a tap", GO, TAP_PROMPT)
        game.tap(*SCROLL)
        game.wait_for_picture("the next line", lambda picture: not picture.shows(GO, *TAP_PROMPT))
        game.tap(0, 2)
        game.wait_for_picture("them to leave", lambda picture: not picture.shows(PAPYRUS, *SCROLL))

        self.assertEqual(game.end(signal.SIGTERM), 0)
        self.assertEqual(game.lines(), [])
        with contextlib.closing(sqlite3.connect(self.saved)) as saved:
            self.assertIn("CITY_Hebrew", "".join(saved.iterdump()))
