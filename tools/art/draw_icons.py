"""The interface's icons."""

from icons import badges, glyphs, objects, treasure
from style import write


def draw():
    for group in (glyphs, objects, treasure, badges):
        for name, drawing in group.pictures().items():
            write(f"icons/{name}", drawing)
