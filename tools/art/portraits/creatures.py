"""Things with feathers, fins or too many legs."""

from style import *

from .backdrops import *
from .faces import *
from .pen import *
from .wardrobe import *


def _small_beak(y=70, material=ORANGE):
    return detail(symmetric(f"M64 {y - 4}Q58 {y - 4} 54 {y + 1}L64 {y + 10}"), material, "low") + stroke(
        f"M56 {y + 1}Q64 {y + 5} 72 {y + 1}", width=1.4
    )


def _hooked_beak(material=GOLD):
    jaw = detail(symmetric("M64 70L49 74Q54 88 64 88"), material.shade)
    return jaw + shape(symmetric("M64 60Q54 61 52 73Q60 78 64 93"), material, "side") + dots(INK, 1, (60, 67), (68, 67))


def owl():
    breast = stroke("M46 106q4 6 8 0M60 106q4 6 8 0M74 106q4 6 8 0M53 117q4 6 8 0M67 117q4 6 8 0", PEACH.base, 2.4)
    face = (
        shape(ellipse(64, 63, 39, 33), WOOD)
        + flat(symmetric("M64 54C46 34 24 54 31 72Q42 92 64 80"), IVORY.base)
        + eyes(bright(GOLD.shade), 64, 16, 1.7)
    )
    cap = (
        shape(box(44, 24, 40, 15, 4), BLACK)
        + shape("M22 23L64 9L106 23L64 34Z", BLACK, "low")
        + stroke("M64 21L100 26V40", GOLD.base, 2.2)
        + beads(GOLD, 3.4, (100, 42))
    )
    return stars(TEAL) + torso(WOOD) + breast + face + detail(leaf(64, 68, 64, 88, 0.5), ORANGE, "side") + cap


def frog():
    skull = shape(symmetric("M64 33L54 35C46 24 26 30 30 52C12 72 28 96 64 96"), GREEN)
    mouth = stroke("M36 71Q64 92 92 71", width=2.6) + dots(INK, 1.3, (60, 63), (68, 63)) + cheeks(66, 30)
    return (
        waves(BLUE)
        + torso(GREEN)
        + flat(ellipse(64, 120, 20, 20), GREEN.light)
        + bow_tie(RED, 102)
        + skull
        + eyes(bright(GOLD.shade), 45, 21, 1.4)
        + mouth
        + move(crown(), 35.2, 13, 0.45)
    )


def penguin():
    bib = flat(symmetric("M64 56C54 36 34 48 36 70Q38 92 64 94"), WHITE)
    face = shape(ellipse(64, 62, 35, 34), NAVY) + bib + eyes(bead(), 63, 13, 1.1) + cheeks() + _small_beak(73)
    muffs = cord("M29 56C26 14 102 14 99 56", SILVER, 3) + both_sides(shape(cloud(27, 62, 8, 11, 8), PINK))
    return peaks(BLUE) + torso(NAVY) + flat(ellipse(64, 122, 22, 24), WHITE) + scarf(RED) + face + muffs


def octopus():
    arms = both_sides(
        cord("M44 82Q24 100 14 86Q10 76 18 72", VIOLET, 9)
        + cord("M50 86Q46 116 28 114Q20 112 22 104", VIOLET, 10)
        + cord("M59 88Q62 112 50 121", VIOLET, 10)
    )
    skull = shape(symmetric("M64 18C30 18 22 50 32 72Q36 94 64 94"), VIOLET) + dots(
        VIOLET.light, 3, (42, 42), (50, 34), (86, 44)
    )
    hat = turn(
        shape("M48 24Q50 6 64 6Q78 6 80 24Z", SNOW)
        + shape("M42 16H86L82 28H46Z", SNOW, "low")
        + stroke("M47 22H81", BLUE.shade, 2.4),
        12,
        64,
        50,
    )
    return bubbles(BLUE) + arms + skull + eyes(bright(TEAL.base), 63, 15, 1.4) + cheeks(77, 22) + laugh(78, 0.8) + hat


def shark():
    hide = tone("#5f93c4")
    fin = shape("M52 32Q58 8 80 5Q72 18 78 32Z", hide)
    skull = shape(symmetric("M64 24C36 26 24 56 26 78Q30 100 64 100"), hide) + flat(
        symmetric("M64 62Q42 62 28 76Q32 98 64 98"), SNOW.base
    )
    jaws = detail("M38 72Q64 78 90 72Q84 93 64 93Q44 93 38 72Z", WHITE) + stroke(
        "M42 78L47 84L52 77L58 87L64 78L70 87L76 77L81 84L86 78", width=1.6
    )
    return (
        bubbles(TEAL)
        + suit(BLACK, RED)
        + fin
        + skull
        + jaws
        + eyes(fierce(), 52, 18, 1.1)
        + dots(INK, 1.2, (59, 60), (69, 60))
    )


def eagle():
    skull = shape(symmetric("M64 22C38 22 30 44 30 66L24 90L37 86L38 102L51 95L64 106"), SNOW)
    return (
        rays(BLUE)
        + torso(CHESTNUT)
        + medal()
        + skull
        + eyes(fierce(GOLD.base), 56, 16, 1.3)
        + _hooked_beak()
        + laurel(GOLD)
    )


def phoenix():
    wings = both_sides(
        "".join(
            shape(leaf(44, 118, x, y, 0.22), colour) for x, y, colour in [(14, 40, GOLD), (5, 66, ORANGE), (5, 96, RED)]
        )
    )
    flames = shape("M36 52Q24 32 38 16Q40 28 48 28Q48 10 68 3Q62 18 74 24Q82 20 84 10Q104 30 92 52Z", GOLD)
    skull = shape(symmetric("M64 42L55 32L50 42L39 38Q30 54 32 70Q38 96 64 100"), RED)
    marks = both_sides(flat(leaf(60, 66, 33, 50), ORANGE.base))
    return (
        stars(CRIMSON)
        + wings
        + torso(RED)
        + shape(shaggy(64, 102, 15, 13, 7), GOLD)
        + flames
        + skull
        + marks
        + eyes(fierce(GOLD.base), 58, 15, 1.15)
        + _hooked_beak()
    )


def chick():
    down = tone("#ffe04f")
    shell = shape("M22 92L34 102L44 92L54 104L64 94L74 104L84 92L94 102L106 92Q108 118 94 132H34Q20 118 22 92Z", IVORY)
    cap = turn(
        shape("M38 38C40 6 88 6 90 38L81 32L73 40L64 32L55 40L47 32Z", IVORY) + dots(PINK.base, 3, (54, 23), (72, 22)),
        -12,
    )
    face = shape(circle(64, 68, 37), down) + eyes(bead(), 62, 15, 1.3) + cheeks(75, 23) + _small_beak(73)
    return (
        rays(PINK)
        + both_sides(shape(leaf(34, 88, 8, 68, 0.45), down))
        + face
        + shell
        + dots(TEAL.base, 4, (42, 116), (64, 119), (86, 116))
        + cap
    )


def bee():
    wings = both_sides(shape(leaf(44, 104, 6, 66, 0.5), "#e4f6ff") + shape(leaf(44, 106, 5, 106, 0.4), "#e4f6ff"))
    feelers = both_sides(stroke("M54 34Q52 18 42 15", width=3) + beads(GOLD, 5, (40, 15)))
    face = (
        shape(circle(64, 63, 33), GOLD)
        + shape(symmetric("M64 30Q40 30 33 52Q52 40 64 50"), BLACK)
        + eyes(bead(), 65, 14, 1.4)
        + cheeks(77, 21)
        + laugh(78, 0.8)
    )
    return (
        hills(BLUE)
        + wings
        + torso(GOLD)
        + stroke("M29 111Q64 119 99 111M25 125Q64 133 103 125", BLACK.base, 7)
        + shape(cloud(64, 97, 22, 7, 10), IVORY)
        + feelers
        + face
        + flower(92, 38, 10, PINK)
    )


def toucan():
    bill = shape("M58 40C92 26 124 44 120 78Q108 64 60 68Z", ORANGE, "low") + shape(
        "M60 66Q96 60 114 72Q92 84 60 78Z", GOLD, "low"
    )
    tip = flat("M106 45Q121 56 119 75Q113 68 104 67Q109 56 106 45Z", CRIMSON.base) + shine("M72 43Q86 39 98 44", 2.6)
    body = shape("M20 132Q12 80 18 54C24 20 70 22 70 52Q70 84 84 102Q92 116 90 132Z", BLACK)
    bib = flat("M36 52Q44 36 62 42L66 86Q76 108 56 114Q30 104 36 52Z", GOLD.light)
    return (
        jungle(TEAL)
        + body
        + bib
        + bill
        + tip
        + dots(BLUE.base, 10, (48, 54))
        + move(bright(), 48, 54)
        + flower(26, 34, 13, PINK)
    )
