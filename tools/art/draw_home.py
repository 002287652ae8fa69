"""The small pictures of the settings and the hearts popup."""

from style import *


def heart():
    outline = "M64 114Q12 80 12 46Q12 18 39 18Q56 18 64 35Q72 18 89 18Q116 18 116 46Q116 80 64 114Z"
    return solid(outline, RED) + shine("M25 48Q25 32 39 31", 6)


def camera():
    body = solid(box(40, 20, 48, 28, 9), SILVER) + solid(box(10, 34, 108, 74, 16), IVORY)
    lens = solid(circle(64, 71, 26), SLATE) + solid(circle(64, 71, 14), BLUE, width=3)
    return body + lens + flat(circle(102, 50, 5), RED.base) + shine("M57 69Q58 64 63 63", 3)


def draw():
    write("home/heart", heart())
    write("home/camera", camera())
