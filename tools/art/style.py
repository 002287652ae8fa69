"""The one style of every picture: bold rounded shapes, a dark outline, two-tone shading, light from the upper left.

A drawing is a string of SVG Tiny elements; drawings add up with `+`, the later on top. Outlines (`circle`, `box`,
`star`, ...) are path data, which `solid`, `flat`, `line` and `tube` turn into drawings. Sizes suit a 128-unit canvas.
"""

import math
import re
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[2]
ART_DIR = ROOT / "resources" / "art"

CANVAS = 128
INK = "#14262e"
OUTLINE = 5
WHITE = "#ffffff"


class Tone(NamedTuple):
    """One material: its colour in a highlight, in plain light and in shadow."""

    light: str
    base: str
    shade: str


IVORY = Tone("#ffffff", "#fff6e0", "#e6d2a8")
GOLD = Tone("#fff0a6", "#ffc933", "#ee9a14")
ORANGE = Tone("#ffc68a", "#ff9433", "#dd6a17")
RED = Tone("#ff9e91", "#ee5347", "#bf3236")
PINK = Tone("#ffd3e2", "#ff8fb6", "#dd6195")
VIOLET = Tone("#dcc0ff", "#a66bff", "#7a44d8")
BLUE = Tone("#b0e0ff", "#46a8f5", "#2b78cf")
NAVY = Tone("#5878ad", "#34507f", "#24385f")
TEAL = Tone("#8fe8dc", "#27b3a6", "#17857f")
GREEN = Tone("#b4f08c", "#5cc648", "#35983c")
WOOD = Tone("#e0a86a", "#b8773f", "#8c532b")
BRONZE = Tone("#f8c9a0", "#de8f52", "#b06432")
SILVER = Tone("#ffffff", "#d5e0e8", "#9fb2c2")
SLATE = Tone("#8499a8", "#566b7a", "#3c4e5c")
DEEP = Tone("#23727a", "#15505a", "#0d3640")


def mix(colour, other, share):
    """`colour` moved towards `other` by `share` (0 to 1)."""
    channels = ((int(colour[i : i + 2], 16), int(other[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def tone(base):
    """A material made from any colour."""
    return Tone(mix(base, WHITE, 0.45), base, mix(base, "#2a1840", 0.25))


# Outlines


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def ellipse(x, y, rx, ry):
    return f"M{x - rx} {y}A{rx} {ry} 0 1 0 {x + rx} {y}A{rx} {ry} 0 1 0 {x - rx} {y}Z"


def box(x, y, width, height, radius=0):
    if not radius:
        return f"M{x} {y}h{width}v{height}h{-width}Z"
    r, turn = radius, f"a{radius} {radius} 0 0 1"
    w, h = width - 2 * r, height - 2 * r
    return f"M{x + r} {y}h{w}{turn} {r} {r}v{h}{turn} {-r} {r}h{-w}{turn} {-r} {-r}v{-h}{turn} {r} {-r}Z"


def polygon(points, rounding=0):
    """Through `points`; each corner is rounded off `rounding` units before its tip."""
    if not rounding:
        return "M" + "L".join(f"{x} {y}" for x, y in points) + "Z"

    def towards(start, end):
        share = min(0.5, rounding / math.dist(start, end))
        return f"{start[0] + (end[0] - start[0]) * share} {start[1] + (end[1] - start[1]) * share}"

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(p, a)}Q{p[0]} {p[1]} {towards(p, b)}" for a, p, b in corners) + "Z"


def polar(x, y, radius, degrees):
    """The point `radius` from (x, y); 0 degrees is up and angles run clockwise."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, tips=5, rounding=0):
    return polygon([polar(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips)], rounding)


# Paints: a gradient is named by its colours, and `document` defines those that a drawing uses.

_GRADIENTS = {
    "round": ("radialGradient", 'cx="0.38" cy="0.33" r="0.61"', (0.9, 0.92)),
    "side": ("linearGradient", 'x1="0" y1="0" x2="1" y2="0"', (0.66, 0.675)),
    "low": ("linearGradient", 'x1="0" y1="0" x2="0" y2="1"', (0.66, 0.675)),
    "fade": ("linearGradient", 'x1="0" y1="0" x2="0" y2="1"', (0, 1)),
    "halo": ("radialGradient", 'cx="0.5" cy="0.5" r="0.5"', (0, 1)),
}


def gradient(kind, first, second):
    """A paint of two colours. "round", "side" and "low" have a crisp edge; "fade" (downwards) and "halo" (outwards)
    blend. A colour may carry its opacity, as #rrggbbaa."""
    return f"url(#{kind}-{first[1:]}-{second[1:]})"


def _define(name):
    kind, *colours = name.split("-")
    element, geometry, offsets = _GRADIENTS[kind]
    stops = "".join(
        f'<stop offset="{offset}" stop-color="#{colour[:6]}"' + _opacity("stop-", int(colour[6:] or "ff", 16) / 255) + "/>"
        for offset, colour in zip(offsets, colours)
    )
    return f'<{element} id="{name}" {geometry}>{stops}</{element}>\n'


def _opacity(prefix, value):
    return "" if value == 1 else f' {prefix}opacity="{value}"'


# Drawings


def flat(outline, paint, opacity=1):
    """Filled, with no contour. An outline inside another cuts a hole."""
    return f'<path d="{outline}" fill="{paint}"{_opacity("fill-", opacity)}/>\n'


def line(path, colour=INK, width=OUTLINE, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"{_opacity("stroke-", opacity)}/>\n'


def solid(outline, material, shading="round", width=OUTLINE, ink=INK):
    """The basic shape: outlined, and two-toned when `material` is a Tone rather than a plain paint.
    The shadow is a crescent ("round"), the right third ("side") or the lower third ("low")."""
    paint = gradient(shading, material.base, material.shade) if isinstance(material, Tone) else material
    return f'<path d="{outline}" fill="{paint}" stroke="{ink}" stroke-width="{width}"/>\n'


def tube(path, material, thickness, width=OUTLINE, ink=INK):
    """A thick outlined stroke, shaded along its lower edge. Strokes of one path merge."""
    lit = move(line(path, material.base, thickness * 0.72), -thickness * 0.05, -thickness * 0.13)
    return line(path, ink, thickness + 2 * width) + line(path, material.shade, thickness) + lit


def shine(path, width=4, opacity=0.75):
    """A glint of light."""
    return line(path, WHITE, width, opacity)


def glow(x, y, radius, colour, opacity=1):
    return flat(circle(x, y, radius), gradient("halo", colour, colour + "00"), opacity)


def sparkle(x, y, radius, colour=WHITE):
    return flat(star(x, y, radius, radius * 0.3, 4, radius * 0.2), colour)


def move(drawing, x=0, y=0, scale=1):
    """Scaled about the origin, then moved."""
    return f'<g transform="translate({x} {y})' + (f" scale({scale})" if scale != 1 else "") + f'">\n{drawing}</g>\n'


def place(drawing, x, y, scale=1, degrees=0):
    """A drawing of the standard canvas, with its centre put on (x, y)."""
    return move(turn(move(drawing, -CANVAS / 2, -CANVAS / 2), degrees, 0, 0), x, y, scale)


def turn(drawing, degrees, x=CANVAS / 2, y=CANVAS / 2):
    return f'<g transform="rotate({degrees} {x} {y})">\n{drawing}</g>\n' if degrees else drawing


def mirror(drawing, x=CANVAS / 2):
    return f'<g transform="matrix(-1 0 0 1 {2 * x} 0)">\n{drawing}</g>\n'


def both_sides(drawing, x=CANVAS / 2):
    return drawing + mirror(drawing, x)


# Files


def document(drawing, width=CANVAS, height=CANVAS):
    definitions = "".join(_define(name) for name in sorted(set(re.findall(r"url\(#([^)]+)\)", drawing))))
    body = f"<defs>\n{definitions}</defs>\n" if definitions else ""
    body += f'<g stroke-linecap="round" stroke-linejoin="round" fill-rule="evenodd">\n{drawing}</g>\n'
    body = re.sub(r"\d+\.\d{3,}(e-\d+)?", lambda number: f"{round(float(number[0]), 2):g}", body)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n{body}</svg>\n'
    )


def write(name, drawing, width=CANVAS, height=CANVAS):
    """Saves `drawing` as resources/art/`name`.svg."""
    path = ART_DIR / f"{name}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(document(drawing, width, height))
