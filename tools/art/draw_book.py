"""The Book: bookmarks, the famous players, a picture for each fact, and the king who gives the lessons."""

from draw_brand import DARK_SIDE, LIGHT_SIDE
from icons import objects, treasure
from pieces import classic
from portraits import faces, masters, wardrobe
from portraits.pen import shape
from style import *

PLATE = (320, 160)


def bookmark(cloth):
    ribbon = polygon([(5, -20), (305, -20), (305, 224), (155, 192), (5, 224)], 10)
    return solid(ribbon, cloth.base) + line("M22 0V200L155 174L288 200V0", cloth.light, 3)


def king():
    gown = solid("M36 96Q14 140 10 184Q64 194 118 184Q114 140 92 96Z", RED, "side")
    ermine = solid("M56 100L50 189H78L72 100Z", faces.SNOW, "side", 4) + solid(
        ellipse(64, 102, 36, 13), faces.SNOW, width=4
    )
    spots = "".join(flat(ellipse(64, y, 2, 4), INK) for y in (134, 154, 174))
    arm = tube("M96 124Q112 124 114 106", RED, 13, 4) + shape(circle(114, 97, 8), faces.PEACH)
    face = faces.head(faces.PEACH) + faces.eyes(faces.bright("#3d8bd4")) + faces.brows(SILVER.shade)
    portrait = face + faces.beard(faces.SNOW, 112) + faces.big_nose(faces.PEACH) + wardrobe.crown()
    return gown + ermine + spots + arm + portrait


def _plate(sky):
    floor = "".join(flat(box(16 + 36 * i, 128, 36, 16), (IVORY.base, WOOD.base)[i % 2]) for i in range(8))
    card = solid(box(3, 3, 314, 154, 18), gradient("fade", sky.light, sky.base), width=4)
    return card + floor + line(box(16, 128, 288, 16), INK, 3)


def _standing(piece, x, scale=0.9, side=LIGHT_SIDE):
    """On the plate's floor."""
    return place(piece(side), x, 130 - 52 * scale, scale)


def _arrow(x, y):
    return move(
        solid(polygon([(0, -7), (20, -7), (20, -18), (42, 0), (20, 18), (20, 7), (0, 7)], 3), GOLD, "low", 4), x, y
    )


def palace():
    def tower(x, radius, top):
        dome = f"M{x - radius} {top}Q{x - radius * 1.5} {top - radius} {x} {top - radius * 1.9}Q{x + radius * 1.5} {top - radius} {x + radius} {top}Z"
        return solid(box(x - radius, top, 2 * radius, 128 - top), IVORY, "side", 4) + solid(dome, GOLD, width=4)

    gate = solid("M146 128V102Q146 90 160 82Q174 90 174 102V128Z", NAVY.base, width=4)
    halls = solid(box(104, 92, 112, 36), IVORY, "low", 4) + tower(104, 12, 66) + tower(216, 12, 66) + tower(160, 28, 68)
    return _plate(ORANGE) + halls + gate + _standing(classic.knight, 52, 0.65) + _standing(classic.rook, 268, 0.65)


def mighty_queen():
    radiance = glow(222, 72, 72, WHITE) + sparkle(278, 40, 12) + sparkle(176, 30, 8)
    return (
        _plate(VIOLET)
        + radiance
        + _standing(classic.queen, 70, 0.45)
        + _arrow(116, 96)
        + _standing(classic.queen, 222, 1.05)
    )


def fallen_king():
    toppled = place(classic.king(LIGHT_SIDE), 104, 100, 0.85, -78)
    return (
        _plate(RED)
        + toppled
        + _standing(classic.queen, 230, 1, DARK_SIDE)
        + sparkle(60, 46, 11, GOLD.base)
        + sparkle(92, 34, 7)
    )


def atom():
    orbits = "".join(turn(line(ellipse(160, 70, 62, 22), GOLD.base, 4), angle, 160, 70) for angle in (0, 55, -55))
    sky = "".join(
        sparkle(x, y, r) for x, y, r in [(44, 40, 11), (72, 92, 7), (250, 30, 8), (280, 80, 12), (34, 104, 5)]
    )
    return _plate(NAVY) + sky + orbits + place(classic.pawn(LIGHT_SIDE), 160, 64, 0.6)


def wheat():
    def heap(x, rows):
        spots = [(x + 11 * (i - (rows - row - 1) / 2), 122 - 9 * row) for row in range(rows) for i in range(rows - row)]
        return "".join(solid(ellipse(cx, cy, 6.5, 4.8), GOLD, width=2) for cx, cy in spots)

    return _plate(GREEN) + heap(34, 1) + heap(68, 2) + heap(114, 4) + heap(226, 11)


def tour():
    stops = [(34, 104), (62, 44), (110, 72), (206, 28), (232, 92), (288, 56)]
    route = line("M" + "L".join(f"{x} {y}" for x, y in stops), WHITE, 4)
    return (
        _plate(TEAL)
        + route
        + "".join(solid(circle(x, y, 8), GOLD, width=3) for x, y in stops)
        + _standing(classic.knight, 160, 1)
    )


def automaton():
    def cog(x, y, radius):
        return solid(star(x, y, radius, radius * 0.72, 9, 2), GOLD, width=3) + solid(
            circle(x, y, radius * 0.25), INK, width=1
        )

    peeking = "".join(flat(ellipse(x, 100, 7, 9), WHITE) + flat(circle(x + 2, 101, 3.5), INK) for x in (188, 206))
    doors = "".join(solid(box(x, 78, 66, 42, 4), DEEP.shade, width=3) for x in (90, 164))
    pieces = place(classic.king(LIGHT_SIDE), 124, 42, 0.45) + place(classic.knight(DARK_SIDE), 196, 42, 0.45)
    return (
        _plate(PINK)
        + pieces
        + solid(box(78, 66, 164, 62, 6), WOOD, "low", 4)
        + doors
        + cog(112, 99, 17)
        + cog(139, 105, 12)
        + peeking
    )


def chess_clock():
    def dial(x, hands):
        return solid(circle(x, 88, 28), IVORY, width=4) + line(f"M{x} 88{hands}", INK, 4)

    buttons = solid(box(108, 30, 28, 22, 4), GOLD, width=4) + solid(box(184, 40, 28, 12, 4), GOLD, width=4)
    case = solid(box(80, 48, 160, 80, 12), WOOD, "low", 4)
    return _plate(BLUE) + buttons + case + dial(122, "v-20m0 20h13") + dial(198, "l-8 -18m8 18l-6 12")


def long_game():
    rivals = (
        _standing(classic.rook, 52, 0.75)
        + _standing(classic.bishop, 98, 0.75)
        + _standing(classic.rook, 262, 0.75, DARK_SIDE)
    )
    return _plate(NAVY) + sparkle(232, 30, 9) + sparkle(286, 26, 6) + rivals + place(objects.hourglass(), 178, 76, 0.85)


def rating():
    steps = "".join(solid(box(66 + 48 * i, 112 - 14 * i, 44, 16 + 14 * i, 4), GREEN, "side", 4) for i in range(4))
    return (
        _plate(GOLD)
        + steps
        + place(classic.pawn(LIGHT_SIDE), 88, 86, 0.5)
        + _arrow(132, 52)
        + place(treasure.trophy(), 232, 42, 0.48)
    )


FACTS = (palace, mighty_queen, fallen_king, atom, wheat, tour, automaton, chess_clock, long_game, rating)


def draw():
    for name, cloth in {"openings": GREEN, "facts": BLUE, "players": ORANGE}.items():
        write(f"book/bookmark_{name}", bookmark(cloth), 310, 230)
    for master in masters.ALL:
        write(f"book/players/{master.__name__}", master())
    for number, fact in enumerate(FACTS, 1):
        write(f"book/facts/{number}", fact(), *PLATE)
    write("book/king", king(), 128, 192)
    tail = "M50 6L5 30L50 62"
    write("book/bubble_tail", flat(tail + "H56V6Z", IVORY.base) + line(tail), 56, 70)
