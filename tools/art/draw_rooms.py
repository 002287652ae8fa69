"""The online rooms' logos, and the cards behind them. A card's lower half stays plain and dark for its texts."""

from icons import treasure
from pieces import classic
from pieces.lathe import Finish
from portraits.pen import cloud, leaf
from style import *

CARD_WIDTH, CARD_HEIGHT, CARD_CORNER = 720, 1000, 48
HORIZON = 470
IVORY_PIECE = Finish(IVORY, GOLD)
BOLT = "M74 4L30 70H58L48 124L100 50H70L88 4Z"


def medallion(field):
    beams = "".join(polygon([(64, 64), polar(64, 64, 44, a - 8), polar(64, 64, 44, a + 8)]) for a in range(0, 360, 30))
    return (
        solid(circle(64, 64, 54), GOLD, width=4)
        + solid(circle(64, 64, 45), field.base, width=3)
        + flat(beams, WHITE, 0.2)
    )


def pawn_logo():
    return medallion(GREEN) + place(classic.pawn(IVORY_PIECE), 64, 56, 0.95) + sparkle(34, 48, 7) + sparkle(94, 60, 5)


def blitz_logo():
    bolts = both_sides(place(solid(BOLT, GOLD, "side", 6), 101, 56, 0.62, 8))
    return medallion(BLUE) + bolts + place(classic.knight(IVORY_PIECE), 63, 62, 0.82)


def bullet_logo():
    exhaust = solid("M42 98Q36 122 48 138L53 128L64 156L75 128L80 138Q92 122 86 98Z", ORANGE) + flat(
        leaf(64, 92, 64, 140, 0.45), GOLD.light
    )
    fins = both_sides(solid("M44 56Q18 74 22 108L46 92Z", BLUE))
    hull = solid("M64 0C32 26 36 72 46 100H82C92 72 96 26 64 0Z", IVORY, "side") + solid(
        "M64 0Q50 11 45 28H83Q78 11 64 0Z", RED, "side"
    )
    porthole = solid(circle(64, 54, 12), BLUE) + shine("M59 53l4 -4", 3)
    return medallion(RED) + place(exhaust + fins + hull + porthole, 72, 56, 0.86, 42)


def tournament_logo():
    laurels = place(treasure.pictures()["laurels"], 64, 66)
    return place(medallion(VIOLET), 64, 62, 0.92) + laurels + place(treasure.trophy(), 64, 60, 0.66)


def sky(top, horizon):
    r = CARD_CORNER
    return flat(
        f"M0 {HORIZON + 2}V{r}A{r} {r} 0 0 1 {r} 0H{CARD_WIDTH - r}A{r} {r} 0 0 1 {CARD_WIDTH} {r}V{HORIZON + 2}Z",
        gradient("fade", top, horizon),
    )


def floor(material):
    """A board that runs to the horizon and fades into shadow towards the viewer."""
    r, width, height = CARD_CORNER, CARD_WIDTH, CARD_HEIGHT
    ground = f"M0 {HORIZON}H{width}V{height - r}A{r} {r} 0 0 1 {width - r} {height}H{r}A{r} {r} 0 0 1 0 {height - r}Z"
    ranks = [HORIZON + depth for depth in (0, 22, 54, 100, 166, 260, 400)]

    def corner(file, y):
        return width / 2 + file * (60 + (y - HORIZON) * 0.42), y

    squares = "".join(
        polygon([corner(file, far), corner(file + 1, far), corner(file + 1, near), corner(file, near)])
        for rank, (far, near) in enumerate(zip(ranks, ranks[1:]))
        for file in range(-6 + rank % 2, 6, 2)
    )
    dark = mix(material.shade, INK, 0.45)
    board = flat(ground, material.shade) + flat(squares, material.light, 0.3)
    dusk = flat(box(0, HORIZON, width, 260), gradient("fade", dark + "30", dark))
    foreground = flat(box(0, HORIZON + 258, width, 150), dark) + flat(box(0, height - 200, width, 200, r), dark)
    return board + dusk + foreground


def clouds(colour, opacity, *places):
    return "".join(flat(cloud(x, y, size, size * 0.3, 7), colour, opacity) for x, y, size in places)


def tower(x, top, width, colour):
    tooth = width / 5
    crenels = f"h{tooth}v{tooth}h{tooth}v{-tooth}" * 2
    wall = f"M{x} {top}{crenels}h{tooth}v{tooth * 2.4}l{-tooth / 2} {tooth / 2}V{HORIZON}h{tooth - width}V{top + tooth * 2.9}l{-tooth / 2} {-tooth / 2}Z"
    return flat(wall, colour) + flat(
        box(x + width * 0.42, top + width * 0.8, width * 0.16, width * 0.34, width * 0.08), GOLD.light
    )


def meadow():
    far = flat(f"M0 360Q130 290 300 390Q520 300 720 350V{HORIZON}H0Z", "#7fd6a4")
    near = flat(f"M0 410Q170 370 360 440Q560 380 720 420V{HORIZON}H0Z", "#45b583")
    towers = tower(44, 250, 90, TEAL.shade) + tower(130, 335, 60, TEAL.shade) + tower(590, 280, 80, TEAL.shade)
    weather = glow(360, 270, 260, WHITE, 0.7) + clouds(WHITE, 0.85, (120, 110, 66), (590, 150, 76), (450, 60, 40))
    return sky("#4cb8ee", "#d6f6e6") + weather + far + towers + near + floor(TEAL)


def storm():
    bolts = place(flat(BOLT, GOLD.base), 110, 210, 1.7, 6) + place(flat(BOLT, GOLD.base), 615, 230, 1.3, -14)
    ridge = flat(f"M0 380L80 320L190 410L280 370L400 430L540 350L600 390L670 330L720 370V{HORIZON}H0Z", "#33409a")
    weather = (
        glow(360, 270, 270, BLUE.light, 0.7)
        + bolts
        + clouds("#7f8ee6", 1, (120, 100, 90), (600, 130, 90), (390, 56, 56))
    )
    return sky("#2b2f86", "#6f9cf5") + weather + ridge + floor(tone("#4a5fd0"))


def sunset():
    streaks = line("M40 150h130M90 190h120M30 230h70M540 110h130M580 150h100M560 250h120", WHITE, 9, 0.4)
    mesas = flat(f"M0 340H70L90 400H130L160 440H520L550 380H590L606 310H690L720 390V{HORIZON}H0Z", "#a82c48")
    sun = glow(360, 300, 290, GOLD.light) + flat(circle(360, 320, 150), GOLD.light, 0.6)
    return sky("#d9385e", "#ffb24d") + sun + streaks + mesas + floor(RED)


def draw():
    logos = {"pawn": pawn_logo, "blitz": blitz_logo, "bullet": bullet_logo, "blitz_tournament": tournament_logo}
    for name, logo in logos.items():
        write(f"rooms/{name}_logo", logo())
    for name, scenery in {"default": meadow, "blitz": storm, "bullet": sunset}.items():
        write(f"rooms/{name}_background", scenery(), CARD_WIDTH, CARD_HEIGHT)
