"""The players' avatars, the stand-in for a missing player, and the golden frame. The avatars that move are also
drawn in two layers, the backdrop and the figure, so that the figure can move on its still tile."""

from contextlib import contextmanager

from portraits import backdrops, creatures, fantasy, legends, mammals, masters, people, robots
from portraits.backdrops import CORNER, disc
from portraits.faces import OVAL
from portraits.pen import beads, detail, leaf
from portraits.wardrobe import SHOULDERS
from style import GOLD, INK, RED, SLATE, both_sides, box, flat, line, shine, sparkle, star, write

# Saved profiles and store products refer to these ids, so an id never changes its character.
AVATARS = {
    1: people.student,
    2: people.singer,
    3: people.grandfather,
    4: people.schoolgirl,
    5: people.gentleman,
    6: people.disc_jockey,
    7: mammals.cat,
    8: mammals.puppy,
    9: people.chef,
    10: people.painter,
    11: creatures.owl,
    12: people.punk,
    13: legends.pirate,
    14: legends.ninja,
    15: people.scientist,
    16: people.sea_captain,
    17: people.librarian,
    18: people.skater,
    19: mammals.fox,
    20: mammals.panda,
    21: creatures.frog,
    22: people.detective,
    23: people.aviator,
    24: creatures.penguin,
    25: mammals.pig,
    26: people.grandmother,
    27: robots.helper_robot,
    28: mammals.bear,
    29: mammals.koala,
    30: mammals.mouse,
    31: people.rancher,
    32: fantasy.wizard,
    33: fantasy.elf,
    34: fantasy.orc,
    35: fantasy.dwarf,
    36: legends.knight,
    37: people.astronaut,
    38: fantasy.dragon,
    39: mammals.unicorn,
    40: fantasy.alien,
    41: mammals.wolf,
    42: mammals.tiger,
    43: mammals.raccoon,
    44: mammals.monkey,
    45: creatures.octopus,
    46: creatures.shark,
    47: mammals.stallion,
    48: creatures.phoenix,
    49: robots.golden_robot,
    50: legends.pharaoh,
    51: legends.samurai,
    52: creatures.eagle,
    53: robots.cyborg,
    54: fantasy.genie,
    55: mammals.lion,
    56: mammals.elephant,
    57: legends.thunder_god,
    58: legends.warrior_goddess,
    59: people.monk,
    60: mammals.red_panda,
    61: fantasy.golem,
    62: fantasy.mermaid,
    63: fantasy.snowman,
    64: mammals.reindeer,
    65: legends.jester,
    66: fantasy.yeti,
    67: mammals.rabbit,
    68: creatures.chick,
    69: legends.flower_maiden,
    70: creatures.bee,
    71: creatures.toucan,
    72: people.surfer,
    73: legends.carnival_dancer,
    74: legends.masked_dancer,
    75: fantasy.pumpkin,
    76: fantasy.witch,
    77: fantasy.marigold_lady,
    78: fantasy.skeleton_musician,
    79: legends.king,
    80: legends.queen,
    81: legends.viking,
    82: legends.shieldmaiden,
    83: legends.lantern_lady,
    84: mammals.lucky_cat,
}

# The won avatars; the game's avatar catalogue gives each one its motion.
ANIMATED = (48, 49, 50, 51, 52, 53, 54, 61, 62, 65, 66)

_BACKDROPS = ("disc", "rays", "checks", "stars", "bubbles", "hills", "peaks", "waves", "jungle")
_MARK = "<!--backdrop-->"


@contextmanager
def _marked_backdrops():
    """Makes every backdrop end with a mark, so that a portrait can be cut in two after it."""
    modules = (creatures, fantasy, legends, mammals, masters, people, robots)
    saved = [(module, name, getattr(module, name)) for module in modules for name in _BACKDROPS if hasattr(module, name)]
    for module, name, original in saved:
        setattr(module, name, lambda *args, original=original, **kwargs: original(*args, **kwargs) + _MARK)
    try:
        yield
    finally:
        for module, name, original in saved:
            setattr(module, name, original)


def layers(character):
    """The backdrop and the figure of a portrait."""
    with _marked_backdrops():
        drawing = character()
    back, mark, figure = drawing.rpartition(_MARK)
    if not mark:
        raise ValueError(f"{character.__name__} has no backdrop")
    return back.replace(_MARK, ""), figure


def fallback():
    return disc(SLATE) + flat(SHOULDERS, SLATE.shade) + flat(OVAL, SLATE.shade)


def golden_frame():
    """Lies over an avatar of the same size and hides its edge."""
    rim = box(5, 5, 118, 118, CORNER - 4)
    band = line(rim, INK, 10) + line(rim, GOLD.shade, 7) + line(box(4, 4, 120, 120, CORNER - 3), GOLD.base, 4)
    sprigs = [(58, 121, 42, 113), (48, 122, 31, 114), (38, 122, 21, 114)]
    laurels = both_sides("".join(detail(leaf(*sprig), GOLD) for sprig in reversed(sprigs)))
    studs = beads(RED, 4, (10, 10), (118, 10), (10, 118), (118, 118))
    glints = shine("M22 4H48M4 22V40", 1.6) + sparkle(122, 36, 6)
    return band + laurels + studs + detail(star(64, 117, 10.5, 5.5, 5, 1), GOLD) + glints


def draw():
    for avatar_id, character in AVATARS.items():
        write(f"avatars/{avatar_id}", character())
    for avatar_id in ANIMATED:
        back, figure = layers(AVATARS[avatar_id])
        write(f"avatars/moving/{avatar_id}_back", back)
        write(f"avatars/moving/{avatar_id}_figure", figure)
    write("avatars/fallback", fallback())
    write("avatars/golden_frame", golden_frame())
