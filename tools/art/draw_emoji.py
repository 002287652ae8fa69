"""The faces that players send each other in an online game."""

from style import *

MOUTH = "#7a2430"


def head(material=GOLD):
    return solid(circle(64, 66, 52), material) + shine("M27 52Q32 34 48 27")


def eye(x, y=58, size=1):
    return flat(ellipse(x, y, 6 * size, 9 * size), INK) + flat(circle(x - 1.5, y - 3.5 * size, 2.4 * size), WHITE)


def eyes(y=58, size=1):
    return eye(46, y, size) + eye(82, y, size)


def cheeks():
    return both_sides(flat(ellipse(30, 76, 8, 5), PINK.base, 0.7))


def grin():
    return (solid("M36 76H92Q90 104 64 104Q38 104 36 76Z", MOUTH, width=4)
            + flat("M40 78H88L86 86H42Z", WHITE) + flat("M51 98Q64 88 77 98Q64 105 51 98Z", PINK.base))


def heart(x, y):
    return move(solid("M0 14Q-17 2 -15 -7Q-11 -17 0 -8Q11 -17 15 -7Q17 2 0 14Z", RED, width=3.5), x, y)


def drop(x, y):
    return move(solid("M0 -13Q10 1 9 6Q7 13 0 13Q-7 13 -9 6Q-10 1 0 -13Z", BLUE, width=3.5), x, y)


SMILE = line("M42 82Q64 104 86 82")
FROWN = line("M46 96Q64 80 82 96")
WORRIED_BROWS = both_sides(line("M34 48Q44 47 52 40", width=4))

FACES = {
    "smile": head() + cheeks() + eyes() + SMILE,
    "sad": head() + eyes(64) + WORRIED_BROWS + FROWN,
    "surprised": head() + eyes(58, 1.25) + both_sides(line("M36 38Q46 31 55 37", width=4))
    + solid(ellipse(64, 92, 11, 13), MOUTH, width=4),
    "thinking": head() + eye(49, 60) + eye(85, 58) + line("M38 46H56M74 42Q85 33 96 42", width=4)
    + line("M50 93Q64 85 82 88") + solid(circle(108, 26, 7), IVORY, width=3.5) + solid(circle(119, 10, 5), IVORY, width=3),
    "wink": head() + cheeks() + eye(46) + line("M72 60Q82 51 93 60") + line("M44 84Q68 102 88 78"),
    "laughing": head() + both_sides(line("M36 48L53 56L36 63")) + grin(),
    "crying": head() + both_sides(line("M34 62Q44 69 55 62")) + WORRIED_BROWS
    + solid("M48 100Q48 80 64 80Q80 80 80 100Z", MOUTH, width=4) + drop(30, 86) + drop(98, 86),
    "sleepy": head() + both_sides(line("M34 62Q44 71 55 62")) + solid(ellipse(62, 92, 7, 8), MOUTH, width=4)
    + tube("M92 12H114L92 36H114", BLUE, 6, width=3.5),
    "angry": head(RED) + eyes(66, 0.9) + both_sides(line("M32 46L56 58", width=6)) + FROWN,
    "in_love": head() + heart(43, 56) + heart(85, 56) + grin(),
    "cool": head() + line("M14 50H114", width=6) + both_sides(flat("M23 48H61Q61 74 42 74Q23 74 23 48Z", INK))
    + shine("M32 56L38 54M76 56L82 54", 3) + line("M48 90Q70 102 86 84"),
    "king": place(head() + cheeks() + eyes(62) + SMILE, 64, 74, 0.9)
    + solid(polygon([(32, 42), (26, 10), (48, 24), (64, 4), (80, 24), (102, 10), (96, 42)], 3), ORANGE, width=4)
    + solid(circle(64, 30, 5), VIOLET, width=3),
}


def draw():
    for name, face in FACES.items():
        write(f"emoji/{name}", face)
