"""The rounded tile behind a character. SVG Tiny cannot clip, so motifs keep out of its corners."""

from style import CANVAS, WHITE, both_sides, box, circle, flat, glow, gradient, line, mix, polar, polygon, sparkle

from .pen import leaf

CORNER = 18
TILE = box(0, 0, CANVAS, CANVAS, CORNER)


def _tile(material):
    return flat(TILE, gradient("fade", mix(material.base, material.light, 0.45), material.base))


def _on_edge(degrees):
    reach = max(map(abs, polar(0, 0, 1, degrees)))
    return polar(64, 64, 64 / reach, degrees)


def disc(material):
    return _tile(material) + flat(circle(64, 64, 54), WHITE, 0.16) + flat(circle(64, 64, 44), WHITE, 0.14)


def rays(material):
    wedges = (polygon([(64, 64), _on_edge(a - 7), _on_edge(a + 7)]) for a in range(0, 360, 30))
    return _tile(material) + flat("".join(wedges), WHITE, 0.22) + glow(64, 60, 60, material.light)


def checks(material):
    corners = {(0, 0), (5, 5)}
    squares = [(i, j) for i in range(6) for j in range(6) if (i + j) % 2 == 0 and (i, j) not in corners]
    side = CANVAS / 6
    return _tile(material) + flat("".join(box(i * side, j * side, side, side) for i, j in squares), WHITE, 0.16)


def stars(material):
    places = [(16, 22, 7), (110, 18, 5), (116, 50, 4), (11, 60, 4), (112, 92, 6), (16, 96, 5), (34, 9, 3)]
    night = flat(TILE, gradient("fade", material.shade, material.base)) + glow(64, 62, 62, material.light)
    return night + "".join(sparkle(*place, "#fff0a6") for place in places)


def bubbles(material):
    places = [(16, 26, 7), (27, 12, 3), (111, 22, 5), (116, 44, 3), (11, 70, 4), (114, 84, 7), (15, 100, 5)]
    return _tile(material) + flat("".join(circle(*place) for place in places), WHITE, 0.45)


def hills(material):
    ground = "M0 84Q22 66 52 86Q100 62 128 80V110Q128 128 110 128H18Q0 128 0 110Z"
    return _tile(material) + flat(circle(109, 20, 9), WHITE, 0.55) + flat(ground, material.shade, 0.6)


def peaks(material):
    ridge = "M0 74L16 48L44 88L86 84L112 42L128 68V110Q128 128 110 128H18Q0 128 0 110Z"
    snow = "M16 48L26 62L19 60L14 65L7 62ZM112 42L122 58L115 56L110 62L103 57Z"
    return _tile(material) + flat(ridge, material.shade, 0.7) + flat(snow, WHITE, 0.85)


def waves(material):
    sea = "M0 82" + "q8 8 16 0" * 8 + "V110Q128 128 110 128H18Q0 128 0 110Z"
    ripples = line("M6 98q5 5 10 0q5 5 10 0M102 102q5 5 10 0q5 5 10 0", WHITE, 2, 0.6)
    return _tile(material) + flat(circle(18, 18, 8), WHITE, 0.55) + flat(sea, material.shade, 0.75) + ripples


def jungle(material):
    fronds = [(2, 104, 8, 58), (2, 104, 34, 72), (2, 104, 40, 108), (4, 14, 38, 6), (4, 14, 32, 34), (4, 14, 8, 48)]
    return _tile(material) + both_sides("".join(flat(leaf(*frond), material.shade, 0.55) for frond in fronds))
