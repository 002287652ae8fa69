"""Magic folk, monsters and festive spirits."""

from style import *

from .backdrops import *
from .faces import *
from .pen import *
from .wardrobe import *


def wizard():
    face = (
        head(FAIR)
        + eyes(bright("#3d8bd4"), 64, scale=0.9)
        + brows(SNOW.base, -2, 55, 5)
        + beard(SNOW, 124)
        + big_nose(FAIR)
    )
    hat = pointed_hat(tone("#4a5fd0"), GOLD) + sparkle(64, 22, 7, GOLD.base) + sparkle(77, 12, 4, GOLD.base)
    staff = (
        cord("M106 128L110 88", WOOD, 4)
        + glow(110, 80, 17, TEAL.light)
        + beads(TEAL, 8, (110, 80))
        + shine("M106 79l3 -3", 2)
    )
    return stars(VIOLET) + long_hair(SNOW, 100) + torso(tone("#4a5fd0")) + face + hat + staff


def elf():
    hair = tone("#f3ecc8")
    circlet = cord("M38 47Q54 44 64 50Q74 44 90 47", GOLD, 1.6) + detail(star(64, 49, 6.5, 4.5, 2), GREEN)
    face = (
        pointed_ears(FAIR)
        + shape(OVAL, FAIR)
        + cheeks()
        + eyes(lashes("#2fa37a"), 64)
        + smile(72, 2.5)
        + lips(PINK.shade)
    )
    return jungle(TEAL) + long_hair(hair, 120) + robe(GREEN, GOLD) + face + centre_parting(hair) + circlet


def orc():
    skin = tone("#7fb54a")
    jaw = shape(symmetric("M64 28C44 28 36 40 35 56C24 84 38 98 64 98"), skin)
    tusks = stroke("M46 84Q64 78 82 84", width=2.6) + both_sides(detail("M46 85Q42 76 46 69Q49 77 54 82Z", IVORY))
    knot = (
        shape("M58 26Q48 4 70 5Q86 8 84 22Q74 14 70 26Z", BLACK)
        + shape("M50 31Q64 20 78 31L64 43Z", BLACK)
        + cord("M59 24H69", RED, 3)
    )
    face = jaw + eyes(fierce(RED.base), 58) + brows(INK, 4, 51, 4) + detail(ellipse(64, 69, 7, 4.5), skin.shade) + tusks
    return (
        peaks(ORANGE)
        + both_sides(detail("M22 108L14 86L34 100Z", IVORY))
        + armour(SLATE)
        + pointed_ears(skin)
        + face
        + knot
        + stroke("M84 44L80 50", RED.base, 2.6)
    )


def dwarf():
    plaits = both_sides(shape(leaf(50, 96, 48, 128, 0.4), BLOND) + cord("M45 114H52", SILVER, 3))
    face = (
        head(TAN, ROUND)
        + eyes(bead(), 62, scale=0.85)
        + brows(BLOND.base, 1, 55, 5)
        + plaits
        + beard(BLOND, 112)
        + detail(ellipse(64, 70, 8, 6.5), tone("#e8896a"))
    )
    lamp = glow(64, 32, 22, GOLD.light) + beads(SLATE, 10, (64, 32)) + beads(GOLD.light, 6.5, (64, 32))
    pick = cord("M100 124L110 62", WOOD, 4) + shape("M92 62Q112 46 125 72Q110 62 92 62Z", SILVER)
    return peaks(VIOLET) + pick + armour(BRONZE) + face + dome_helmet(BRONZE, SLATE) + lamp


def dragon():
    wings = both_sides(shape("M40 112L6 104Q14 94 5 82Q14 76 10 56Q34 70 44 98Z", ORANGE))
    horns = both_sides(
        shape("M40 42Q22 28 28 6Q36 24 53 31Z", IVORY) + shape("M38 50L18 46L25 57L18 66L38 70Z", ORANGE)
    )
    skull = shape("M56 32L64 14L72 32Z", ORANGE) + shape(symmetric("M64 28C42 28 33 42 34 62L42 80L64 84"), RED)
    jaws = (
        shape(box(37, 66, 54, 32, 16), RED)
        + both_sides(detail("M48 86L51 94L55 88Z", WHITE) + flat(leaf(52, 72, 58, 78, 0.5), INK))
        + stroke("M43 83Q64 95 85 83", width=2.4)
    )
    belly = detail(box(49, 94, 30, 38, 8), GOLD) + stroke("M50 108H78M50 118H78", GOLD.shade)
    return (
        stars(NAVY)
        + wings
        + torso(RED)
        + belly
        + horns
        + skull
        + jaws
        + eyes(fierce(GOLD.base), 53, 14, 1.25)
        + dots(RED.shade, 2.2, (64, 38), (58, 42), (70, 42))
    )


def alien():
    skin = tone("#86e06a")
    feelers = both_sides(cord("M50 28Q46 14 36 13", skin, 2.6) + beads(PINK, 5, (33, 13)))
    eye = turn(flat(ellipse(0, 0, 12, 8), INK), 28, 0, 0) + dots(WHITE, 2.6, (-4, -3)) + dots(VIOLET.light, 1.4, (4, 3))
    face = (
        shape(symmetric("M64 22C30 22 22 46 30 64Q44 94 64 95"), skin)
        + eyes(eye, 61, 17)
        + move(bright(VIOLET.base), 64, 40, 0.9)
        + smile(81, 6)
    )
    return (
        stars(VIOLET)
        + torso(SILVER)
        + shape("M32 86Q64 104 96 86L84 106Q64 114 44 106Z", PINK, "low")
        + beads(GOLD, 4.5, (64, 120))
        + feelers
        + face
    )


def genie():
    skin = tone("#b07ce8")
    face = (
        pointed_ears(skin) + head(skin, ROUND) + eyes(sly(GOLD.base, TEAL.base), 64) + lips(THROAT) + earrings(GOLD, 6)
    )
    jewel = shape(leaf(64, 34, 72, 2, 0.35), PINK) + beads(GOLD, 8, (64, 36)) + beads(RED, 4.5, (64, 36))
    lamp = (
        cord(circle(114, 112, 5), GOLD, 2)
        + shape("M76 102Q88 110 94 106H110Q114 122 98 122Q86 122 76 102Z", GOLD, "low")
        + beads(GOLD, 3, (102, 103))
    )
    return stars(TEAL) + long_hair(BLACK) + shirt(TEAL, skin) + necklace(GOLD) + face + turban(IVORY) + jewel + lamp


def golem():
    stone = tone("#9aa5a8")
    tower = shape("M28 14H43V25H56V14H72V25H85V14H100V40L93 46V92Q64 102 35 92V46L28 40Z", stone, "side")
    joints = stroke("M35 46H93M50 34V46M78 34V46M30 34H98M36 74H46M84 76H92M82 76V88", stone.shade, 2.2)
    sockets = both_sides(detail("M41 53L61 58V68H43Z", INK)) + eyes(glowing(TEAL.light), 61, 13, 0.9)
    moss = flat(cloud(38, 39, 7, 3, 6), GREEN.base) + flat(cloud(92, 103, 9, 3, 6), GREEN.base)
    return (
        peaks(TEAL) + armour(stone, TEAL) + tower + joints + sockets + stroke("M51 85L55 81H73L77 85", width=3) + moss
    )


def mermaid():
    hair = tone("#25c2b0")
    tail = (
        cord("M100 128Q114 116 110 96", VIOLET, 9)
        + shape(leaf(110, 98, 98, 76), VIOLET)
        + shape(leaf(110, 98, 124, 78), VIOLET)
    )
    face = head(TAN) + eyes(lashes(VIOLET.base)) + lips(RED.base) + centre_parting(hair)
    shell = (
        detail(cloud(64, 21, 11, 9, 8), PINK)
        + stroke("M64 30V15M64 30L56 18M64 30L72 18", PINK.shade, 1.4)
        + beads(IVORY, 3, (48, 30), (56, 30), (64, 31), (72, 30), (80, 30))
    )
    return (
        bubbles(BLUE)
        + shape(cloud(62, 70, 37, 44, 11), hair)
        + tail
        + shirt(VIOLET, TAN)
        + necklace(IVORY)
        + face
        + shell
        + detail(star(35, 45, 11, 5, 5, 2), ORANGE)
    )


def yeti():
    skin = tone("#7cc0ee")
    horns = both_sides(shape("M38 38Q16 36 18 12Q28 26 46 26Z", SLATE))
    face = (
        detail(symmetric("M64 50L56 44L50 49L42 45Q34 66 40 80Q48 92 64 92"), skin)
        + eyes(bright(), 60, 11, 0.9)
        + laugh(73, 1.4)
    )
    return (
        peaks(VIOLET)
        + shape(shaggy(64, 126, 38, 30, 14), SNOW)
        + horns
        + shape(shaggy(64, 62, 36, 36, 15), SNOW)
        + face
        + both_sides(detail("M54 84L56 77L60 87Z", WHITE))
    )


def snowman():
    hat = turn(
        shape(box(43, 8, 42, 30, 4), BLACK, "side")
        + detail(box(43, 27, 42, 9), RED)
        + cord("M32 38H96", BLACK, 4)
        + flower(77, 29, 6, GREEN, RED),
        -8,
    )
    carrot = detail("M63 65Q78 66 92 73Q76 77 63 75Q58 70 63 65Z", ORANGE, "low")
    face = (
        shape(circle(64, 65, 32), SNOW)
        + eyes(bead(), 59)
        + cheeks(72)
        + dots(INK, 2, (50, 79), (56, 84), (64, 86), (72, 84), (78, 80))
        + carrot
    )
    return (
        bubbles(NAVY)
        + shape(ellipse(64, 126, 42, 36), SNOW)
        + dots(INK, 3, (62, 114), (62, 124))
        + face
        + scarf(RED, 98)
        + hat
    )


def pumpkin():
    gourd = shape(symmetric("M64 32Q54 26 44 31C14 32 14 96 44 95Q54 100 64 96"), ORANGE) + both_sides(
        stroke("M45 32Q28 62 45 94M60 34Q54 42 53 50", ORANGE.shade)
    )
    carving = both_sides(detail("M39 64L46 48L58 64Z", GOLD.light)) + detail(
        "M36 71L47 76L51 72L57 78H71L77 72L81 76L92 71Q86 90 70 90L67 85H61L58 90Q42 90 36 71Z", GOLD.light
    )
    stalk = shape("M58 33Q58 18 68 12L76 18Q68 24 70 33Z", GREEN) + detail(leaf(58, 28, 36, 16), GREEN)
    return (
        stars(VIOLET)
        + both_sides(shape("M56 108L12 78Q22 96 24 112Z", CRIMSON))
        + suit(BLACK)
        + bow_tie(VIOLET, 105)
        + gourd
        + carving
        + stalk
    )


def witch():
    skin = tone("#a6d98a")
    face = (
        head(skin)
        + eyes(sly(VIOLET.base, GOLD.shade), 64)
        + lips(VIOLET.shade)
        + dots(INK, 1.2, (77, 78))
        + centre_parting(VIOLET)
    )
    hat = pointed_hat(BLACK, ORANGE) + stroke(box(58, 34, 12, 10, 2), GOLD.base, 2.6)
    return (
        disc(ORANGE)
        + shape(shaggy(64, 74, 33, 30, 11, 9), VIOLET)
        + shirt(BLACK, skin)
        + beads(GREEN, 5, (64, 111))
        + face
        + hat
    )


def _painted_skull(petals, heart):
    bone = shape(symmetric("M64 28C42 28 33 42 33 60Q33 74 44 79Q46 95 64 95"), IVORY)
    socket = (
        flat(cloud(0, 0, 10, 10, 9), petals)
        + dots(INK, 7.5, (0, 0))
        + dots(heart, 2.8, (0.5, 0))
        + dots(WHITE, 1.2, (-2, -3))
    )
    teeth = stroke("M50 82Q64 89 78 82M54 81V87M59 83V88M64 83V89M69 83V88M74 81V87", width=1.5)
    return bone + eyes(socket, 62, 14) + flat(symmetric("M64 70Q56 79 62 78L64 77"), INK) + teeth


def marigold_lady():
    blooms = [(32, 44, ORANGE), (96, 44, ORANGE), (45, 28, PINK), (83, 28, PINK), (64, 22, GOLD)]
    wreath = "".join(
        detail(cloud(x, y, 10, 10, 9), petals) + flower(x, y, 7, petals, CRIMSON) for x, y, petals in blooms
    )
    return (
        stars(CRIMSON)
        + long_hair(BLACK)
        + shirt(VIOLET, IVORY)
        + necklace(ORANGE)
        + _painted_skull(TEAL.base, PINK.base)
        + centre_parting(BLACK)
        + wreath
    )


def skeleton_musician():
    hat = (
        shape(ellipse(64, 37, 57, 13), CRIMSON, "low")
        + shape("M44 36Q48 5 64 5Q80 5 84 36Q64 42 44 36Z", CRIMSON)
        + stroke("M47 31l6 -5l5 6l6 -6l6 6l5 -6l6 5", GOLD.base, 2.2)
    )
    trim = both_sides(dots(GOLD.base, 2, (16, 37), (26, 41), (37, 43), (50, 45), (30, 114), (35, 107)))
    return (
        rays(TEAL)
        + suit(BLACK)
        + bow_tie(RED, 103)
        + _painted_skull(ORANGE.base, TEAL.light)
        + moustache(BLACK, 78)
        + hat
        + trim
    )
