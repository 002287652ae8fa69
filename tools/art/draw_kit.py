"""The faint board behind every screen, and the tails of ribbons."""

from style import WHITE, box, flat, glow, line, polygon, turn, write

WIDTH, HEIGHT = 1080, 1920
SQUARE = 170
TILT = -14


def draw():
    draw_board_pattern()
    # Two layers, so that the game can tint the face and leave the contour dark.
    tail = polygon([(4, 4), (124, 4), (124, 108), (4, 108), (40, 56)], 8)
    write("kit/ribbon_tail_face", flat(tail, WHITE), 128, 112)
    write("kit/ribbon_tail_contour", line(tail), 128, 112)


def draw_board_pattern():
    squares = ""
    for row in range(-2, 14):
        opacity = round(0.05 - 0.0028 * max(row, 0), 4)
        columns = (column for column in range(-2, 9) if (row + column) % 2)
        outline = "".join(box(column * SQUARE, row * SQUARE, SQUARE, SQUARE, 14) for column in columns)
        squares += flat(outline, WHITE, opacity)
    light = glow(WIDTH / 2, 420, 900, "#3fd0c4", 0.16)
    write("kit/board_pattern", light + turn(squares, TILT, WIDTH / 2, HEIGHT / 2), WIDTH, HEIGHT)
