#!/usr/bin/env python3
"""Lays pictures out side by side in a PNG, to be looked at. Needs rsvg-convert."""

import argparse
import base64
import subprocess
from pathlib import Path

from style import DEEP, IVORY

GAP = 10
LABEL_HEIGHT = 14


def cell(picture, x, y, size, background):
    data = base64.b64encode(picture.read_bytes()).decode()
    square = f'x="{x}" y="{y}" width="{size}" height="{size}"'
    return (
        f'<rect {square} fill="{background}"/><image {square} href="data:image/svg+xml;base64,{data}"/>'
        f'<text x="{x + size / 2}" y="{y + size + LABEL_HEIGHT - 2}">{picture.stem[: size // 6]}</text>'
    )


def sheet(pictures, size, columns, backgrounds):
    step_x, step_y = size + GAP, size + GAP + LABEL_HEIGHT
    width, height = columns * step_x + GAP, -(-len(pictures) // columns) * step_y + GAP
    cells = ""
    for index, picture in enumerate(pictures):
        row, column = divmod(index, columns)
        background = backgrounds[(row + column) % len(backgrounds)]
        cells += cell(picture, GAP + column * step_x, GAP + row * step_y, size, background)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="sans-serif" '
        f'font-size="11" text-anchor="middle" fill="{IVORY.base}">'
        f'<rect width="100%" height="100%" fill="{DEEP.shade}"/>{cells}</svg>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    parser.add_argument("pictures", type=Path, nargs="+", help="SVG files, or folders of them")
    parser.add_argument("--size", type=int, default=128, help="pixels for each picture")
    parser.add_argument("--columns", type=int, default=10)
    parser.add_argument("--backgrounds", nargs="+", default=[DEEP.base, IVORY.base], help="colours, used in turn")
    options = parser.parse_args()
    pictures = [
        file for path in options.pictures for file in (sorted(path.rglob("*.svg")) if path.is_dir() else [path])
    ]
    svg = sheet(pictures, options.size, options.columns, options.backgrounds)
    subprocess.run(["rsvg-convert", "--unlimited", "--output", options.output], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
