"""Arcade pieces on a coarse grid. In a pattern `#` is body, `=` trim and `o` an engraved dot."""

from pieces.lathe import *

CELL = 6
FLOOR = 116


def sprite(pattern, finish):
    rows = pattern.split()
    cells = {(x, y): mark for y, row in enumerate(rows) for x, mark in enumerate(row) if mark != "."}
    left, top = AXIS - len(rows[0]) * CELL / 2, FLOOR - len(rows) * CELL

    def squares(places, margin):
        size = CELL + 2 * margin
        return "".join(box(left + x * CELL - margin, top + y * CELL - margin, size, size) for x, y in places)

    def colour(x, y):
        if cells[x, y] == "o":
            return finish.engraving
        material = finish.trim if cells[x, y] == "=" else finish.body
        if (x - 1, y) not in cells:
            return material.light
        return material.base if (x + 1, y) in cells and (x + 2, y) in cells else material.shade

    layers = {}
    for cell in cells:
        layers[colour(*cell)] = layers.get(colour(*cell), "") + squares([cell], 0)
    painted = [(finish.ink, squares(cells, CONTOUR)), (finish.body.base, squares(cells, 0)), *layers.items()]
    return "".join(f'<path d="{outline}" fill="{paint}" fill-rule="nonzero"/>\n' for paint, outline in painted)


def symmetric(pattern, finish):
    """`pattern` is the left half."""
    return sprite(" ".join(row + row[::-1] for row in pattern.split()), finish)


def pawn(finish):
    return symmetric("....# ...## ..### ..### ...## ..=== ...## ...## ...## ..### .#### =====", finish)


def rook(finish):
    return symmetric(
        "###..# ###..# ###### ###### .===== ..#### ..#### ..###o ..###o ..#### ..#### .##### ###### ======", finish
    )


def knight(finish):
    pattern = """
        ....#..#......
        ....##.#==....
        ....#####==...
        ...#######==..
        ...#o######==.
        ..#########==.
        .###########==
        ############==
        #o###...####==
        ####....####==
        .......#####==
        ......#####==.
        .....######==.
        ....########..
        ...##########.
        ..============
    """
    return sprite(pattern, finish)


def bishop(finish):
    pattern = """
        ....==....
        ....##....
        ...####...
        ..####o#..
        .####o###.
        .###o####.
        .########.
        ..######..
        ...####...
        ..======..
        ...####...
        ...####...
        ...####...
        ..######..
        .########.
        ==========
    """
    return sprite(pattern, finish)


def queen(finish):
    return symmetric(
        "......= ...=..# =..#..# #..#..# ##.##.# .###### ..##### ...#### ...==== ....### .....## .....## ....### ....### ...#### ..##### .======",
        finish,
    )


def king(finish):
    return symmetric(
        ".....= ...=== ...=== .....= .....= .##### ###### ###### .##### ..#### ..==== ...### ...### ...### ..#### .##### ###### ======",
        finish,
    )
