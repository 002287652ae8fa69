"""The opponent of each engine level, and the badges for how far the player got against it."""

from icons import objects, treasure
from icons.badges import badge
from portraits import robots
from style import BLUE, GREEN, SLATE, TEAL, VIOLET, place, write

OPPONENTS = (
    robots.wind_up_toy,
    robots.tin_can,
    robots.television,
    robots.periscope,
    robots.clockwork_professor,
    robots.racer,
    robots.mastermind,
    robots.sentinel,
    robots.warlord,
    robots.emperor,
)


def draw():
    for level, opponent in enumerate(OPPONENTS, 1):
        write(f"levels/{level}", opponent())
    icons = objects.pictures()
    states = {
        "unlocked": (GREEN, icons["swords"]),
        "locked": (SLATE, icons["lock"]),
        "not_played": (TEAL, icons["lock_open"]),
        "draw": (BLUE, objects.scales()),
        "won": (VIOLET, treasure.trophy()),
    }
    for name, (material, emblem) in states.items():
        write(f"levels/{name}", badge(material, place(emblem, 64, 63, 0.66)))
