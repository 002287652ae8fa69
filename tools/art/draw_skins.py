"""The pictures of every board skin, the markers and arrows, and the table through which the game finds them."""

import json
import random

from pieces.lathe import KINDS
from skins import markers
from skins.catalogue import PRACTICE, SKINS
from style import *

TABLE = ROOT / "resources" / "skins" / "skins.json"
FILES = 8
ICON_SIZE = 288


def saved(name, drawing, *size):
    write(name, drawing, *size)
    return f"qrc:/art/{name}.svg"


def camel_case(name):
    first, *rest = name.split("_")
    return first + "".join(word.title() for word in rest)


def squares(skin, count):
    """The top left square is light, as it is from either player's seat."""
    chance = random.Random(skin.id)
    drawing = flat(box(0, 0, count * CANVAS, count * CANVAS), skin.light)
    for row in range(count):
        for column in range(count):
            colour = skin.dark if (row + column) % 2 else skin.light
            drawing += move(
                flat(box(0, 0, CANVAS, CANVAS), colour) + skin.texture(colour, chance), column * CANVAS, row * CANVAS
            )
    return drawing


def icon(skin):
    rim = (ICON_SIZE - 2 * CANVAS) / 2
    frame = solid(box(3, 3, ICON_SIZE - 6, ICON_SIZE - 6, 22), skin.frame, width=6)
    pieces = skin.pieces
    top = pieces.knight(skin.black) + move(pieces.queen(skin.black), CANVAS)
    bottom = pieces.king(skin.white) + move(pieces.pawn(skin.white), CANVAS)
    edge = line(box(0, 0, 2 * CANVAS, 2 * CANVAS), INK, 3, 0.6)
    return frame + move(squares(skin, 2) + edge + top + move(bottom, 0, CANVAS), rim, rim)


def frame_colours(skin):
    is_pale = int(skin.frame[3:5], 16) > 140
    return {
        "color": skin.frame, "light": mix(skin.frame, WHITE, 0.22), "shade": mix(skin.frame, INK, 0.4),
        "text": INK if is_pale else IVORY.base,
    }


def entry(skin):
    folder = f"skins/{skin.name}"

    def side(name, finish):
        return [saved(f"{folder}/{name}_{kind}", getattr(skin.pieces, kind)(finish)) for kind in KINDS]

    def capture(name, material):
        return {"particle": saved(f"{folder}/capture_{name}", skin.particle(material)), "color": material.base}

    return {
        "id": skin.id,
        "name": skin.name,
        "icon": saved(f"{folder}/icon", icon(skin), ICON_SIZE, ICON_SIZE),
        "board": saved(f"{folder}/board", squares(skin, FILES), FILES * CANVAS, FILES * CANVAS),
        "lightSquare": skin.light,
        "darkSquare": skin.dark,
        "frame": frame_colours(skin),
        "white": side("white", skin.white),
        "black": side("black", skin.black),
        "lightTileCapture": capture("light", skin.particle_on_light),
        "darkTileCapture": capture("dark", skin.particle_on_dark),
    }


def draw():
    table = {
        "skins": [entry(skin) for skin in SKINS],
        "practice": entry(PRACTICE),
        "markers": {camel_case(name): saved(f"markers/{name}", drawing) for name, drawing in markers.markers().items()},
        "arrows": {
            name: saved(f"markers/arrow_{name}", drawing, *markers.ARROW_SIZE)
            for name, drawing in markers.arrows().items()
        },
        "arrowCaps": {"tail": markers.ARROW_TAIL, "head": markers.ARROW_HEAD},
    }
    TABLE.parent.mkdir(exist_ok=True)
    TABLE.write_text(json.dumps(table, indent=2) + "\n")
