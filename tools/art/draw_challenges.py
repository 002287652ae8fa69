"""What stands on a level's board, and the badges of the map."""

from pieces import classic
from pieces.lathe import Finish
from style import *

HORSESHOE = (
    "M30 14H52Q58 14 56 21C46 46 40 58 42 70C44 92 84 92 86 70C88 58 82 46 72 21Q70 14 76 14H98Q104 14 102 21L99 27"
    "C108 42 114 58 112 74C106 130 22 130 16 74C14 58 20 42 29 27L26 21Q24 14 30 14Z"
)
NAILS = ((38, 38), (29, 60), (32, 84), (50, 100))
BADGE_SIZE = (200, 200)


def shoe(material=SILVER):
    nails = both_sides("".join(flat(circle(x, y, 3.6), INK) for x, y in NAILS))
    return solid(HORSESHOE, material) + nails + shine("M23 70Q22 54 30 42", 3)


def hoofprint():
    """Marks a cleared field, and stays quiet beside the gold."""
    return flat(circle(64, 64, 56), GREEN.shade) + flat(circle(64, 64, 50), GREEN.base) + place(shoe(IVORY), 64, 66, 0.66)


def knight():
    return classic.knight(Finish(Tone("#8fd0ff", "#3f8fe0", "#2a62b4"), GOLD))


def medallion(rim, face):
    return (
        flat(ellipse(100, 172, 84, 24), INK, 0.3)
        + solid(circle(100, 104, 84), rim.shade, width=6)
        + solid(circle(100, 92, 84), rim, width=6)
        + solid(circle(100, 92, 64), face, "low", 5)
        + shine("M32 70Q44 32 82 20", 5)
    )


def draw():
    write("challenges/shoe", shoe(GOLD))
    write("challenges/hoofprint", hoofprint())
    write("challenges/knight", knight())
    write("challenges/badge_active", medallion(SILVER, TEAL), *BADGE_SIZE)
    write("challenges/badge_current", medallion(GOLD, GREEN), *BADGE_SIZE)
    write("challenges/badge_closed", medallion(SLATE, Tone("#b9c7d1", "#8499a8", "#6f8494")), *BADGE_SIZE)
