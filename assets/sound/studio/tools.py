"""Where things are, and how the outside programs are run."""

import subprocess
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent
RENDERED = SOURCES / "rendered"
RATE = 48000


class RenderError(Exception):
    """A source is wrong, or a program is missing or has failed."""


def run(*command, text=None):
    """Runs a program with `text` as its input, and returns all that it printed."""
    words = [str(word) for word in command]
    try:
        done = subprocess.run(words, input=text or "", capture_output=True, encoding="utf-8", errors="replace")
    except FileNotFoundError:
        raise RenderError(f"{words[0]} is not installed; {SOURCES / 'README.md'} lists the packages") from None
    if done.returncode:
        raise RenderError(f"{' '.join(words)} failed:\n{done.stderr}")
    return done.stdout + done.stderr


def sox(*arguments):
    """Runs sox with repeatable noise and without dither, and refuses a result that has clipped."""
    remarks = run("sox", "-R", "-D", *arguments)
    if "clipped" in remarks:
        raise RenderError(f"sox {' '.join(map(str, arguments))}\n{remarks}")


def ffmpeg(*arguments):
    """Runs ffmpeg, which may overwrite its output."""
    return run("ffmpeg", "-hide_banner", "-nostats", "-y", *arguments)


def seconds(wave):
    """The length of a wave file."""
    return float(run("sox", "--info", "-V1", "-D", wave))


def source_lines(path):
    """The lines of a text source, without blank lines and comments."""
    lines = (line.strip() for line in path.read_text(encoding="utf-8").splitlines())
    return [line for line in lines if line and not line.startswith("#")]


def source_table(path):
    """The entries of a source made of KEY=value lines."""
    return dict(line.split("=", 1) for line in source_lines(path))
