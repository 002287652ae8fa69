"""The shop: its packs, the stage of the rewards list, and a chest and a scene for each special offer."""

from icons.treasure import bolt, chest, coin, flask, gift, gold_pile, sack
from offer_themes import GROUND, HEIGHT, THEMES, WIDTH
from style import *

CORNER = 26


def energy_chest(planks, metal):
    bolts = ((40, 48, 0.42, -22), (88, 48, 0.42, 18), (64, 38, 0.56, 0))
    return chest(planks, metal, True, hoard="".join(place(bolt(), *at) for at in bolts))


def hoard(treasure, left, right):
    return place(treasure, 64, 55, 0.84) + place(left, 22, 101, 0.38, -10) + place(right, 104, 100, 0.42, 8)


def packs():
    return {
        "gold_chest": chest(WOOD, SLATE, True),
        "gold_chest_giant": chest(BLUE, SILVER, True),
        "gold_hoard": hoard(chest(RED, GOLD, True), gold_pile(), sack(WOOD, coin())),
        "energy_chest": energy_chest(WOOD, SLATE),
        "energy_chest_giant": energy_chest(NAVY, SILVER),
        "energy_hoard": hoard(energy_chest(VIOLET, GOLD), bolt(), flask()),
        "bundle_small": place(sack(WOOD, coin()), 50, 62, 0.8, -6) + place(flask(), 95, 86, 0.56, 10),
        "bundle_big": hoard(chest(TEAL, GOLD, True), gift(), flask()),
        "rosette": solid(star(64, 64, 62, 51, 12, 4), ORANGE),
    }


def curtain():
    folds = "".join(
        flat(box(x, 0, 12, 90), RED.shade) + flat(box(x + 19, 0, 5, 90), RED.light, 0.45) for x in range(8, 190, 32)
    )
    hem = flat(box(0, 78, 200, 7), GOLD.base) + flat(box(0, 0, 200, 10), INK, 0.25)
    return flat(box(0, 0, 200, 90), RED.base) + folds + hem + line(box(1, 1, 198, 88), INK, 2.5)


def rewards_header():
    prizes = (
        (bolt(), 62, 76, 0.42, -16), (gold_pile(), 122, 72, 0.62), (gift(), 210, 62, 0.9), (flask(), 296, 70, 0.62, 8), (coin(), 356, 80, 0.38)
    )
    stage = (
        solid(box(2, 2, 416, 120, 20), gradient("fade", VIOLET.shade, NAVY.shade), width=3)
        + glow(210, 62, 58, GOLD.light)
    )
    glints = "".join(sparkle(x, y, 8) for x, y in ((34, 34), (156, 26), (264, 24), (384, 36)))
    return stage + glints + "".join(place(*prize) for prize in prizes)


def offer_chest(theme, is_open):
    emblem = place(theme.emblem, 104, 100, 0.4, 8) if is_open else place(theme.emblem, 64, 72, 0.56)
    return chest(theme.planks, theme.metal, is_open) + emblem


def offer_logo(theme):
    frame = box(2, 2, WIDTH - 4, HEIGHT - 4, CORNER)
    turn_in = f"a{CORNER} {CORNER} 0 0 1"
    ground = (
        f"M2 {GROUND}Q100 {GROUND - 18} 200 {GROUND - 6}T{WIDTH - 2} {GROUND - 6}V{HEIGHT - 2 - CORNER}"
        f"{turn_in} {-CORNER} {CORNER}H{2 + CORNER}{turn_in} {-CORNER} {-CORNER}Z"
    )
    return (
        flat(frame, gradient("fade", *theme.sky))
        + theme.backdrop
        + solid(ground, tone(theme.ground), "low", 2.5)
        + glow(200, 78, 74, GOLD.light)
        + place(theme.emblem, 80, 86, 0.86, -6)
        + place(theme.companion, 320, 86, 0.86, 5)
        + place(chest(theme.planks, theme.metal, True), 200, 80, 0.98)
        + line(frame, INK, 3.5)
    )


def draw():
    for name, drawing in packs().items():
        write(f"shop/{name}", drawing)
    write("shop/curtain", curtain(), 200, 90)
    write("shop/rewards_header", rewards_header(), 420, 124)
    for name, theme in THEMES.items():
        write(f"offers/{name}_closed", offer_chest(theme, False))
        write(f"offers/{name}_open", offer_chest(theme, True))
        write(f"offers/{name}_logo", offer_logo(theme), WIDTH, HEIGHT)
