"""Pieces cut like gems: straight edges and flat faces."""

from pieces.lathe import *


def cut(profile, material, finish):
    """A turned shape with three faces; `profile` is its corners."""
    path = "M" + "L".join(f"{x} {y}" for x, y in profile)
    outline = strip(path, -1, 1)
    faces = (
        flat(outline, material.base)
        + flat(strip(path, 0.36, 1), material.shade)
        + flat(strip(path, -1, -0.36), material.light)
    )
    undercuts = (f"M{x} {y}L{x2} {y2}" for (x, y), (x2, y2) in zip(profile, profile[1:]) if x2 < x)
    return (
        faces
        + "".join(flat(strip(edge, -1, 1), finish.ink, 0.16) for edge in undercuts)
        + line(outline, finish.ink, CONTOUR)
    )


def faceted(corners, shadows, lights, material, finish):
    return shaded(polygon(corners), material, finish, "".join(map(polygon, shadows)), "".join(map(polygon, lights)))


def plinth(radius, finish):
    return cut([(radius - 7, 105), (radius, 112), (radius, 118)], finish.trim, finish)


def standing(drawing, radius, finish):
    return ground(radius) + drawing + plinth(radius, finish)


def pawn(finish):
    body = cut([(7, 64), (21, 105)], finish.body, finish)
    return standing(body + cut([(9, 32), (20, 44), (20, 55), (9, 68)], finish.body, finish), 30, finish)


def rook(finish):
    corners = [
        (34, 22), (48, 22), (48, 34), (57, 34), (57, 22), (71, 22), (71, 34), (80, 34), (80, 22), (94, 22), (94, 45),
        (82, 57), (46, 57), (34, 45),
    ]
    shadow, light = (
        [(80, 22), (94, 22), (94, 45), (82, 57), (71, 57), (80, 45)],
        [(34, 22), (48, 22), (48, 45), (57, 57), (46, 57), (34, 45)],
    )
    return standing(
        cut([(18, 57), (26, 105)], finish.body, finish) + faceted(corners, [shadow], [light], finish.body, finish), 35,
        finish,
    )


def knight(finish):
    mane = faceted(
        [(60, 17), (84, 17), (83, 24), (101, 34), (96, 40), (108, 58), (101, 61), (106, 84), (99, 83), (98, 105), (70, 105)],
        [], [], finish.trim, finish,
    )
    corners = [
        (36, 105), (38, 86), (60, 58), (46, 61), (32, 74), (21, 72), (15, 60), (35, 29), (46, 23), (48, 6), (62, 21),
        (80, 30), (92, 58), (90, 105),
    ]
    shadows = [
        [(62, 21), (80, 30), (92, 58), (90, 105), (68, 105), (78, 60)],
        [(60, 58), (46, 61), (32, 74), (21, 72), (42, 53), (65, 42)],
    ]
    lights = [
        [(15, 60), (35, 29), (46, 23), (48, 6), (53, 27), (39, 35), (24, 61)],
        [(36, 105), (38, 86), (60, 58), (51, 88), (52, 105)],
    ]
    eye = flat(polygon([(39, 44), (44, 36), (52, 36), (48, 43)]), finish.engraving)
    return standing(mane + faceted(corners, shadows, lights, finish.body, finish) + eye, 36, finish)


def bishop(finish):
    mitre = cut([(0, 10), (23, 47), (10, 68)], finish.body, finish) + line("M76 31L63 49", finish.ink, 5.5)
    return standing(
        cut([(8, 72), (24, 105)], finish.body, finish) + mitre + cut([(15, 66), (20, 70), (15, 75)], finish.trim, finish),
        33, finish,
    )


def queen(finish):
    corners = [
        (50, 62), (24, 23), (44, 38), (43, 14), (57, 35), (64, 18), (71, 35), (85, 14), (84, 38), (104, 23), (78, 62)
    ]
    shadow, light = (
        [(69, 62), (71, 35), (85, 14), (84, 38), (104, 23), (78, 62)],
        [(59, 62), (57, 35), (43, 14), (44, 38), (24, 23), (50, 62)],
    )
    head = (
        faceted(corners, [shadow], [light], finish.body, finish) + cut([(0, 4), (8, 14), (0, 25)], finish.trim, finish)
    )
    return standing(
        cut([(10, 66), (29, 105)], finish.body, finish) + head + cut([(17, 59), (22, 64), (17, 69)], finish.trim, finish),
        38, finish,
    )


def king(finish):
    cross = shaded("M59 4H69V12H78V22H69V33H59V22H50V12H59Z", finish.trim, finish, "M65 4H69V12H78V22H69V33H65Z")
    head = cut([(12, 30), (30, 39), (16, 61)], finish.body, finish)
    return standing(
        cut([(13, 66), (30, 105)], finish.body, finish) + cross + head + cut([(19, 59), (24, 64), (19, 69)], finish.trim, finish),
        39, finish,
    )
