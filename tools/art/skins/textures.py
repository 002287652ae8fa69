"""The surface of one square. Each texture takes the square's colour and a random generator, stays inside the canvas
and keeps quiet enough for pieces and markers to stand out."""

from style import *


def darker(colour, share=0.09):
    return mix(colour, "#1a1020", share)


def lighter(colour, share=0.16):
    return mix(colour, WHITE, share)


def scattered(chance, count, margin=14):
    """One point in each of `count` of the square's nine cells, so that none collide."""
    cell = (CANVAS - 2 * margin) // 3
    return [
        (margin + i % 3 * cell + chance.randint(6, cell - 6), margin + i // 3 * cell + chance.randint(6, cell - 6))
        for i in chance.sample(range(9), count)
    ]


def plain(_colour, _chance):
    return ""


def grain(colour, chance):
    sway = chance.randint(-9, 9)
    fibres = [
        f"M{x + chance.randint(-4, 4)} 2c{sway} 40 {-sway} 80 {chance.randint(-3, 3)} 124" for x in range(12, 120, 15)
    ]
    drawing = (
        line("".join(fibres[::2]), darker(colour, 0.055), 3) + line("".join(fibres[1::2]), lighter(colour, 0.08), 2)
    )
    return turn(drawing, chance.choice((0, 90)))


def grass(colour, chance):
    return line(
        "".join(f"M{x - 5} {y}l-3 -7M{x} {y}v-11M{x + 5} {y}l3 -7" for x, y in scattered(chance, 3)), darker(colour), 3
    )


def bevel(colour, _chance):
    return (
        flat("M0 0H128L121 7H7V121L0 128Z", lighter(colour, 0.2))
        + flat("M128 128H0L7 121H121V7L128 0Z", darker(colour, 0.12))
    )


def veins(colour, chance):
    a, b, c = (chance.randint(24, 100) for _ in range(3))
    vein = f"M2 {a}Q30 {a + 16} 56 {b}Q84 {b - 12} 126 {c}M56 {b}Q66 {b + 16} {c} 126"
    return turn(line(vein, "#9aa5a3", 4, 0.12) + line(vein, "#9aa5a3", 1.4, 0.4), chance.randrange(0, 360, 90))


def frost(colour, chance):
    x = chance.randint(50, 90)
    return (
        flat(f"M{x} 0h24L0 {x + 24}v-24ZM{x + 31} 0h7L0 {x + 38}v-7Z", lighter(colour, 0.2))
        + line(box(2, 2, 124, 124), lighter(colour, 0.3), 3)
    )


def sprinkles(colour, chance):
    strands = "".join(f"M{x} {y}l{chance.choice((-7, 7))} {chance.randint(-7, 7)}" for x, y in scattered(chance, 5))
    return flat(box(5, 5, 118, 118, 20), lighter(colour, 0.12)) + line(strands, lighter(colour, 0.55), 4.5)


def dither(colour, _chance):
    return (
        flat("M0 0h128v8H8v120H0ZM16 16h8v8h-8Z", lighter(colour))
        + flat("M128 128H8v-8h112V8h8ZM104 104h8v8h-8ZM112 96h8v8h-8ZM96 112h8v8h-8Z", darker(colour))
    )


def mosaic(colour, _chance):
    return (
        line(star(64, 64, 54, 41, 8), darker(colour), 3)
        + flat("M0 0h18L0 18ZM128 0v18L110 0ZM0 128v-18l18 18ZM128 128h-18l18 -18Z", darker(colour))
    )


def waves(colour, chance):
    return line(
        "".join(f"M{chance.randint(10, 62)} {y}q7 8 14 0q7 8 14 0q7 8 14 0q7 8 14 0" for y in (22, 62, 100)),
        lighter(colour, 0.28), 3.5,
    )


def damask(colour, _chance):
    petals = "".join(
        turn(flat("M64 60Q44 42 64 20Q84 42 64 60Z", darker(colour, 0.07)), angle) for angle in range(0, 360, 90)
    )
    return petals + line(box(6, 6, 116, 116, 4), mix(colour, GOLD.shade, 0.45), 2)


def cracks(colour, chance):
    a, b = chance.randint(28, 60), chance.randint(70, 104)
    crack = f"M3 {a}l20 7l12 -12l14 3M23 {a + 7}l5 17M125 {b}l-17 -5l-11 13l-4 12"
    return (
        turn(line(crack, ORANGE.shade, 5, 0.3) + line(crack, ORANGE.base, 1.8, 0.8), chance.randrange(0, 360, 90))
        + line(box(1, 1, 126, 126), darker(colour, 0.25), 2)
    )


def stars(colour, chance):
    (x, y), *dots = scattered(chance, 5, 6)
    return (
        sparkle(x, y, 8, lighter(colour, 0.5)) + flat("".join(circle(*dot, 1.8) for dot in dots), lighter(colour, 0.5))
    )


def bricks(colour, _chance):
    return flat(
        "M0 40h128v4H0ZM0 82h128v4H0ZM0 124h128v4H0ZM40 0h4v40h-4ZM84 44h4v38h-4ZM30 86h4v38h-4ZM100 0h4v40h-4Z",
        darker(colour, 0.12),
    )
