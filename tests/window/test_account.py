"""An account, between the game's window and its development host, each a real program talking real HTTP."""

import contextlib
import hashlib
import json
import random
import signal
import sqlite3
import subprocess
import time
import urllib.error
import urllib.request

from harness import BIN, PATIENCE, WindowTest, wait_for

KEY, IV = "quillaby-development-key", "quillaby-dev-iv0"

BUTTON_GREEN, FIELD_WHITE = 0x3F9A38, 0xFFFFFF

# Places on a 4:3 screen.
LOGIN_OR_LOGOUT = (0, -2.8)
USER_NAME = (0, 2.7)
LOG_IN = (0, -1.15)
NICKNAME = (0, 0.7)


class Family:
    """A client of the host written from its description alone: it enciphers with the openssl command."""

    def __init__(self, port):
        self.base = f"http://127.0.0.1:{port}"
        self.nonce = None
        self.token = None

    def encipher(self, text):
        iv = IV if self.nonce is None else self.nonce.ljust(16, "A")
        command = ["openssl", "enc", "-aes-192-cbc", "-base64", "-A", "-K", KEY.encode().hex(), "-iv"]
        return subprocess.run([*command, iv.encode().hex()], input=text, capture_output=True, text=True).stdout

    def call(self, method, path, document=None):
        body = None if document is None else json.dumps(document)
        stamp = self.encipher(str(time.time_ns() // 1_000_000))
        headers = {"ts": stamp, "Device-Id": "the-familys-laptop"}
        if body is not None:
            digest = hashlib.sha256(f"{body}_{stamp}".encode()).hexdigest()
            headers |= {"signature": self.encipher(digest), "Content-Type": "application/json"}
        if self.token:
            headers["Bearer-Token"] = self.token
        self.nonce = self.nonce or str(random.randrange(100_000, 1_000_000))
        headers["Nonce"] = self.nonce
        request = urllib.request.Request(self.base + path, body and body.encode(), headers, method=method)
        with urllib.request.urlopen(request, timeout=PATIENCE) as answer:
            return json.loads(answer.read() or "{}")

    def sign_up(self, name, password):
        self.call("POST", "/api/register", {"username": name, "email": "mum@example.org", "password": password})
        login = {"username": name, "password": password, "deviceId": "the-familys-laptop", "rememberMe": True}
        self.token = self.call("POST", "/api/authenticate", login)["refreshToken"]

    def settings(self):
        text = self.call("GET", "/api/settings")["settings"]
        return json.loads(text) if text else None


class AccountTest(WindowTest):
    def start_host(self, data="host", port=0):
        """Returns the host's program, and a family that uses it."""
        command = [BIN / "quillaby-backend", "--data", self.home / data, "--port", str(port)]
        host = subprocess.Popen(command, stdout=subprocess.PIPE, text=True)
        self.addCleanup(host.stdout.close)
        self.addCleanup(host.wait, PATIENCE)
        self.addCleanup(host.terminate)
        port = host.stdout.readline().rsplit(":", 1)[-1].strip()
        self.environment["QUILLABY_LOCAL_HOST"] = f"127.0.0.1:{port}"
        return host, Family(port)

    def has_saved(self, key):
        with contextlib.closing(sqlite3.connect(self.saved)) as saved:
            dump = "\n".join(saved.iterdump())
        return key in dump

    def open_tent(self):
        game = self.start("quillaby", "--scene", "Tent", "--size", "800x600")
        game.wait_for_picture("the account menu", lambda picture: picture.shows(BUTTON_GREEN, *LOGIN_OR_LOGOUT))
        time.sleep(1)  # It unrolls.
        return game

    def log_in_through_the_tent(self, family):
        family.sign_up("mira", "open sesame")
        game = self.open_tent()
        game.tap(*LOGIN_OR_LOGOUT)
        game.wait_for_picture("the login page", lambda picture: picture.shows(FIELD_WHITE, *USER_NAME))
        time.sleep(1)  # It slides in.
        game.tap(*USER_NAME)
        game.type("mira")
        game.hit("Tab")
        game.type("open sesame")
        game.hit("Return")
        wait_for("the game's settings on the host", family.settings)
        self.assertEqual(game.end(signal.SIGTERM), 0)
        self.assertTrue(self.has_saved("REFRESH_KEY") and self.has_saved("PROGRESS_mira"))

    def test_a_login_typed_in_the_tent_is_remembered_and_kept_in_step(self):
        _, family = self.start_host()
        self.log_in_through_the_tent(family)

        game = self.open_tent()
        game.tap(*NICKNAME)
        game.hit("ctrl+a")
        game.type("Mira the Brave")
        game.hit("Return")
        # Only a logged-in game sends its settings, so the stored token has been taken.
        wait_for("the nickname on the host", lambda: family.settings()["UserData"]["Name"] == "Mira the Brave")
        self.assertEqual(game.end(signal.SIGTERM), 0)
        self.assertEqual(game.lines(), [])

    def test_a_token_that_the_host_no_longer_knows_leads_from_the_city_to_the_login_page(self):
        host, family = self.start_host()
        self.log_in_through_the_tent(family)
        host.terminate()
        host.wait(PATIENCE)
        self.start_host("another host", family.base.rsplit(":", 1)[-1])

        game = self.start("quillaby", "--scene", "Main", "--size", "800x600")
        game.wait_for_picture(
            "the login page",
            lambda picture: picture.shows(FIELD_WHITE, *USER_NAME) and picture.shows(BUTTON_GREEN, *LOG_IN),
        )
        self.assertEqual(game.end(signal.SIGTERM), 0)
        self.assertFalse(self.has_saved("REFRESH_KEY"))
        self.assertEqual(game.lines(), [])
