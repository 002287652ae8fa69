"""Clothes and trimmings that several characters share. Shoulders run off the bottom of the tile."""

from style import GOLD, GREEN, IVORY, RED, WHITE, both_sides, box, circle, ellipse, polar, shine, star

from .faces import SNOW
from .pen import beads, cloud, cord, detail, dots, leaf, shape, stroke, symmetric

SHOULDERS = symmetric("M64 92Q48 92 36 99Q20 106 20 132L64 132")


def torso(material):
    return shape(SHOULDERS, material, "side") + both_sides(stroke("M36 118L35 130"))


def shirt(cloth, skin):
    return torso(cloth) + shape(symmetric("M64 86L54 86L52 96Q54 107 64 107"), skin.shade)


def suit(cloth, tie=None):
    front = detail("M50 93H78L64 130Z", WHITE)
    knot = detail(symmetric("M64 98L60 98L62 104L59 118L64 128"), tie) if tie else ""
    return torso(cloth) + front + knot + both_sides(detail("M50 93L41 105L48 109L45 114L64 132Z", cloth.shade))


def robe(cloth, trim):
    return torso(cloth) + cord("M48 95L68 118", trim, 6) + cord("M80 95L52 130", trim, 6)


def hoodie(cloth):
    hood = shape(symmetric("M64 84Q36 78 35 94Q42 108 64 110"), cloth.shade)
    return torso(cloth) + hood + both_sides(cord("M56 109V121", IVORY, 1.6))


def armour(metal, gem=RED):
    plates = both_sides(shape("M19 122Q14 96 44 97Q48 114 19 122Z", metal) + dots(metal.light, 1.8, (30, 105)))
    return torso(metal) + plates + detail(star(64, 115, 8, 6, 2), gem)


def fur_cloak(cloth, fur=SNOW):
    return torso(cloth) + both_sides(shape(cloud(43, 103, 19, 9, 9), fur, "low"))


def scarf(cloth, y=96):
    tail = shape(f"M72 {y}L87 {y - 2}L92 {y + 26}L77 {y + 28}Z", cloth) + stroke(
        f"M78 {y + 21}L90 {y + 19}", cloth.light, 2.5
    )
    return tail + cord(f"M42 {y - 3}Q64 {y + 10} 86 {y - 3}", cloth, 10)


def neckerchief(cloth):
    return shape("M42 91Q64 98 86 91Q82 110 64 120Q46 110 42 91Z", cloth) + dots(
        WHITE, 1.5, (54, 103), (64, 110), (74, 103)
    )


def bow_tie(cloth, y=101):
    return both_sides(detail(f"M64 {y}L50 {y - 7}Q47 {y} 50 {y + 7}Z", cloth)) + beads(cloth, 3.4, (64, y))


def necklace(material, radius=3):
    return beads(material, radius, *(polar(64, 90, 21, angle) for angle in range(116, 250, 16)))


def medal():
    return cord("M48 96L64 114L80 96", RED, 4) + beads(GOLD, 9, (64, 116)) + detail(star(64, 116, 5.5, 2.6), GOLD.light)


def crown(y=36, gem=RED):
    """Its rim sits at `y`."""
    points = shape(symmetric(f"M64 {y - 27}L53 {y - 11}L37 {y - 22}L42 {y}L64 {y}"), GOLD, "side")
    tips = beads(GOLD, 3.4, (37, y - 22), (64, y - 27), (91, y - 22))
    return points + tips + shape(box(39, y - 4, 50, 8, 4), GOLD, "low") + beads(gem, 4, (64, y - 9))


def brimmed_hat(felt, band, brim=44, top=12):
    dome = shape(symmetric(f"M64 {top + 3}Q46 {top - 5} 42 {top + 10}L38 40L64 40"), felt, "side")
    ribbon = detail("M40 31Q64 36 88 31L90 40H38Z", band, "side")
    return dome + ribbon + shape(symmetric(f"M64 39Q40 39 {64 - brim} 33Q{64 - brim} 49 64 48"), felt, "low")


def pointed_hat(felt, band):
    cone = shape("M38 40Q46 6 72 4Q92 3 102 20Q90 14 82 19Q86 30 90 40Z", felt)
    return shape(ellipse(64, 41, 47, 8), felt, "low") + cone + cord("M41 36Q64 43 87 36", band, 5)


def dome_helmet(metal, band):
    dome = shape(symmetric("M64 17C42 17 33 32 33 48L64 48"), metal) + shine("M44 34Q47 26 54 24", 3)
    return (
        dome
        + cord("M64 19V44", band, 5)
        + cord("M34 48Q64 42 94 48", band, 7)
        + dots(band.light, 1.5, (42, 46), (64, 44), (86, 46))
    )


def turban(cloth):
    wrap = shape(symmetric("M64 11C36 11 23 34 34 60Q50 52 64 42"), cloth)
    return wrap + stroke("M64 42Q76 26 88 22M64 42Q50 26 38 24M34 46Q46 42 55 33M94 46Q82 42 73 33M52 14Q62 20 72 32")


def flower(x, y, radius, petals, heart=GOLD):
    return detail(cloud(x, y, radius * 0.75, radius * 0.75, 5), petals) + beads(heart, radius * 0.32, (x, y))


def laurel(material=GREEN):
    sprigs = [
        (34, 54, 24, 42),
        (35, 52, 42, 38),
        (37, 42, 32, 27),
        (40, 41, 53, 34),
        (46, 34, 48, 21),
        (48, 33, 62, 28),
    ]
    return both_sides("".join(detail(leaf(*sprig), material) for sprig in sprigs))


def goggles(y, rim, glass):
    lens = shape(circle(52, y, 10), rim) + detail(circle(52, y, 6.5), glass) + shine(f"M49 {y - 1}l3 -3", 1.6)
    return cord(f"M34 {y + 3}Q64 {y - 4} 94 {y + 3}", rim, 4) + both_sides(lens)
