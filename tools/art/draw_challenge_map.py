"""The map of the challenges: a road from the meadows through an autumn forest up to a castle in the snow.

It is too tall for one texture, so it is saved in strips, from the top.
"""

import random

from pieces import classic
from pieces.lathe import Finish
from style import *

WIDTH, HEIGHT, STRIPS, STRIP_OVERLAP = 1080, 6200, 4, 4

# As in challenges_scene_view_model.h: from the middle of the bottom edge.
PLACES = [(162, 932), (-266, 1333), (260, 1761), (104, 2414), (-225, 2893), (254, 3224), (-248, 3830), (194, 4405),
          (-181, 5034), (248, 5434)]
# Where ChallengesMapView.qml puts the names of the zones.
SIGNS = [(-230, 640), (-270, 2330), (-250, 4420)]


def at(x, y):
    return WIDTH / 2 + x, HEIGHT - y


RIVER_Y, SNOW_LINE, HORIZON = HEIGHT - 2085, HEIGHT - 4130, 470
GATE = (WIDTH / 2 - 90, 600)
WATER = Tone("#bdeeff", "#52bdf2", "#3596d8")
ROAD = Tone("#fff3d2", "#f3dca6", "#c9a468")
STONE = Tone("#f4f1ea", "#d9d5cf", "#a9a6b0")
SNOW = Tone("#ffffff", "#e9f4fb", "#c3daee")
FIR = Tone("#6cc2a0", "#2f8f78", "#1f6a62")
AUTUMN = (ORANGE, RED, GOLD, Tone("#f0b070", "#d9772e", "#a9501f"))


def road_points():
    """Close points along a smooth curve through the places."""
    stops = [at(-40, -160), at(40, 200), at(250, 560), *(at(*place) for place in PLACES), (GATE[0] + 30, 700), GATE]
    stops = [stops[0], *stops, stops[-1]]
    points = []
    for a, b, c, d in zip(stops, stops[1:], stops[2:], stops[3:]):
        for step in range(24):
            t = step / 24
            points.append(tuple(
                q + t * (r - p) / 2 + t**2 * (2 * p - 5 * q + 4 * r - s) / 2 + t**3 * (3 * q - p - 3 * r + s) / 2
                for p, q, r, s in zip(a, b, c, d)))
    return points + [GATE]


def through(points):
    return "M" + "L".join(f"{x:.0f} {y:.0f}" for x, y in points)


def wave(y, height, phase=0):
    return [(x, y + height * math.sin(x / 150 + phase)) for x in range(-40, WIDTH + 61, 20)]


def land_below(edge, paint):
    return flat(through(edge) + f"V{HEIGHT + 20}H-40Z", paint)


# Scenery; each stands on (0, 0).


def shadow(width):
    return flat(ellipse(6, 2, width, width * 0.3), INK, 0.18)


def tree(leaves, fruit=None):
    crown = "M-46 -44C-84 -48 -84 -106 -50 -112C-52 -168 44 -172 48 -116C86 -112 88 -48 46 -44Q0 -28 -46 -44Z"
    fruits = "".join(solid(circle(x, y, 8), fruit, width=3) for x, y in ((-36, -74), (8, -112), (34, -70))) if fruit else ""
    return (shadow(58) + solid("M-13 2L-9 -50H9L13 2Q0 8 -13 2Z", WOOD, "side") + solid(crown, leaves)
            + line("M-34 -118Q-26 -140 -4 -142", leaves.light, 7) + fruits)


def fir(snowy=False):
    drawing = shadow(50) + solid(box(-9, -30, 18, 33, 4), WOOD, "side")
    for foot, half in ((-22, 62), (-64, 50), (-104, 37)):
        drawing += solid(polygon([(-half, foot), (0, foot - 76), (half, foot)], 10), FIR, "side")
    cap = solid("M-20 -140L-4 -172Q0 -179 4 -172L20 -140Q10 -130 2 -139Q-10 -128 -20 -140Z", WHITE, width=4)
    return drawing + (cap + line("M-44 -32H-20M-34 -74H-12M16 -32H34", WHITE, 7) if snowy else "")


def bush(leaves):
    return shadow(42) + solid("M-36 0C-58 -8 -50 -40 -26 -36C-20 -64 22 -64 26 -36C52 -40 58 -6 36 0Z", leaves)


def rock(material):
    return shadow(44) + solid(polygon([(-44, 2), (-32, -38), (4, -54), (34, -34), (46, 2)], 10), material, "side")


def flowers(petals):
    return "".join(flat(star(x, y, 13, 8, 5, 5), petals) + flat(circle(x, y, 4), GOLD.shade)
                   for x, y in ((-22, -6), (6, -22), (22, 2)))


def grass(colour):
    return line("M-14 0L-20 -18M0 0V-26M14 0L20 -18", colour, 6)


def toadstool():
    return (shadow(24) + solid(box(-9, -26, 18, 28, 6), IVORY, "side", 4)
            + solid("M-30 -22C-30 -62 30 -62 30 -22Q0 -14 -30 -22Z", RED, width=4)
            + flat(circle(-11, -35, 5) + circle(9, -40, 4), WHITE))


def cottage(roof):
    return (shadow(100) + solid(box(-72, -92, 144, 94, 6), IVORY, "side") + solid(box(34, -176, 24, 50, 3), STONE, "side")
            + solid(polygon([(-96, -82), (-52, -162), (52, -162), (96, -82)], 12), roof, "low")
            + solid("M-46 2V-40C-46 -66 -10 -66 -10 -40V2Z", WOOD, "side") + solid(box(14, -62, 36, 34, 5), BLUE.light)
            + line("M32 -62V-28M14 -45H50", INK, 3))


def pond(water):
    return (solid("M-130 0C-150 -70 -40 -84 20 -70C130 -84 170 -10 110 30C50 66 -110 66 -130 0Z", water, "low")
            + shine("M-80 -24H-30M20 6H74M-40 22H-10", 6))


def statue(piece):
    plinth = solid(box(-66, -36, 132, 40, 8), STONE, "side")
    return shadow(90) + plinth + move(piece(Finish(STONE, STONE)), -115, -238, 1.8)


def mountain(width, height):
    outline = polygon([(-width, 0), (0, -height), (width, 0)], 24)
    cap = [(-0.36, 0.64), (0, 1), (0.36, 0.64), (0.18, 0.7), (0.06, 0.58), (-0.1, 0.7), (-0.22, 0.6)]
    return (solid(outline, Tone("#b9c6e4", "#8fa0cc", "#6f7fb2"), "side")
            + solid(polygon([(x * width, -y * height) for x, y in cap], 18), SNOW, "side"))


def tower(x, height, width):
    top, half = -height, width / 2
    tip = top - width * 1.05
    return (solid(box(x - half, top, width, height, 4), STONE, "side")
            + line(f"M{x} {tip}v-40") + solid(polygon([(x, tip - 42), (x + 44, tip - 28), (x, tip - 14)]), GOLD, width=4)
            + solid(polygon([(x - half - 16, top + 4), (x, tip - 6), (x + half + 16, top + 4)], 8), VIOLET, "side")
            + solid(f"M{x - 12} {top + 72}v-26c0 -20 24 -20 24 0v26Z", GOLD.light, width=4))


def castle():
    battlements = "".join("h22v18h18v-18" for _ in range(7))
    return (shadow(240) + tower(0, 250, 104) + solid(f"M-150 0V-140{battlements}h20V0Z", STONE, "low")
            + tower(-170, 180, 84) + tower(170, 180, 84) + solid("M-46 0V-54C-46 -116 46 -116 46 -54V0Z", WOOD, "side")
            + line("M0 -100V0", INK, 4))


MEADOW = [tree(GREEN), tree(GREEN, RED), tree(tone("#8fd14a")), tree(PINK), bush(GREEN), flowers(WHITE), flowers(PINK.light),
          flowers(GOLD.light), grass(GREEN.shade), grass(GREEN.shade)]
FOREST = [*(tree(leaves) for leaves in AUTUMN), fir(), fir(), bush(AUTUMN[3]), toadstool(), rock(STONE), grass("#b9852e")]
HEIGHTS = [fir(True), fir(True), fir(True), rock(SILVER), rock(SLATE), sparkle(0, -20, 18, BLUE.light),
           line("M-40 0Q-10 -26 40 0", SNOW.shade, 7)]

# (x, y, the room it needs, drawing)
LANDMARKS = [
    (*at(-300, 330), 150, cottage(RED)), (*at(-330, 900), 170, pond(WATER)), (*at(370, 1290), 150, cottage(BLUE)),
    (*at(-300, 1740), 140, statue(classic.pawn)), (*at(360, 2790), 140, statue(classic.rook)),
    (*at(-330, 3300), 150, cottage(TEAL)), (*at(300, 3800), 140, statue(classic.bishop)),
    (*at(340, 4950), 140, statue(classic.queen)), (*at(-340, 4730), 170, pond(Tone(WHITE, "#c4ecfb", "#9fd8f2"))),
    (*at(-370, 5400), 190, mountain(190, 260)), (*GATE, 260, castle()),
]


def scatter(road):
    """Scenery wherever it hides neither the road, the river, a badge nor other scenery."""
    chance = random.Random(7)
    taken = [(x, y - 50, room + 30) for x, y, room, _ in LANDMARKS] + [(x, y, 125) for x, y in road[::2]]
    taken += [(*at(x, y - 30), 235) for x, y in PLACES] + [(*at(x + dx, y), 150) for x, y in SIGNS for dx in (-120, 120)]
    scenery = []
    for _ in range(5000):
        x, y = chance.randrange(WIDTH), chance.randrange(HORIZON + 150, HEIGHT + 60)
        if -110 < y - RIVER_Y < 220 or any(math.dist((x, y - 50), (a, b)) < room for a, b, room in taken):
            continue
        kinds = MEADOW if y > RIVER_Y else FOREST if y > SNOW_LINE else HEIGHTS
        scenery.append((y, move(chance.choice(kinds), x, y, chance.randint(85, 115) / 100)))
        taken.append((x, y - 50, 128))
    return scenery


def ground():
    sky = flat(box(0, 0, WIDTH, HORIZON + 100), gradient("fade", "#27407c", "#f3b9c4"))
    stars = "".join(sparkle(x * 197 % WIDTH, 20 + x * 71 % 220, 6 + x % 3 * 4) for x in range(1, 18))
    peaks = "".join(move(mountain(width, height), x, HORIZON + 60)
                    for x, width, height in ((250, 240, 300), (780, 260, 350), (40, 220, 240), (1030, 240, 270)))
    snow_line, river = wave(SNOW_LINE, 34, 1), wave(RIVER_Y, 26)
    return (
        sky + stars + peaks
        + land_below(wave(HORIZON, 18), SNOW.base) + line(through(wave(HORIZON, 18)))
        + land_below(snow_line, "#e7bb5c") + line(through(wave(SNOW_LINE + 14, 34, 1)), "#cf9f45", 30)
        + line(through(snow_line), INK, 34) + line(through(wave(SNOW_LINE - 5, 34, 1)), SNOW.base, 34)
        + land_below(river, "#93d45f") + tube(through(river), WATER, 120)
        + "".join(shine(through(wave(RIVER_Y + (x % 7 - 3) * 11, 26)[x : x + 4]), 6) for x in range(2, 54, 6))
    )


def checkered_patches():
    """Faint pieces of chess board in the ground."""
    return "".join(
        flat(box(column * 135, row * 135, 135, 135, 26), "#2a5a70" if row * 135 < SNOW_LINE else WHITE, 0.06)
        for row in range(5, HEIGHT // 135 + 1) for column in range(row % 2, 8, 2)
        if min(abs(row * 135 + 67 - edge) for edge in (RIVER_Y, SNOW_LINE)) > 130)


def paved(road):
    path = through(road)
    stones = "".join(flat(ellipse(x + (i % 3 - 1) * 18, y, 11, 7), ROAD.shade, 0.55) for i, (x, y) in enumerate(road[::3]))
    return line(path, INK, 112) + line(path, ROAD.shade, 102) + line(path, ROAD.base, 84) + stones


def bridge(road):
    index = min(range(len(road)), key=lambda i: abs(road[i][1] - RIVER_Y))
    (x, y), (ahead_x, ahead_y) = road[index], road[index + 1]
    planks = "".join(solid(box(-70, top, 140, 30, 4), WOOD, "low", 4) for top in range(-120, 120, 30))
    rails = both_sides(tube("M-72 -124V124", BRONZE, 16), 0)
    return move(turn(planks + rails, math.degrees(math.atan2(ahead_x - x, y - ahead_y)), 0, 0), x, y)


def draw():
    road = road_points()
    base = ground() + checkered_patches() + paved(road) + bridge(road)
    scenery = sorted(scatter(road) + [(y, move(drawing, x, y)) for x, y, _, drawing in LANDMARKS])
    height = HEIGHT // STRIPS
    for strip in range(STRIPS):
        top = strip * height
        standing = "".join(drawing for y, drawing in scenery if top - 100 < y < top + height + 300)
        write(f"challenges/map_{strip}", move(base + standing, 0, -top), WIDTH, height + STRIP_OVERLAP)
