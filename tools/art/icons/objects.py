"""Everyday things in colour, and the tabs of the home screen."""

from icons.glyphs import magnifier
from icons.treasure import CROWN
from style import *

SHIELD = "M64 8Q86 22 110 22C114 70 100 102 64 121C28 102 14 70 18 22Q42 22 64 8Z"


def padlock(shackle):
    body = solid(box(22, 56, 84, 62, 13), GOLD, "low") + shine("M32 78V70Q32 66 37 66")
    return tube(shackle, SILVER, 10) + body + flat(circle(64, 81, 9), INK) + line("M64 84V100", INK, 8)


def bulb():
    glass = solid("M48 92C48 76 29 72 29 48A35 35 0 0 1 99 48C99 72 80 76 80 92Z", GOLD)
    socket = solid(box(54, 106, 20, 14, 6), SLATE.base, width=4) + solid(box(46, 91, 36, 20, 6), SILVER, "side")
    return glass + line("M58 88L54 58L64 65L74 58L70 88", "#c06f08", 4) + socket + shine("M40 46Q41 29 56 24", 5)


def flag(material):
    cloth = solid("M30 22C58 6 74 38 112 20Q104 46 112 72C74 90 58 58 30 74Z", material, "low")
    return cloth + tube("M27 18V114", WOOD, 7) + solid(circle(27, 14, 8), GOLD, width=4)


def scales():
    pan = line("M26 36L11 74M26 36L41 74", INK, 7) + line("M26 36L11 74M26 36L41 74", IVORY.base, 2.5)
    pan += solid("M6 74H46Q43 92 26 92T6 74Z", GOLD, width=4.5)
    frame = tube("M64 24V106M25 33H103", IVORY, 8, 4.5) + solid(box(38, 103, 52, 14, 6), IVORY, "low")
    return both_sides(pan) + frame + solid(circle(64, 28, 11), GOLD, width=4.5)


def clock():
    button = tube("M64 26V12M54 11H74", SILVER, 7, 4)
    face = solid(circle(64, 72, 48), BLUE) + solid(circle(64, 72, 36), IVORY, width=4)
    ticks = "".join(turn(line("M64 42V45", SLATE.base, 4), angle, 64, 72) for angle in range(0, 360, 90))
    return button + face + ticks + line("M64 52V72L79 82", INK, 6)


def hourglass():
    glass = solid("M34 20C32 48 54 54 57 64C54 74 32 80 34 108H94C96 80 74 74 71 64C74 54 96 48 94 20Z", "#dff4ff")
    sand = flat(
        "M44 38H84Q78 50 64 61Q50 50 44 38ZM39 104Q48 88 64 82Q80 88 89 104Z", gradient("side", GOLD.base, GOLD.shade)
    )
    ends = "".join(solid(box(24, y, 80, 15, 7), WOOD, "low") for y in (8, 105))
    return glass + sand + line("M64 60V84", GOLD.shade, 3) + ends


def video():
    slate = (
        solid(box(12, 44, 104, 70, 11), BLUE, "low")
        + solid(polygon([(50, 58), (88, 79), (50, 100)], 5), IVORY.base, width=4)
    )
    stripes = flat("".join(f"M{x} 26h13l-9 19h-13Z" for x in (31, 59, 87)), NAVY.base)
    return slate + turn(flat(box(12, 26, 104, 19, 5), IVORY.base) + stripes + line(box(12, 26, 104, 19, 5)), -9, 14, 44)


def no_ads():
    ring = solid(circle(64, 64, 56) + circle(64, 64, 43), RED, width=4.5)
    return (
        flat(circle(64, 64, 50), IVORY.base)
        + place(video(), 64, 62, 0.55)
        + tube("M31 31L97 97", RED, 9, 4)
        + ring
        + line("M30 30L98 98", RED.base, 9)
    )


def sword():
    blade = solid("M55 84V12L64 -4L73 12V84Z", SILVER, "side", 4.5)
    return (
        blade
        + tube("M64 92V114", WOOD, 7, 4.5)
        + tube("M46 88H82", GOLD, 7, 4.5)
        + solid(circle(64, 120, 7), GOLD, width=4.5)
    )


def swords():
    return turn(sword(), -45) + turn(sword(), 45)


def person(material):
    return (
        solid("M20 108Q20 68 64 68T108 108Q108 116 100 116H28Q20 116 20 108Z", material, width=6)
        + solid(circle(64, 41, 28), IVORY, width=6)
    )


def friends():
    smile = flat(circle(54, 39, 3.6) + circle(74, 39, 3.6), INK) + line("M54 51Q64 60 74 51", INK, 4)
    return place(person(ORANGE) + smile, 88, 56, 0.74) + place(person(BLUE) + smile, 47, 72, 0.86)


def friend_with(material, sign):
    return place(person(BLUE), 54, 62, 0.92) + solid(circle(97, 93, 25), material) + line(sign, WHITE, 7)


def globe():
    grid = line(ellipse(64, 64, 23, 51) + "M13 64H115M23 36Q64 48 105 36M23 92Q64 80 105 92", IVORY.base, 4.5)
    return solid(circle(64, 64, 53), BLUE) + grid + line(circle(64, 64, 53))


def mail():
    paper = solid(box(10, 26, 108, 78, 10), IVORY, "low") + line("M15 99L50 64M113 99L78 64", INK, 3.5)
    return (
        paper
        + solid("M16 26H112Q118 28 114 34L64 76L14 34Q10 28 16 26Z", WHITE, width=4.5)
        + solid(circle(64, 71, 10), RED, width=4)
    )


def bell():
    body = solid(
        "M64 18C36 18 32 40 32 58Q32 78 18 90Q14 100 26 100H102Q114 100 110 90Q96 78 96 58C96 40 92 18 64 18Z", GOLD,
        "side",
    )
    return solid(circle(64, 104, 14), ORANGE) + solid(circle(64, 16, 8), GOLD) + body + shine("M43 58Q42 36 54 30")


def calendar():
    page = solid(box(14, 20, 100, 96, 13), IVORY) + solid("M14 50V33Q14 20 27 20H101Q114 20 114 33V50Z", RED, "low")
    days = "".join(
        flat(box(x, y, 18, 16, 4), GREEN.base if (x, y) == (81, 87) else SLATE.light)
        for x in (29, 55, 81)
        for y in (63, 87)
    )
    return page + days + both_sides(tube("M40 12V30", SILVER, 7, 4))


def palette():
    board = solid(
        "M64 14C20 14 6 50 12 74C20 106 52 118 68 113C84 107 66 92 80 85C92 80 116 90 117 60C117 34 96 14 64 14Z", IVORY
    )
    paints = ((38, 82, GREEN), (35, 52, GOLD), (61, 36, RED), (90, 50, BLUE))
    return board + "".join(solid(circle(x, y, 11), paint, width=3.5) for x, y, paint in paints)


def stall():
    shop = (
        solid(box(20, 48, 88, 68, 6), IVORY, "side")
        + solid(box(32, 76, 26, 40, 3), TEAL, "side", 4)
        + solid(box(69, 76, 27, 22, 3), GOLD, width=4)
    )
    awning = ""
    for index in range(5):
        top, hem = 22 + 16.8 * index, 9 + 22 * index
        awning += solid(f"M{top} 16h16.8L{hem + 22} 50v3a11 11 0 0 1 -22 0v-3Z", IVORY if index % 2 else RED, "low", 4)
    return shop + awning


def book():
    cover = solid(box(6, 30, 116, 80, 8), TEAL, "low")
    page = solid("M64 30Q44 14 15 21V95Q44 89 64 104Z", IVORY, "low", 4.5)
    squares = (
        flat("M26 36h13v13h-13ZM39 49h13v13h-13ZM26 62h13v13h-13Z", WOOD.shade)
        + line(box(26, 36, 26, 39), WOOD.shade, 2)
    )
    text = line("M76 43Q88 36 102 37M76 57Q88 50 102 51M76 71Q84 66 93 65", SLATE.base, 4)
    return cover + solid("M76 92H92V121L84 114L76 121Z", RED, "side", 4) + both_sides(page) + squares + text


def castle():
    tower = solid(
        polygon([(8, 42), (19, 42), (19, 51), (27, 51), (27, 42), (38, 42), (40, 116), (10, 116)], 2), IVORY, "side",
        4.5,
    )
    keep = solid(box(36, 52, 56, 64), IVORY, "side") + solid("M32 56L64 22L96 56Z", TEAL, "side")
    pennant = line("M64 24V6", INK, 4) + solid("M64 5L86 12L64 20Z", RED.base, width=3.5)
    gate = solid("M50 116V92A14 14 0 0 1 78 92V116Z", WOOD, "side", 4.5)
    return pennant + both_sides(tower + line("M23 70V80", INK, 6)) + keep + gate


def shield():
    field = place(
        flat(SHIELD, RED.base) + flat("M64 8Q86 22 110 22C114 70 100 102 64 121Z", RED.shade) + line(SHIELD), 64, 63,
        0.78,
    )
    return solid(SHIELD, GOLD, "side") + field + place(solid(CROWN, GOLD, "side", 8), 64, 60, 0.46)


def podium():
    steps = ((8, 72, SILVER), (82, 84, BRONZE), (43, 54, GOLD))
    blocks = "".join(solid(box(x, y, 40, 116 - y, 4), metal, "side") for x, y, metal in steps)
    return blocks + solid(star(63, 29, 23, 12, 5, 3), GOLD, width=4)


def target():
    rings = "".join(
        solid(circle(60, 68, radius), paint, width=4) for radius, paint in ((51, RED), (35, IVORY), (18, RED))
    )
    return rings + tube("M61 67L106 22", WOOD, 5, 4) + solid("M92 36V20L105 7L108 20L121 23L108 36Z", GOLD, "low", 4)


def robot():
    aerial = line("M64 34V16") + solid(circle(64, 15, 8), RED, width=4)
    head = both_sides(solid(box(7, 58, 20, 32, 7), ORANGE, "low")) + solid(box(19, 32, 90, 82, 22), SILVER)
    face = (
        solid(box(30, 47, 68, 48, 15), DEEP.shade, width=4)
        + line("M49 62V69M79 62V69", TEAL.light, 10)
        + line("M55 81Q64 87 73 81", TEAL.light, 4)
    )
    return aerial + head + face


def chequers():
    squares = flat(
        "".join(box(20 + 22 * x, 20 + 22 * y, 22, 22) for x in range(4) for y in range(4) if (x + y) % 2), TEAL.shade
    )
    return (
        solid(box(10, 10, 108, 108, 12), WOOD)
        + flat(box(20, 20, 88, 88), IVORY.base)
        + squares
        + line(box(20, 20, 88, 88), INK, 3.5)
    )


def pictures():
    return {
        "lock": padlock("M41 58V39A23 23 0 0 1 87 39V58"),
        "lock_open": padlock("M41 58V33A23 21 0 0 1 87 31"),
        "hint": bulb(),
        "resign": flag(IVORY),
        "flag": flag(RED),
        "draw": scales(),
        "clock": clock(),
        "hourglass": hourglass(),
        "video_ad": video(),
        "no_ads": no_ads(),
        "swords": swords(),
        "profile": person(BLUE),
        "friends": friends(),
        "add_friend": friend_with(GREEN, "M97 81V105M85 93H109"),
        "remove_friend": friend_with(RED, "M85 93H109"),
        "language": globe(),
        "mail": mail(),
        "bell": bell(),
        "calendar": calendar(),
        "analysis": magnifier(DEEP.base) + line("M36 64L48 50L58 60L72 43", GREEN.light, 6),
        "palette": palette(),
        "ranking": podium(),
        "target": target(),
        "computer": robot(),
        "board": chequers(),
        "tab_shop": stall(),
        "tab_book": book(),
        "tab_menu": castle(),
        "tab_friends": friends(),
        "tab_clans": shield(),
    }
