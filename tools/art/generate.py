#!/usr/bin/env python3
"""Redraws resources/art: every draw_*.py beside this file, or only those named (`generate.py icons skins`)."""

import importlib
import sys
from pathlib import Path

PREFIX = "draw_"


def main():
    groups = sys.argv[
        1:] or sorted(path.stem.removeprefix(PREFIX) for path in Path(__file__).parent.glob(PREFIX + "*.py")
    )
    for group in groups:
        importlib.import_module(PREFIX + group).draw()


if __name__ == "__main__":
    main()
