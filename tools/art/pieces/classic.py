"""Turned and carved pieces, as on a club table."""

from pieces.lathe import *


def base(radius, finish):
    swell = turned(f"M{radius - 13} 96C{radius - 5} 97 {radius - 1} 102 {radius - 3} 108", finish.body, finish)
    plinth = (
        f"M{radius - 4} 108C{radius} 108 {radius + 1} 111 {radius + 1} 114C{radius + 1} 117 {radius} 118 {radius - 2} 118"
    )
    return ground(radius) + swell + turned(plinth, finish.trim, finish)


def stem(top, waist, foot, finish):
    return turned(f"M{waist} {top}C{waist} {top + (97 - top) * 0.5} {waist + 3} 90 {foot} 97", finish.body, finish)


def pawn(finish):
    head = ball(AXIS, 45, 17, finish.body, finish)
    return stem(66, 9, 19, finish) + base(30, finish) + head + ring(59, 9, 19, finish.trim, finish)


def rook(finish):
    wall = turned("M18 52C18 70 19 86 24 97", finish.body, finish)
    crenels = "M35 21H48V31H57V21H71V31H80V21H93V40Q93 46 85 50H43Q35 46 35 40Z"
    top = shaded(
        crenels, finish.body, finish, "M80 21H93V40Q93 46 85 50H74Q80 44 80 31Z",
        "M41 23H46V38Q46 45 50 49H46Q41 45 41 38Z",
    )
    slit = flat(box(61, 66, 6, 17, 3), finish.ink)
    return wall + slit + base(35, finish) + top + ring(48, 8, 24, finish.trim, finish)


def knight(finish):
    mane = (
        "M56 15C66 9 78 12 85 18L83 21C92 23 98 30 101 38L97 39C104 45 106 53 106 61L102 60"
        "C106 68 105 76 103 83L99 80C100 87 98 93 94 98H70Z"
    )
    locks = line("M83 21L75 26M97 39L87 41M102 60L92 58M99 80L91 75", finish.ink, 2.5)
    horse = (
        "M40 98C32 86 42 76 51 69C55 66 58 62 59 58C54 62 48 62 44 62C40 63 38 67 35 71C32 75 27 75 25 72"
        "C19 72 13 67 15 60C19 52 26 44 30 35C32 29 37 24 44 21C43 15 44 10 47 6C53 9 58 14 60 20"
        "C80 22 92 42 91 64C91 78 87 88 88 98Z"
    )
    shadow = (
        "M60 20C80 22 92 42 91 64C91 78 87 88 88 98H73C74 86 82 74 82 58C82 42 74 27 60 20Z"
        "M59 58C63 54 65 49 64 43C72 54 66 68 51 69C55 66 58 62 59 58Z"
    )
    light = (
        "M21 57C26 49 31 43 34 36C36 31 39 28 43 26C39 32 38 37 35 42C31 49 27 53 21 57ZM46 95C41 87 47 80 54 75"
        "C50 82 48 88 52 95Z"
    )
    far_ear = shaded(
        "M35 28C32 22 32 16 34 11C40 13 45 18 47 24Z", finish.body._replace(base=finish.body.shade), finish
    )
    features = (
        line("M59 58C63 54 65 49 64 43", finish.ink, 3)
        + line("M25 72L32 64", finish.ink, 3)
        + line("M50 14L52 21", finish.ink, 2.5)
    )
    nostril = turn(flat(ellipse(22, 61, 2, 3), finish.ink), 25, 22, 61)
    eye = (
        solid("M37 42Q39 33 49 35Q48 44 37 42Z", WHITE, width=2, ink=finish.ink)
        + flat(circle(42.5, 38.5, 3.2), finish.ink)
    )
    body = shaded(horse, finish.body, finish, shadow, light)
    figure = far_ear + solid(mane, finish.trim, "side", CONTOUR, finish.ink) + locks + body + features + nostril + eye
    return move(figure, 5, 5, 0.95) + base(36, finish)


def bishop(finish):
    mitre = turned("M0 19C10 26 21 37 21 49C21 58 15 63 11 66", finish.body, finish)
    cut = line("M76 31L63 47", finish.ink, 5.5)
    collar = ring(64, 9, 21, finish.trim, finish)
    return stem(72, 9, 21, finish) + base(33, finish) + mitre + cut + ball(AXIS, 16, 6, finish.trim, finish) + collar


def queen(finish):
    tips = ((28, 27), (45, 18), (64, 14), (83, 18), (100, 27))
    coronet = "M47 62Q36 48 28 27L44 38L45 18L55 33L64 14L73 33L83 18L84 38L100 27Q92 48 81 62Z"
    head = shaded(
        coronet, finish.body, finish, "M71 62Q78 44 77 28L83 18L84 38L100 27Q92 48 81 62Z",
        "M52 61Q46 52 44 42L50 41Q52 52 56 61Z",
    )
    pearls = "".join(ball(x, y, 5.5, finish.trim, finish) for x, y in tips)
    return (
        stem(70, 11, 24, finish)
        + base(37, finish)
        + head
        + pearls
        + ring(66, 7, 18, finish.body, finish)
        + ring(58, 8, 23, finish.trim, finish)
    )


def king(finish):
    cross = shaded("M58 5H70L68.5 12.5L78 11V23L68.5 21.5L70 32H58L59.5 21.5L50 23V11L59.5 12.5Z", finish.trim, finish)
    dome = turned("M0 28C9 28 16 31 18 37", finish.trim, finish)
    crown = turned("M22 35C28 35 29 39 27 42C22 48 18 54 17 60", finish.body, finish)
    collars = ring(66, 7, 19, finish.body, finish) + ring(58, 8, 24, finish.trim, finish)
    jewel = solid(polygon([(64, 41), (68, 46.5), (64, 52), (60, 46.5)]), finish.trim.shade, width=2.5, ink=finish.ink)
    return stem(70, 12, 25, finish) + base(38, finish) + cross + dome + crown + jewel + collars
