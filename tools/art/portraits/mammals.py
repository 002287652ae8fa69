"""Beasts of farm, forest and savannah."""

from style import *

from .backdrops import *
from .faces import *
from .pen import *
from .wardrobe import *

WIDE_HEAD = symmetric("M64 30C40 30 28 46 27 66C27 86 44 95 64 95")
TUFTED_HEAD = symmetric("M64 31C42 31 32 42 29 58L18 70L27 73L23 81Q44 96 64 96")
PALE_CHEEKS = symmetric("M64 72Q54 70 48 66Q34 62 22 70L29 73L26 80Q44 94 64 94")
GREY = Tone("#dde4ec", "#a4b0bf", "#7f8ca0")


def _round_ears(fur, lining, radius=12, x=34, y=35):
    return both_sides(shape(circle(x, y, radius), fur) + dots(lining, radius * 0.55, (x, y)))


def _pricked_ears(fur, lining, tip=14):
    return both_sides(
        shape(f"M31 56Q23 32 28 {tip}Q46 {tip + 4} 56 34Z", fur)
        + flat(f"M35 44Q31 32 33 {tip + 8}Q42 {tip + 12} 47 34Z", lining)
    )


def _muzzle(colour, y=79):
    return flat(ellipse(64, y, 16, 12.5), colour)


def cat():
    stripes = stroke("M64 33V44M55 34L57 42M73 34L71 42", ORANGE.shade, 3.4)
    face = (
        shape(WIDE_HEAD, ORANGE)
        + stripes
        + _muzzle(IVORY.base)
        + eyes(feline(GREEN.light), 61, 16, 1.2)
        + snout(73, PINK.base, 4)
        + whiskers()
    )
    return (
        checks(TEAL)
        + torso(ORANGE)
        + flat(ellipse(64, 120, 15, 18), IVORY.base)
        + bow_tie(NAVY)
        + _pricked_ears(ORANGE, PINK.base)
        + face
    )


def puppy():
    ears = both_sides(shape("M46 32Q20 26 13 62Q12 82 26 78Q38 68 46 32Z", CHESTNUT))
    tongue = detail("M58 82V91Q64 99 70 91V82Z", PINK) + stroke("M64 85V90", PINK.shade)
    face = (
        shape(ellipse(64, 62, 33, 33), IVORY)
        + flat(ellipse(78, 57, 11, 13), WOOD.light)
        + eyes(bead(), 59, 14, 1.2)
        + tongue
        + snout(73, size=7)
    )
    return hills(GREEN) + torso(IVORY) + cord("M44 96Q64 108 84 96", RED, 6) + beads(GOLD, 6, (64, 111)) + face + ears


def fox():
    face = (
        shape(TUFTED_HEAD, GINGER)
        + flat(PALE_CHEEKS, IVORY.base)
        + eyes(sly(GINGER.shade, "#3f9a4a"), 59, 15, 1.1)
        + snout(76)
    )
    return jungle(GREEN) + torso(GINGER) + scarf(TEAL, 98) + _pricked_ears(GINGER, BLACK.base, 7) + face


def panda():
    patches = both_sides(turn(flat(ellipse(48, 62, 10, 13), BLACK.base), 25, 48, 62))
    bamboo = (
        cord("M100 128L108 76", GREEN, 5)
        + stroke("M100 110l6 1M102 94l6 1")
        + detail(leaf(108, 80, 122, 60), GREEN)
        + detail(leaf(108, 80, 102, 58), GREEN)
    )
    face = shape(WIDE_HEAD, SNOW) + patches + eyes(bright(), 61, 15, 0.8) + cheeks(79, 23) + snout(75)
    return (
        jungle(GOLD)
        + torso(BLACK)
        + flat(ellipse(64, 124, 20, 18), SNOW.base)
        + _round_ears(BLACK, BLACK.shade)
        + face
        + bamboo
    )


def pig():
    ears = both_sides(
        shape("M34 50Q18 36 22 22Q42 20 52 34Z", PINK) + flat("M34 40Q27 34 28 28Q37 28 42 33Z", PINK.shade)
    )
    nose = detail(ellipse(64, 71, 13, 9.5), PINK.shade) + both_sides(flat(ellipse(59, 71, 2.2, 3.6), THROAT))
    face = (
        shape(WIDE_HEAD, PINK)
        + eyes(bead(), 58, 18)
        + nose
        + smile(84, 7)
        + stroke(circle(82, 58, 9.5) + "M91 61Q99 82 90 102", GOLD.light, 2.2)
    )
    hat = turn(
        shape(box(50, 7, 28, 24, 3), BLACK, "side") + detail(box(50, 23, 28, 7), RED) + cord("M44 32H84", BLACK, 3),
        8,
        64,
        30,
    )
    return disc(GREEN) + suit(NAVY) + bow_tie(GOLD, 102) + ears + face + hat


def bear():
    plaid = stroke("M46 100V128M64 100V128M82 100V128M28 110H100M24 122H104", CRIMSON.shade, 4)
    hat = beads(IVORY, 6, (64, 13)) + shape("M42 38C42 10 86 10 86 38Z", TEAL) + cord("M42 38Q64 33 86 38", TEAL, 7)
    face = shape(WIDE_HEAD, WOOD) + _muzzle(PEACH.base, 78) + eyes(bead(), 60, 16) + snout(73, size=7)
    return peaks(BLUE) + torso(RED) + plaid + _round_ears(WOOD, PEACH.shade, 11, 31, 39) + face + hat


def koala():
    ears = both_sides(shape(cloud(25, 44, 16, 17, 9), GREY) + flat(cloud(27, 46, 8, 9, 7), PINK.light))
    face = (
        shape(WIDE_HEAD, GREY)
        + eyes(calm(), 62, 19)
        + cheeks(73, 23)
        + detail(ellipse(64, 67, 8.5, 12), BLACK)
        + shine("M60 63Q60 59 63 58", 2)
        + smile(84, 5)
    )
    return jungle(TEAL) + hoodie(GOLD) + ears + face + detail(leaf(70, 85, 94, 90), GREEN)


def mouse():
    fur = tone("#c9b39f")
    skull = shape(symmetric("M64 36C42 36 33 52 33 66Q38 90 64 96"), fur)
    face = (
        skull
        + eyes(bead(), 63, 13, 1.1)
        + detail(box(60, 83, 8, 8, 2), WHITE)
        + snout(76, PINK.shade, 4)
        + whiskers(77)
    )
    cheese = (
        shape("M78 108L106 92Q116 98 116 108V124H78Z", GOLD, "low")
        + stroke("M78 108H116")
        + dots(GOLD.shade, 3, (90, 116), (106, 114), (103, 101))
    )
    return checks(VIOLET) + hoodie(GREEN) + _round_ears(fur, PINK.base, 20, 29, 35) + face + cheese


def wolf():
    fur = tone("#74869f")
    fangs = both_sides(detail("M55 84L57 91L60 85Z", WHITE))
    face = (
        shape(TUFTED_HEAD, fur)
        + flat(PALE_CHEEKS, SNOW.base)
        + flat(leaf(64, 76, 64, 34, 0.2), fur.shade)
        + eyes(fierce(GOLD.base), 58, 15, 1.2)
        + fangs
        + snout(76, size=7)
    )
    return (
        stars(NAVY)
        + torso(fur)
        + shape(shaggy(64, 98, 22, 16, 9), SNOW)
        + _pricked_ears(fur, SNOW.shade, 8)
        + face
        + stroke("M82 44L76 53", fur.light)
    )


def tiger():
    stripes = both_sides(flat("M29 56L42 62L28 63ZM33 46L45 51L31 52ZM64 35L50 38L64 41ZM64 44L54 47L64 49Z", INK))
    face = (
        shape(TUFTED_HEAD, ORANGE)
        + flat(PALE_CHEEKS, WHITE)
        + stripes
        + eyes(fierce(GREEN.base), 58, 14, 1.1)
        + laugh(81, 0.9)
        + snout(73, PINK.shade, 6)
        + whiskers()
    )
    return jungle(GREEN) + robe(SNOW, BLACK) + _round_ears(ORANGE, IVORY.base, 11) + face


def raccoon():
    mask = flat(symmetric("M64 56Q44 44 28 66Q44 78 64 66"), BLACK.shade)
    face = (
        shape(TUFTED_HEAD, GREY)
        + both_sides(flat(leaf(33, 55, 60, 49), WHITE))
        + _muzzle(WHITE, 81)
        + mask
        + eyes(sly(BLACK.base, GOLD.shade), 62, 16)
        + snout(76)
    )
    gem = shape("M92 100H112L118 108L102 124L86 108Z", TEAL, "side") + stroke(
        "M86 108H118M97 108L102 124L107 108", TEAL.light, 1.4
    )
    return (
        stars(VIOLET)
        + torso(SNOW)
        + stroke("M33 105H95M26 114H102M24 124H104", BLACK.base, 4.5)
        + _pricked_ears(GREY, BLACK.base, 19)
        + face
        + gem
    )


def monkey():
    mask = flat(symmetric("M64 50C52 36 34 50 43 68C34 84 50 92 64 92"), PEACH.base)
    face = (
        shape(ellipse(64, 63, 33, 32), CHESTNUT)
        + mask
        + eyes(bright(), 59, 10)
        + dots(INK, 1.3, (61, 70), (67, 70))
        + laugh(75, 1.3)
    )
    hat = (
        shape("M48 36L66 10L80 36Q64 41 48 36Z", PINK, "side")
        + stroke("M55 29L73 26", WHITE, 3)
        + beads(GOLD, 4.5, (66, 9))
    )
    return rays(TEAL) + hoodie(GOLD) + _round_ears(CHESTNUT, PEACH.shade, 13, 26, 62) + face + hat


def _horse_head(coat, nose):
    ears = both_sides(shape(leaf(48, 40, 36, 10, 0.45), coat) + flat(leaf(45, 32, 39, 18), PINK.base))
    skull = shape(symmetric("M64 26C44 26 37 40 38 58L45 86L64 90"), coat)
    mouth = shape(ellipse(64, 88, 23, 17), nose) + both_sides(flat(ellipse(54, 83, 2.6, 3.6), INK))
    return ears + skull + mouth


def stallion():
    mane = shape(shaggy(64, 62, 30, 36, 12, 9), BLACK)
    forelock = shape("M50 28Q62 10 80 26Q78 42 60 48Q64 40 60 36Q54 42 46 42Q52 36 50 28Z", BLACK)
    face = (
        _horse_head(WOOD, PEACH)
        + flat(leaf(64, 72, 64, 40, 0.25), WHITE)
        + eyes(sly(WOOD.shade), 58, 14)
        + grin(91, 11)
    )
    return checks(GREEN) + torso(WOOD) + mane + medal() + face + forelock


def unicorn():
    mane = "".join(
        shape(cloud(x, y, 12, 14, 7), colour)
        for x, y, colour in [
            (30, 92, BLUE),
            (98, 92, BLUE),
            (29, 70, VIOLET),
            (99, 70, VIOLET),
            (34, 48, PINK),
            (94, 48, PINK),
        ]
    )
    horn = shape("M56 40L64 3L72 40Q64 44 56 40Z", GOLD, "side") + stroke("M58 33L69 28M60 23L67 19")
    face = (
        _horse_head(SNOW, tone("#ffd3e2"))
        + shape(cloud(64, 33, 16, 8, 7), PINK)
        + eyes(lashes(VIOLET.base), 59, 14, 1.1)
        + smile(93)
    )
    return stars(VIOLET) + torso(SNOW) + mane + face + horn


def lion():
    fur = tone("#f7bd55")
    face = (
        shape(ellipse(64, 64, 30, 30), fur)
        + _muzzle(IVORY.base)
        + eyes(bright(GOLD.shade), 59, 13)
        + brows(GINGER.shade, 1, 49)
        + snout(73, CHESTNUT.shade, 7)
    )
    return (
        hills(TEAL)
        + torso(fur)
        + shape(shaggy(64, 62, 42, 42, 14, 10), tone("#b9562a"))
        + _round_ears(fur, fur.shade, 9, 40, 39)
        + face
    )


def elephant():
    hide = tone("#9fb0d0")
    ears = both_sides(
        shape("M42 42C14 20 2 44 8 68Q16 98 42 80Z", hide) + flat("M36 48C18 34 10 50 14 66Q20 86 36 76Z", PINK.light)
    )
    trunk = shape("M54 70Q52 112 76 114Q94 114 96 96L85 93Q83 103 77 102Q70 100 74 70", hide.base) + stroke(
        "M59 80H69M59 88H68", hide.shade
    )
    tusks = both_sides(detail("M46 78Q36 92 42 104Q46 92 54 84Z", IVORY))
    helmet = (
        shape("M40 38C40 8 88 8 88 38Z", IVORY)
        + stroke("M42 33H86", WOOD.base, 4)
        + cord("M33 40Q64 35 95 40", IVORY, 4)
    )
    return (
        jungle(ORANGE)
        + torso(hide)
        + ears
        + shape(ellipse(64, 60, 30, 30), hide)
        + tusks
        + trunk
        + eyes(bead(), 59, 15)
        + helmet
    )


def red_panda():
    fur = tone("#d4582f")
    marks = both_sides(
        flat("M26 66Q36 62 42 74L44 88Q30 84 26 79L30 73L22 70Z", IVORY.base)
        + flat(ellipse(51, 54, 4.5, 3), IVORY.base)
    )
    hat = shape("M14 46L64 12L114 46Q64 54 14 46Z", BLOND, "side") + stroke(
        "M64 14L40 47M64 14V48M64 14L88 47", BLOND.shade
    )
    face = shape(TUFTED_HEAD, fur) + marks + _muzzle(IVORY.base, 80) + eyes(calm(), 63, 15) + snout(75)
    return peaks(PINK) + robe(TEAL, IVORY) + _pricked_ears(IVORY, fur.shade, 16) + face + hat


def reindeer():
    antlers = both_sides(cord("M50 36Q34 28 32 9M42 30Q48 20 47 11M36 24Q24 26 18 17", IVORY, 4.5))
    ears = both_sides(shape(leaf(40, 52, 10, 42, 0.45), WOOD) + flat(leaf(34, 50, 17, 44), PINK.light))
    face = (
        shape(ellipse(64, 63, 29, 32), WOOD)
        + _muzzle(PEACH.base, 80)
        + eyes(bright(), 58)
        + smile(84, 7)
        + beads(CHESTNUT, 7, (64, 74))
        + dots(IVORY.base, 1.8, (58, 41), (66, 38), (70, 44))
    )
    return bubbles(BLUE) + torso(WOOD) + scarf(GREEN) + beads(GOLD, 5, (58, 107)) + antlers + ears + face


def rabbit():
    ears = both_sides(shape(leaf(54, 52, 38, 2, 0.4), SNOW) + flat(leaf(51, 42, 41, 11, 0.25), PINK.base))
    face = (
        shape(ellipse(64, 70, 33, 28), SNOW)
        + eyes(bead(), 66, 15, 1.15)
        + cheeks(78, 22)
        + detail(box(60, 84, 8, 8, 2), WHITE)
        + snout(76, PINK.base, 4)
    )
    egg = shape("M102 88C114 88 124 124 102 124C80 124 90 88 102 88Z", VIOLET) + stroke(
        "M91 108l5 -4l6 5l6 -5l5 4", GOLD.base, 3
    )
    return hills(GREEN) + torso(BLUE) + bow_tie(PINK, 104) + ears + face + egg


def lucky_cat():
    paw = (
        cord("M100 120Q112 104 110 80", SNOW, 17)
        + dots(PINK.base, 4, (110, 84))
        + dots(PINK.base, 1.8, (105, 78), (110, 76), (115, 78))
    )
    face = (
        shape(WIDE_HEAD, SNOW)
        + flat("M68 32Q90 34 96 52Q74 56 68 32Z", GOLD.base)
        + eyes(happy(), 62, 16, 1.2)
        + cheeks(73, 22)
        + snout(72, PINK.base, 4)
        + whiskers(76, RED.base)
    )
    return (
        rays(RED)
        + paw
        + torso(SNOW)
        + cord("M42 95Q64 108 86 95", RED, 6)
        + beads(GOLD, 9, (64, 112))
        + detail(box(61, 109, 6, 6), GOLD.shade)
        + _pricked_ears(SNOW, RED.base, 16)
        + face
    )
