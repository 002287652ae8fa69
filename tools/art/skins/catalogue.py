"""The looks of the board skins, in catalogue order."""

from types import ModuleType
from typing import Callable, NamedTuple

from pieces import classic, facet, folk, pixel
from pieces.lathe import Finish
from skins import particles, textures
from style import *


class Skin(NamedTuple):
    id: int
    name: str
    pieces: ModuleType
    white: Finish
    black: Finish
    light: str
    dark: str
    texture: Callable
    frame: str
    particle: Callable
    particle_on_light: Tone
    particle_on_dark: Tone


def pale(body, trim=None, ink=INK):
    return Finish(body, trim or body, ink, ink)


def deep(colour, trim=None, ink="#0e1116"):
    body = Tone(mix(colour, WHITE, 0.3), colour, mix(colour, ink, 0.36))
    return Finish(body, trim or body, ink, mix(colour, WHITE, 0.85))


BOXWOOD = Tone(WHITE, "#fdf3dc", "#dfc79b")
CHALK = Tone(WHITE, "#f4f6f8", "#c3ccd6")
ICE = Tone(WHITE, "#e2f6ff", "#a3d3f0")
ICING = Tone(WHITE, "#fff4f6", "#f3c6d2")
MOON = Tone(WHITE, "#efe9ff", "#bcb0ea")
BRIGHT_GOLD = Tone("#fffbe0", "#ffe07a", "#eeb236")
IVORY_SIDE = pale(BOXWOOD, ink="#2a1c16")
EBONY_SIDE = deep("#4d5563")

SKINS = (
    Skin(
        1, "walnut", classic, IVORY_SIDE, EBONY_SIDE, "#f0d8ab", "#b57d4e", textures.grain, "#6b4226", particles.chip,
        WOOD, IVORY,
    ),
    Skin(
        2, "meadow", folk, pale(BOXWOOD, GOLD), deep("#3f66b8", RED), "#e6efbf", "#7fb35d", textures.grass, "#4a7236",
        particles.leaf, GREEN, GOLD,
    ),
    Skin(
        3, "slate", facet, pale(CHALK, TEAL), deep("#465062", ORANGE), "#d3dbe1", "#7b8fa1", textures.bevel, "#3a4857",
        particles.shard, SLATE, SILVER,
    ),
    Skin(
        4, "marble", classic, pale(CHALK, GOLD), deep("#434952", GOLD), "#e9e8e1", "#4f8a75", textures.veins, "#24463d",
        particles.chip, TEAL, SILVER,
    ),
    Skin(
        5, "glacier", facet, pale(ICE, SILVER, "#12305a"), deep("#2f55a8", BLUE, "#0b1838"), "#cfe9f7", "#6aaede",
        textures.frost, "#2f6aa3", particles.snowflake, BLUE, ICE,
    ),
    Skin(
        6, "candy", folk, pale(ICING, PINK, "#4a1d3a"), deep("#8a3fa8", tone("#6fe0c2"), "#2a0f33"), "#ffe3cf",
        "#f08fb0", textures.sprinkles, "#a8436f", particles.heart, PINK, ICING,
    ),
    Skin(
        7, "arcade", pixel, pale(CHALK, tone("#2fd6e8")), deep("#40306e", tone("#ff4fa0")), "#c9bdf5", "#7d68d6",
        textures.dither, "#2c2160", particles.block, PINK, GOLD,
    ),
    Skin(
        9, "desert", classic, pale(BOXWOOD, TEAL, "#3a1c12"), deep("#7d2f26", GOLD, "#26100c"), "#f7dc9c", "#df9150",
        textures.mosaic, "#17706f", particles.twinkle, TEAL, GOLD,
    ),
    Skin(
        10, "reef", folk, pale(CHALK, tone("#ff8a70")), deep("#1f5f86", GOLD, "#081f30"), "#c8f0e4", "#3fb5bd",
        textures.waves, "#c9a063", particles.bubble, BLUE, ICE,
    ),
    Skin(
        15, "royal", classic, pale(BRIGHT_GOLD, IVORY, "#3d2208"), deep("#3a2c5c", SILVER), "#f3e3cf", "#b2485a",
        textures.damask, "#d49a2a", particles.twinkle, RED, GOLD,
    ),
    Skin(
        16, "volcano", facet, pale(BOXWOOD, ORANGE, "#241210"), deep("#8f2420", GOLD, "#1a0908"), "#b9aaa2", "#857473",
        textures.cracks, "#33232a", particles.ember, RED, ORANGE,
    ),
    Skin(
        17, "starlight", facet, pale(MOON, GOLD, "#191540"), deep("#352e7a", tone("#4fe3e0"), "#08061f"), "#9aa3e6",
        "#6870c6", textures.stars, "#1d1b4a", particles.twinkle, VIOLET, GOLD,
    ),
    Skin(
        18, "dungeon", pixel, pale(BOXWOOD, GOLD), deep("#2f4a45", GREEN), "#cfc9ae", "#8a8f74", textures.bricks,
        "#45412f", particles.block, WOOD, GOLD,
    ),
)

PRACTICE = Skin(
    0, "practice", classic, IVORY_SIDE, EBONY_SIDE, "#e9eedf", "#62a39c", textures.plain, "#1f5c62", particles.twinkle,
    TEAL, IVORY,
)
