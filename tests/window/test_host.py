"""The desktop host, tried through the sampler."""

import array
import signal

from harness import Picture, WindowTest, wait_for

KING = (0, -1)
FIELD = (0, -3)


class HostTest(WindowTest):
    def record_sound(self):
        """Puts a file in the loudspeaker's place, and returns a function that tells whether it has had a sound."""
        recording = self.home / "sound.wav"
        (self.home / ".alsoftrc").write_text(f"sample-type=int16\n[wave]\nfile={recording}\n")
        self.environment["ALSOFT_DRIVERS"] = "wave"

        def heard():
            samples = recording.read_bytes()[100:] if recording.exists() else b""
            return max(array.array("h", samples[: len(samples) // 2 * 2]), default=0) > 500

        return heard

    def test_a_tap_is_heard_and_every_ending_saves(self):
        heard = self.record_sound()
        endings = [signal.SIGTERM, signal.SIGINT, signal.SIGHUP, "the close button"]
        for taps, ending in enumerate(endings):
            sampler = self.start("sampler")
            sampler.tap(*KING)
            sampler.wait_for_line("tapped")
            wait_for("a sound", heard)
            self.assertEqual(sampler.close() if ending == "the close button" else sampler.end(ending), 0)
            self.assertEqual(sampler.lines(), [f"started after {taps} taps", "tapped"])
        self.start("sampler").wait_for_line(f"started after {len(endings)} taps")

    def test_a_resized_window_ends_up_like_one_opened_at_that_size(self):
        sampler = self.start("sampler", "--scene", "Still", "--size", "900x500")
        expected = sampler.wait_for_picture("the scene", Picture.is_painted)
        self.assertEqual(expected.size, (900, 500))
        sampler.end(signal.SIGTERM)

        sampler = self.start("sampler", "--scene", "Still", "--size", "640x480")
        sampler.point_at(0, 4)
        sampler.resize(900, 500)
        sampler.wait_for_picture("the sharp scene", lambda picture: picture.bytes == expected.bytes)
        sampler.tap(*KING)
        sampler.wait_for_line("tapped")

    def test_typing_editing_and_pasting(self):
        sampler = self.start("sampler")
        sampler.tap(*FIELD)
        sampler.wait_for_line("focused")
        sampler.type("Rook?")
        sampler.hit("BackSpace", "ctrl+a", "ctrl+c", "End", "Return")
        sampler.wait_for_line("submitted Rook")
        sampler.tap(2, FIELD[1])
        sampler.hit("ctrl+v", "KP_Enter")
        sampler.wait_for_line("submitted RookRook")

    def test_the_film_plays_to_its_end_with_sound(self):
        heard = self.record_sound()
        sampler = self.start("sampler", "--scene", "Film")
        sampler.wait_for_line("loaded with 3 tracks")
        first = sampler.wait_for_picture("the film", Picture.is_painted)
        sampler.wait_for_picture("it to move", lambda picture: picture.is_painted() and picture.bytes != first.bytes)
        sampler.wait_for_line("ended")
        self.assertTrue(heard())
        self.assertEqual(sampler.end(signal.SIGTERM), 0)

    def test_it_plays_on_without_a_loudspeaker_and_with_a_damaged_save(self):
        self.environment["ALSOFT_DRIVERS"] = "none"
        self.saved.parent.mkdir(parents=True)
        self.saved.write_text("no database" * 100)
        sampler = self.start("sampler")
        sampler.wait_for_line("set aside")
        sampler.tap(*KING)
        sampler.wait_for_line("tapped")
        self.assertEqual(sampler.end(signal.SIGTERM), 0)
