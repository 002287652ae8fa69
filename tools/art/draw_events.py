"""The timed events: the race, the islands, and the blitz tournament's podium."""

from draw_rooms import IVORY_PIECE, medallion
from icons import treasure
from pieces import classic
from pieces.lathe import Finish
from portraits.pen import leaf
from style import *

BANNER_WIDTH, BANNER_HEIGHT = 800, 400
MAP_WIDTH, MAP_HEIGHT = 900, 940
SAND = Tone("#fff3cf", "#f9dd9c", "#e2b56a")
SEA_TOP, SEA_BOTTOM = "#58c8ee", "#2b86d6"
# Centre and radii. VadoveZadireBoard.qml stands its pawns on these.
ISLANDS = [(290, 800, 245, 100), (710, 690, 150, 72), (420, 550, 150, 70), (165, 385, 128, 64), (430, 275, 128, 62),
           (700, 175, 165, 78)]


def chequers(x, y, columns, rows, size):
    dark = "".join(
        box(x + column * size, y + row * size, size, size)
        for row in range(rows)
        for column in range(columns)
        if (row + column) % 2 == 0
    )
    return flat(box(x, y, columns * size, rows * size), WHITE) + flat(dark, INK)


def race_flag():
    cloth = chequers(34, 16, 5, 3, 16) + line(box(34, 16, 80, 48))
    return tube("M30 14V118", WOOD, 7) + cloth + solid(circle(30, 11, 8), GOLD, width=4)


def palm():
    crown = "".join(
        solid(leaf(66, 40, x, y, 0.32), GREEN, "low", 4) for x, y in ((12, 58), (120, 60), (20, 18), (112, 18), (66, 2))
    )
    nuts = solid(circle(59, 47, 7), WOOD, width=3.5) + solid(circle(73, 48, 7), WOOD, width=3.5)
    return tube("M58 122Q54 80 66 42", WOOD, 10, 4) + crown + nuts


def island(x, y, rx, ry):
    shallows = flat(ellipse(x, y + 12, rx + 22, ry + 20), WHITE, 0.28)
    rock = solid(ellipse(x, y + 12, rx, ry), SAND.shade)
    grass = flat(ellipse(x - rx * 0.05, y - ry * 0.1, rx * 0.76, ry * 0.66), gradient("round", GREEN.light, GREEN.base))
    return shallows + rock + solid(ellipse(x, y, rx, ry), SAND.base) + grass


def waves(*places):
    return "".join(line(f"M{x} {y}q12 -12 24 0q12 12 24 0q12 -12 24 0", WHITE, 5, 0.45) for x, y in places)


def framed(width, height, top, bottom, scene):
    outline = box(3, 3, width - 6, height - 6, 34)
    return flat(outline, gradient("fade", top, bottom)) + scene + line(outline, INK, 6)


def open_chest(planks=RED, metal=GOLD):
    return treasure.chest(planks, metal, is_open=True)


def race_logo():
    return medallion(ORANGE) + place(race_flag(), 84, 44, 0.62, 14) + place(classic.pawn(IVORY_PIECE), 54, 62, 0.86, 8)


def islands_logo():
    shore = solid("M28 88Q64 60 100 88Q86 108 64 108Q42 108 28 88Z", SAND, "low", 3.5)
    chest = treasure.chest(RED, GOLD, is_open=False)
    return medallion(BLUE) + shore + place(palm(), 50, 48, 0.68, -6) + place(chest, 80, 80, 0.4)


def race_banner():
    ground = flat("M3 270H797V363a34 34 0 0 1 -34 34H37a34 34 0 0 1 -34 -34Z", SAND.base) + line("M3 270H797")
    lanes = line("M24 314H560M24 356H560", SAND.shade, 5)
    runners = "".join(
        line(f"M{x - 105} {y}h40M{x - 120} {y + 28}h55", WHITE, 7, 0.85) + place(classic.pawn(finish), x, y, scale, 10)
        for x, y, scale, finish in (
            (150, 225, 1.5, Finish(NAVY, SILVER)),
            (295, 250, 1.7, Finish(RED, GOLD)),
            (460, 250, 2.2, IVORY_PIECE),
        )
    )
    finish = chequers(570, 273, 2, 5, 24.4) + place(race_flag(), 650, 160, 1.9)
    prize = glow(700, 290, 96, WHITE) + place(open_chest(), 700, 300, 1.25)
    scene = glow(460, 200, 190, WHITE, 0.6) + ground + lanes + finish + runners + prize
    return framed(BANNER_WIDTH, BANNER_HEIGHT, "#ffb35c", "#fff0a6", scene + sparkle(380, 80, 20) + sparkle(90, 90, 14))


def islands_banner():
    scene = waves((50, 80), (230, 50), (320, 350), (660, 355), (60, 170))
    scene += island(140, 300, 100, 48) + island(350, 225, 80, 40) + island(610, 215, 150, 72)
    scene += "".join(flat(circle(x, y, 6), WHITE) for x, y in ((160, 260), (172, 228), (190, 200)))
    scene += place(palm(), 690, 115, 1.5, 8) + glow(585, 160, 110, GOLD.light) + place(open_chest(), 585, 165, 1.35)
    return framed(BANNER_WIDTH, BANNER_HEIGHT, SEA_TOP, SEA_BOTTOM,
                  scene + place(classic.pawn(IVORY_PIECE), 255, 130, 1.35, 18))


def overboard():
    ring = "M-110 0A110 46 0 0 0 110 0"
    lifebelt = tube(ring, IVORY, 40) + line("M-84 30L-62 38M62 38L84 30", RED.base, 38)
    swimmer = tube("M-110 0A110 46 0 0 1 110 0", IVORY, 40) + place(classic.pawn(IVORY_PIECE), 0, -72, 2.1, -8) + lifebelt
    scene = waves((50, 90), (90, 340), (500, 330), (660, 280), (400, 60)) + island(640, 160, 115, 52)
    scene += place(palm(), 690, 90, 1.1, 8) + place(treasure.chest(RED, GOLD, is_open=False), 610, 125, 0.8)
    scene += flat(ellipse(290, 290, 175, 70), WHITE, 0.28) + move(swimmer, 290, 265)
    return framed(BANNER_WIDTH, BANNER_HEIGHT, SEA_TOP, SEA_BOTTOM, scene)


def islands_map():
    scene = waves((700, 870), (60, 600), (690, 480), (740, 380), (230, 130), (50, 220), (590, 900), (400, 410))
    for (x, y, *_), (next_x, next_y, *_) in zip(ISLANDS, ISLANDS[1:]):
        steps = round(math.dist((x, y), (next_x, next_y)) / 26)
        route = "".join(circle(x + (next_x - x) * i / steps, y + (next_y - y) * i / steps, 6) for i in range(steps))
        scene += flat(route, WHITE)
    scene += "".join(island(*shape) for shape in ISLANDS)
    for x, y, scale, tilt in ((85, 710, 1.1, -8), (820, 615, 0.9, 8), (530, 485, 0.8, 6), (75, 320, 0.85, -8), (825, 90, 1.0, 8)):
        scene += place(palm(), x, y, scale, tilt)
    scene += glow(700, 90, 84, GOLD.light) + place(open_chest(), 700, 88, 1.05)
    return framed(MAP_WIDTH, MAP_HEIGHT, SEA_TOP, SEA_BOTTOM, scene)


def podium(metal, digit):
    steps = solid(box(8, 104, 112, 20, 4), DEEP, "low", 4) + solid(box(36, 88, 56, 36, 4), VIOLET, "low", 4)
    numeral = line("M59 101L65 96V116" if digit == 1 else "M57 101Q58 96 64 96Q74 98 68 106L58 116H71", WHITE, 4.5)
    return place(treasure.trophy(metal), 64, 46, 0.74) + steps + numeral + sparkle(16, 62, 8, metal.base)


def draw():
    for name, drawing in {
        "race_logo": race_logo(),
        "race_point": medallion(ORANGE) + place(race_flag(), 62, 66, 0.58, 6),
        "islands_logo": islands_logo(),
        "islands_point": medallion(BLUE) + place(palm(), 63, 64, 0.62),
        "chest_bronze": treasure.chest(WOOD, BRONZE, is_open=False),
        "chest_bronze_open": open_chest(WOOD, BRONZE),
        "podium_first": podium(GOLD, 1),
        "podium_second": podium(SILVER, 2),
    }.items():
        write(f"events/{name}", drawing)
    for name, drawing in {
        "race_banner": race_banner(),
        "islands_banner": islands_banner(),
        "islands_overboard": overboard(),
    }.items():
        write(f"events/{name}", drawing, BANNER_WIDTH, BANNER_HEIGHT)
    write("events/islands_map", islands_map(), MAP_WIDTH, MAP_HEIGHT)
    write("events/finish_line", chequers(0, 0, 10, 2, 12), 120, 24)
