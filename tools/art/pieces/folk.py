"""A toy-box court: plump little people, a pony and a tower."""

from pieces.lathe import *

BLUSH = "#ff7d8a"


def eye(x, y, finish):
    return (
        flat(ellipse(x, y, 5.2, 6), WHITE)
        + flat(ellipse(x, y + 0.4, 3.5, 4.4), finish.ink)
        + flat(circle(x - 1, y - 1.4, 1.4), WHITE)
    )


def face(y, finish):
    cheek = flat(ellipse(48, y + 8, 4, 2.6), BLUSH, 0.6)
    return both_sides(eye(55, y, finish) + cheek) + line(f"M60 {y + 9}Q64 {y + 13} 68 {y + 9}", finish.engraving, 2.6)


def head(y, radius, finish):
    return solid(ellipse(AXIS, y, radius + 2, radius), finish.body, width=CONTOUR, ink=finish.ink)


def robe(top, radius, finish):
    gown = turned(f"M12 {top}C{radius - 8} {top + 4} {radius - 2} 98 {radius - 2} 110", finish.body, finish)
    return ground(radius) + gown + hem(radius, finish)


def hem(radius, finish):
    return ring(108, 10, radius + 1, finish.trim, finish)


def pawn(finish):
    cap = turned("M0 36C13 36 21 44 21 56", finish.body, finish) + ring(52, 7, 24, finish.trim, finish)
    return robe(84, 26, finish) + head(69, 19, finish) + cap + face(68, finish)


def rook(finish):
    wall = turned("M24 48L29 110", finish.body, finish)
    crenels = "M31 22H46V33H56V22H72V33H82V22H97V44Q97 52 89 52H39Q31 52 31 44Z"
    top = shaded(crenels, finish.body, finish, "M82 22H97V44Q97 52 89 52H78Q82 48 82 33Z", "M37 24H43V48H37Z")
    door = solid("M54 110V100A10 10 0 0 1 74 100V110Z", finish.trim, "side", 3.2, finish.ink)
    return ground(34) + wall + door + top + ring(46, 8, 33, finish.trim, finish) + face(68, finish) + hem(34, finish)


def knight(finish):
    curls = "".join(
        ball(x, y, r, finish.trim, finish)
        for x, y, r in ((93, 94, 11), (96, 76, 12), (95, 57, 13), (88, 39, 13), (74, 27, 12))
    )
    pony = (
        "M38 110C38 94 48 86 53 75C46 78 40 81 32 81C12 81 8 56 24 48C32 44 34 24 58 24C80 24 90 46 89 70"
        "C89 86 91 96 93 110Z"
    )
    shadow = "M70 26C84 32 90 50 89 70C89 86 91 96 93 110H78C78 88 86 54 70 26ZM53 75Q63 72 68 64Q68 82 48 85Z"
    muzzle = solid(
        "M24 48C8 56 12 81 32 81Q38 81 42 79C44 66 38 52 24 48Z", finish.body.light, width=3.2, ink=finish.ink
    )
    ear = shaded("M58 30Q54 16 64 7Q75 17 71 33", finish.body, finish) + line("M64 19V28", BLUSH, 3.5)
    forelock = solid("M58 22C46 14 32 22 33 38Q40 36 43 32Q54 34 58 22Z", finish.trim, "low", 3.2, finish.ink)
    features = (
        move(eye(0, 0, finish), 51, 47, 1.3)
        + flat(ellipse(59, 61, 5, 3.2), BLUSH, 0.6)
        + flat(ellipse(23, 61, 2.2, 3), finish.ink)
    )
    return (
        ground(34)
        + curls
        + shaded(pony, finish.body, finish, shadow)
        + muzzle
        + ear
        + forelock
        + features
        + line("M24 72Q31 75 36 70", finish.ink, 2.6)
        + hem(34, finish)
    )


def bishop(finish):
    mitre = turned("M0 7C12 16 23 28 22 42L20 52", finish.body, finish)
    jewel = solid(polygon([(64, 22), (71, 32), (64, 42), (57, 32)]), finish.trim, "side", 3, finish.ink)
    stole = both_sides(solid("M52 82L50 108H59L60 82Z", finish.trim.base, width=3, ink=finish.ink))
    return (
        robe(80, 30, finish)
        + stole
        + head(66, 19, finish)
        + mitre
        + jewel
        + ring(47, 8, 24, finish.trim, finish)
        + face(65, finish)
    )


def queen(finish):
    hair = both_sides(ball(38, 74, 10, finish.trim, finish) + ball(41, 57, 11, finish.trim, finish))
    coronet = "M45 46L31 20L46 30L48 14L58 28L64 10L70 28L80 14L82 30L97 20L83 46Q64 40 45 46Z"
    pearls = "".join(
        ball(x, y, 4.2, finish.trim, finish) for x, y in ((31, 20), (48, 14), (64, 10), (80, 14), (97, 20))
    )
    necklace = "".join(ball(x, y, 3.6, finish.trim, finish) for x, y in ((52, 86), (76, 86), (64, 91)))
    crown = solid(coronet, finish.body, "side", CONTOUR, finish.ink)
    return (
        robe(74, 36, finish)
        + hair
        + necklace
        + head(60, 20, finish)
        + crown
        + pearls
        + face(58, finish)
        + both_sides(line("M51 55L48 53", finish.engraving, 2))
    )


def king(finish):
    cross = shaded("M60 3H68V9H75V17H68V26H60V17H53V9H60Z", finish.trim, finish)
    crown = turned("M0 25C10 18 31 20 29 34L23 46", finish.body, finish) + line("M64 25V44", finish.ink, 3)
    beard = solid(
        "M41 64C38 86 54 94 64 102C74 94 90 86 87 64Q78 73 64 70Q50 73 41 64Z", finish.body.light, width=3.2,
        ink=finish.ink,
    )
    moustache = both_sides(
        solid("M64 70C56 66 53 74 44 73C48 82 62 81 64 74Z", finish.trim.base, width=2.6, ink=finish.ink)
    )
    figure = robe(72, 39, finish) + head(61, 21, finish) + beard + moustache + both_sides(eye(55, 59, finish))
    return figure + cross + crown + ring(41, 9, 27, finish.trim, finish)
