"""The hand and the arrow of the tutorials."""

from style import GOLD, IVORY, TEAL, box, line, polygon, shine, solid, turn, write


def draw():
    write("tutorial/hand", turn(hand(), -24))
    arrow = polygon([(44, 8), (84, 8), (84, 60), (116, 60), (64, 122), (12, 60), (44, 60)], 7)
    write("tutorial/arrow", solid(arrow, GOLD) + shine("M54 20V54"))


def hand():
    """A glove that points up. The game expects the fingertip, once turned, near (28, 13)."""
    glove = (
        "M42 68V16Q42 5 53 5Q64 5 64 16V44Q66 38 73 39Q81 40 81 48Q84 43 90 45Q96 47 96 55"
        "Q100 51 105 54Q110 57 110 65V80Q110 96 98 104H54Q44 98 37 88L22 68Q17 59 25 55Q33 53 42 68Z"
    )
    creases = line("M64 44V60M81 48V63M96 55V66", width=4)
    return solid(glove, IVORY) + creases + solid(box(50, 99, 52, 17, 7), TEAL)
