"""Eyes, mouths, heads and hair. A human face has its eyes at y = 63 and its chin at y = 93."""

from style import INK, PINK, WHITE, Tone, both_sides, circle, ellipse, flat, line, mirror, move, shine, tone

from .pen import MIDDLE, cord, detail, dots, shape, stroke, symmetric

FAIR = Tone("#fff0e2", "#ffd9bc", "#f2b592")
PEACH = Tone("#ffe3c4", "#f9c595", "#e5a271")
TAN = Tone("#f3c79b", "#dfa06b", "#c4814f")
BROWN = Tone("#d29a6c", "#b5754a", "#975b39")
DARK = Tone("#ad7653", "#8d5838", "#72432b")

BLACK = Tone("#666b85", "#3a3c52", "#292a3d")
CHESTNUT = Tone("#b0764a", "#7d4a2b", "#5d341f")
GINGER = Tone("#ffab66", "#e8702a", "#c2501c")
BLOND = Tone("#fff3b8", "#fbd568", "#e3ac3f")
SNOW = Tone("#ffffff", "#f7fafc", "#cfdae6")
CRIMSON = tone("#c92f4c")
THROAT = "#6e1f33"


# Eyes: each draws the left one about the origin.


def bright(iris="#6b4226"):
    white = detail(ellipse(0, 0, 6, 6.6), WHITE)
    return white + dots(iris, 4.9, (0.6, -0.4)) + dots(INK, 3.3, (0.6, -0.4)) + dots(WHITE, 1.7, (-0.8, -2.4))


def lashes(iris="#6b4226"):
    return bright(iris) + stroke("M5.5 -3Q0 -9.5 -6 -3L-9 -5", width=2.6)


def bead():
    return flat(ellipse(0, 0, 4.4, 5.4), INK) + dots(WHITE, 1.7, (-1, -2)) + dots(WHITE, 0.8, (1.5, 2))


def fierce(iris="#6b4226"):
    white = detail("M-7 -4L6.5 0Q6 6 0 6Q-7 5.5 -7 -4Z", WHITE)
    pupil = dots(iris, 3.6, (0.6, 1.8)) + dots(INK, 2, (0.6, 1.8)) + dots(WHITE, 1, (-0.5, 0.9))
    return white + pupil + stroke("M-8 -4.500L7 -0.5", width=2.8)


def sly(lid, iris="#6b4226"):
    return bright(iris) + detail("M-6.2 -1.500C-6 -8.5 6 -8.5 6.2 -1.500Z", lid) + stroke("M-7.5 -1.500H6", width=2.4)


def feline(iris):
    eye = detail("M-7.5 -3Q3 -10 7 3Q-5 11 -7.5 -3Z", iris)
    return eye + flat(ellipse(0.5, 0, 2.2, 4.6), INK) + dots(WHITE, 1.4, (-1.2, -2))


def happy():
    return stroke("M-5.5 2Q0 -6 5.5 2", width=2.8)


def calm():
    return stroke("M-6 0Q0 6 5.5 0", width=2.6)


def glowing(colour):
    outline = "M-7 -4L7 0Q5 6 -1 5Q-7 4 -7 -4Z"
    return line(outline, colour, 5, 0.35) + flat(outline, colour) + dots(WHITE, 1.8, (0, 1.5))


def eyes(eye, y=63, gap=12, scale=1, right=None):
    left = move(eye, MIDDLE - gap, y, scale)
    return left + mirror(move(right, MIDDLE - gap, y, scale) if right else left)


def brows(colour, slant=0, y=52, width=2.6):
    """A positive slant frowns, a negative one worries."""
    return both_sides(stroke(f"M46 {y + 1 - slant}Q51 {y - 2} 57 {y + slant}", colour, width))


def cheeks(y=74, gap=19):
    return both_sides(flat(ellipse(MIDDLE - gap, y, 5, 3.2), "#ff5f6d", 0.35))


# Mouths


def smile(y=79, half=8):
    return stroke(f"M{64 - half} {y}Q64 {y + half * 0.85} {64 + half} {y}", width=2.3)


def smirk(y=81):
    return stroke(f"M57 {y}Q66 {y + 4} 73 {y - 3}", width=2.3)


def grin(y=77, half=10):
    return detail(
        f"M{64 - half} {y}Q64 {y + 2} {64 + half} {y}Q{62 + half} {y + 9} 64 {y + 9}Q{66 - half} {y + 9} {64 - half} {y}Z",
        WHITE,
    )


def laugh(y=77, scale=1):
    outline = "M-9 0Q0 2 9 0Q8 11 0 11Q-8 11 -9 0Z"
    inside = flat(ellipse(0, 8.4, 4.6, 2.6), PINK.shade) + flat("M-8 0Q0 2 8 0L7 3.600H-7Z", WHITE)
    return move(flat(outline, THROAT) + inside + stroke(outline), MIDDLE, y, scale)


def lips(colour=CRIMSON.base, y=80):
    outline = symmetric(f"M64 {y - 1}Q61 {y - 3} 56 {y - 0.5}Q59 {y + 6} 64 {y + 6}")
    return flat(outline, colour) + stroke(f"M56 {y - 0.5}Q64 {y + 4} 72 {y - 0.5}", width=1.5)


def snout(y=73, colour=INK, size=5):
    """A small nose over the split lip of a cat or a bear."""
    nose = detail(symmetric(f"M64 {y - 3}C{64 - size * 1.5} {y - 4} {64 - size} {y + 1} 64 {y + 3}"), colour)
    return both_sides(stroke(f"M64 {y + 3}V{y + 5}Q60 {y + 11} 55 {y + 6}")) + nose + shine(f"M62 {y - 1.5}h2", 1.2)


def whiskers(y=76, colour=INK):
    return both_sides(stroke(f"M41 {y}L22 {y - 3}M41 {y + 4}L24 {y + 7}", colour, 1.4))


# Heads

OVAL = symmetric("M64 28C44 28 35 40 35 58C35 80 48 93 64 93")
ROUND = symmetric("M64 28C44 28 35 40 34 60C32 84 46 93 64 93")
SQUARE = symmetric("M64 28C44 28 35 38 35 56L36 76Q40 94 64 94")


def head(skin, outline=OVAL, nose=1):
    ears = both_sides(shape(ellipse(34, 66, 5.5, 7), skin.base) + stroke("M32 64Q34 64 34 68", skin.shade))
    tip = move(stroke("M-3 0Q0 3.2 3 0", tone(skin.shade).shade, 2 / nose), MIDDLE, 71.5, nose)
    return ears + shape(outline, skin) + cheeks() + tip


def pointed_ears(skin):
    return both_sides(
        shape("M38 58Q26 56 14 44Q16 70 38 75Z", skin.base) + stroke("M22 55Q26 64 32 66", skin.shade, 2.5)
    )


def earrings(material, radius=4):
    return both_sides(cord(circle(33, 74 + radius, radius), material, 1.4))


def glasses(colour=INK, radius=9.5):
    lens = flat(circle(52, 63, radius), WHITE, 0.2) + stroke(
        circle(52, 63, radius) + f"M{52 - radius} 61L36 58", colour, 2.2
    )
    return both_sides(lens) + stroke("M61.5 62Q64 60 66.5 62", colour, 2.2)


def sunglasses(colour=BLACK):
    lens = detail("M39 57H61Q62 72 50 72Q39 72 39 57Z", colour, "low")
    return stroke("M35 58H93", width=3) + both_sides(lens) + shine("M45 66L50 60M73 66L78 60", 2)


# Hair


def side_parting(hair):
    outline = "M34 62C26 42 32 24 48 22C58 12 86 14 94 30Q101 42 94 62Q88 54 87 42Q66 52 46 40Q40 48 34 62Z"
    return shape(outline, hair) + stroke("M52 29Q66 21 80 27", hair.light, 2.6)


def centre_parting(hair):
    outline = symmetric("M64 23C40 20 27 40 33 66Q38 52 48 48Q59 44 64 35")
    return shape(outline, hair) + stroke("M42 39Q46 31 55 29", hair.light, 2.6)


def fringe(hair):
    outline = symmetric("M64 21C38 21 28 40 32 68L40 51Q52 49 64 50")
    return shape(outline, hair) + stroke("M43 36Q50 27 62 27", hair.light, 2.6) + stroke("M52 49V43M76 49V43")


def long_hair(hair, length=112):
    """Goes behind the shoulders."""
    return shape(
        symmetric(f"M64 22C34 22 27 44 26 66Q25 82 20 {length - 14}Q22 {length} 42 {length}L64 {length}"), hair
    )


def braids(hair, ribbon):
    plait = "".join(shape(ellipse(x, y, 7, 7.5), hair) for x, y in [(29, 101), (28, 91), (29, 81), (31, 71)])
    return both_sides(shape("M29 106Q20 116 28 123Q38 116 29 106Z", hair) + plait + cord("M25 109H33", ribbon, 3))


def moustache(hair, y=75):
    return shape(
        symmetric(f"M64 {y - 1}Q56 {y - 5} 50 {y + 1}Q46 {y + 4} 41 {y}Q43 {y + 10} 54 {y + 8}Q61 {y + 7} 64 {y + 3}"),
        hair,
        "low",
    )


def beard(hair, length=104):
    outline = symmetric(f"M64 75Q50 72 44 76Q38 72 35 62C28 86 42 {length - 8} 64 {length}")
    strands = both_sides(stroke(f"M48 88Q51 {length - 13} 56 {length - 10}", hair.shade))
    return shape(outline, hair) + strands + laugh(81, 0.7) + moustache(hair)


def big_nose(skin, y=71):
    return detail(ellipse(64, y, 6, 5), skin)
