"""The faint board behind every screen."""

from style import WHITE, box, flat, glow, turn, write

WIDTH, HEIGHT = 1080, 1920
SQUARE = 170
TILT = -14


def draw():
    squares = ""
    for row in range(-2, 14):
        opacity = round(0.05 - 0.0028 * max(row, 0), 4)
        columns = (column for column in range(-2, 9) if (row + column) % 2)
        outline = "".join(box(column * SQUARE, row * SQUARE, SQUARE, SQUARE, 14) for column in columns)
        squares += flat(outline, WHITE, opacity)
    light = glow(WIDTH / 2, 420, 900, "#3fd0c4", 0.16)
    write("kit/board_pattern", light + turn(squares, TILT, WIDTH / 2, HEIGHT / 2), WIDTH, HEIGHT)
