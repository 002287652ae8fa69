"""The game's face: logo, application icon, splash, and the pictures of the main menu."""

from icons.objects import globe, robot
from icons.treasure import bright_star, crown
from pieces import classic
from skins.catalogue import BOXWOOD, deep, pale
from style import *

LIGHT_SIDE = pale(BOXWOOD, GOLD)
DARK_SIDE = deep("#46587a", GOLD)
PIECE_FOOT = 116
MODE_SIZE = (320, 256)

LETTER_S = "M{0} 182c-20 -19 -72 -18 -72 14c0 38 76 20 76 60c0 34 -58 35 -81 13"
LETTERS = (
    "M192 142C150 96 52 112 52 200C52 288 150 306 194 258",
    "M256 102V282M256 226C260 154 346 150 346 214V282",
    "M414 226H514C516 148 410 148 410 226C410 286 474 294 507 269",
    LETTER_S.format(649),
    LETTER_S.format(784),
)


def logo():
    word = "".join(LETTERS)

    def extruded(colour, width, depth):
        return "".join(move(line(word, colour, width), 0, drop) for drop in range(0, depth + 1, 4))

    body = extruded(INK, 62, 16) + extruded("#b8620e", 38, 12)
    face = line(word, GOLD.light, 38) + move(line(word, GOLD.base, 32), 0, 3)
    glints = shine(
        "M49 180Q56 142 88 123M251 104V136M413 196Q422 174 442 167M574 187Q579 172 596 167M709 187Q714 172 731 167", 7,
        0.9,
    )
    return (
        body
        + face
        + glints
        + place(crown(), 100, 64, 0.98, -14)
        + sparkle(804, 120, 26)
        + sparkle(766, 96, 12, GOLD.light)
    )


def standing(piece, x, y, scale):
    """A piece with the middle of its foot on (x, y)."""
    return move(piece, x - CANVAS / 2 * scale, y - PIECE_FOOT * scale, scale)


def rays(x, y, radius, opacity):
    """A sunburst that fades outwards. The beams are one path, so that they share one halo."""
    beams = "".join(
        polygon([(x, y), polar(x, y, radius, angle - 6), polar(x, y, radius, angle + 6)]) for angle in range(0, 360, 30)
    )
    return (
        flat(beams, gradient("halo", GOLD.light, GOLD.light + "00"), opacity)
        + glow(x, y, radius * 0.75, TEAL.light, opacity)
    )


class Floor:
    """A chequered plane seen in perspective. Across runs from -1 to 1, and depth from 0 (near) to 1 (far)."""

    def __init__(self, middle, near, far, half_width, narrowing):
        self.middle, self.near, self.far, self.half_width, self.narrowing = middle, near, far, half_width, narrowing

    def point(self, across, depth):
        scale = 1 / (1 + depth * (1 / self.narrowing - 1))
        return (
            self.middle + across * self.half_width * scale,
            self.near + (self.far - self.near) * (1 - scale) / (1 - self.narrowing),
        )

    def patch(self, left, right, near, far, rounding=0):
        return polygon(
            [self.point(left, near), self.point(right, near), self.point(right, far), self.point(left, far)], rounding
        )

    def chequers(self, columns, rows, light, dark):
        cells = ((column, row) for column in range(columns) for row in range(rows) if (column + row) % 2 == 0)
        squares = "".join(
            self.patch(2 * c / columns - 1, 2 * (c + 1) / columns - 1, r / rows, (r + 1) / rows) for c, r in cells
        )
        return flat(self.patch(-1, 1, 0, 1), light) + flat(squares, dark)

    def slab(self, columns, rows, thickness, contour):
        """The plane as a board in a wooden frame."""
        frame = self.patch(-1.07, 1.07, -0.09, 1.18, thickness)
        edge = "".join(move(solid(frame, WOOD.shade, width=contour), 0, drop) for drop in (thickness, thickness / 2))
        edge += move(flat(frame, WOOD.shade), 0, thickness * 0.8)
        squares = self.chequers(columns, rows, "#f7e6c0", "#2f9a94") + line(self.patch(-1, 1, 0, 1), INK, contour / 2)
        return edge + solid(frame, WOOD.base, width=contour) + squares


def court():
    """Five pieces posing around (0, 0), about 780 wide and 480 tall."""
    poses = (
        (classic.queen(DARK_SIDE), -178, -76, 3),
        (classic.bishop(DARK_SIDE), 168, -76, 3),
        (classic.king(LIGHT_SIDE), 0, 10, 4.2),
        (classic.rook(LIGHT_SIDE), -290, 14, 2.3),
        (classic.knight(LIGHT_SIDE), 286, 14, 2.4),
    )
    return "".join(standing(*pose) for pose in poses)


def glitter(*sparkles):
    return "".join(sparkle(x, y, radius, GOLD.light) for x, y, radius in sparkles)


def hero():
    board = Floor(500, 640, 470, 430, 0.76).slab(8, 4, 28, 10)
    return (
        rays(500, 350, 350, 0.6)
        + board
        + move(court(), 500, 582)
        + glitter((170, 210, 24), (760, 150, 30), (820, 230, 14), (350, 100, 14))
    )


def splash():
    """Leaves the top third for the logo and the bottom for a progress bar; the sides may be cropped."""
    sky = flat(box(0, 0, 1080, 1920), gradient("fade", DEEP.shade, "#2a8a8c"))
    floor = Floor(540, 1920, 1180, 1500, 0.36).chequers(10, 8, "#3b9c98", DEEP.base)
    haze = (
        flat(box(0, 1178, 1080, 240), gradient("fade", "#1f6a6f", "#1f6a6f00"))
        + flat(box(0, 1420, 1080, 500), gradient("fade", DEEP.shade + "00", DEEP.shade))
    )
    sparkles = glitter((170, 840, 30), (860, 820, 36), (930, 930, 16), (290, 770, 14))
    return sky + floor + haze + rays(540, 1040, 720, 0.55) + move(court(), 540, 1400, 1.08) + sparkles


def application_icon():
    tile = box(16, 16, 480, 480, 108)
    squares = flat(
        "M256 16H388A108 108 0 0 1 496 124V256H256ZM16 256H256V496H124A108 108 0 0 1 16 388Z", DEEP.shade, 0.28
    )
    backdrop = flat(tile, gradient("fade", "#35d0bc", "#146a74")) + squares + rays(256, 240, 230, 0.55)
    return backdrop + standing(classic.knight(LIGHT_SIDE), 260, 442, 3.55) + glitter((420, 104, 28), (92, 340, 18))


def small_board():
    return Floor(160, 226, 172, 134, 0.78).slab(6, 3, 12, 5)


def versus_computer():
    body = solid(box(160, 126, 100, 70, 24), SILVER, "side", 6) + solid(box(192, 148, 36, 20, 6), ORANGE, "low")
    arm = tube("M254 150Q290 150 286 112", SILVER, 14, 6) + solid(circle(286, 104, 15), ORANGE, width=6)
    pieces = standing(classic.king(LIGHT_SIDE), 86, 214, 1.5) + standing(classic.pawn(DARK_SIDE), 236, 216, 0.75)
    return arm + body + place(robot(), 208, 78, 1.15, 5) + small_board() + pieces


def online():
    rivals = (
        mirror(standing(classic.knight(LIGHT_SIDE), 70, 216, 1.2), 70)
        + standing(classic.knight(DARK_SIDE), 250, 216, 1.2)
    )
    return place(globe(), 160, 92, 1.5) + small_board() + rivals


def challenges():
    piece = (
        "M150 52H186C170 14 236 14 220 52H256Q266 52 266 62V94C304 78 304 144 266 128V160Q266 170 256 170"
        "H220C234 134 172 134 186 170H150Q140 170 140 160V62Q140 52 150 52Z"
    )
    jigsaw = turn(
        solid(piece, ORANGE, "low", 6) + shine("M153 92V66H172", 5) + place(bright_star(IVORY), 204, 98, 0.52), 10, 204,
        110,
    )
    return (
        small_board()
        + jigsaw
        + standing(classic.queen(LIGHT_SIDE), 92, 214, 1.5)
        + glitter((296, 44, 14), (26, 110, 10))
    )


def draw():
    write("brand/logo", logo(), 840, 340)
    write("brand/app_icon", application_icon(), 512, 512)
    write("brand/hero", hero(), 1000, 720)
    write("brand/splash", splash(), 1080, 1920)
    write("brand/rays", rays(256, 256, 256, 1), 512, 512)
    write("brand/mode_computer", versus_computer(), *MODE_SIZE)
    write("brand/mode_online", online(), *MODE_SIZE)
    write("brand/mode_challenges", challenges(), *MODE_SIZE)
