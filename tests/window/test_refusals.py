"""Whatever keeps the game from starting is told in one line."""

import shutil
import subprocess
from pathlib import Path

from harness import BIN, PATIENCE, WindowTest


class RefusalTest(WindowTest):
    def assert_refused(self, reason, *options, program=BIN / "quillaby"):
        ended = subprocess.run(
            [program, *options], env=self.environment, capture_output=True, text=True, timeout=PATIENCE
        )
        self.assertEqual(ended.returncode, 1)
        self.assertRegex(ended.stderr, rf"\A{Path(program).name}: .*{reason}.*\n\Z")

    def test_bad_options(self):
        self.assert_refused("--colour", "--colour")
        self.assert_refused("Nowhere", "--scene", "Nowhere")
        for size in ["big", "800", "800x", "0x0", "800x600x3", "99999999999x600"]:
            self.assert_refused("--size", "--size", size)

    def test_no_display(self):
        self.environment["DISPLAY"] = ":4321"
        self.assert_refused("display")
        del self.environment["DISPLAY"]
        self.assert_refused("display")

    def test_no_assets(self):
        (self.home / "bin").mkdir()
        self.assert_refused("assets", program=shutil.copy(BIN / "quillaby", self.home / "bin"))

    def test_settings_of_the_wrong_length(self):
        backend = [BIN / "quillaby-backend", "--data", self.home / "host"]
        for name, value in [("QUILLABY_SIGNING_KEY", "k" * 23), ("QUILLABY_SIGNING_IV", "i" * 17)]:
            with self.subTest(name):
                self.environment[name] = value
                self.assert_refused(name)
                self.assert_refused(name, *backend[1:], program=backend[0])
                del self.environment[name]
        self.environment["QUILLABY_DEBUG_UNLOCK"] = "1234"
        self.assert_refused("QUILLABY_DEBUG_UNLOCK")
