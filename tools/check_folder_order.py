"""Fails when a source file includes a header from a folder that comes after its own.

Run in src/ with the folders' names, lowest first.
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^#include "(\w+)/', re.MULTILINE)


def violations(folders):
    for rank, folder in enumerate(folders):
        for source in sorted(Path(folder).rglob("*")):
            if source.suffix in (".h", ".cpp"):
                for included in set(INCLUDE.findall(source.read_text("utf-8"))) & set(folders[rank + 1 :]):
                    yield f"src/{source}: error: {folder}/ may not include {included}/"


if __name__ == "__main__":
    sys.exit("\n".join(violations(sys.argv[1:])) or None)
