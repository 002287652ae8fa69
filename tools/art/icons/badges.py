"""Round signs that say how things stand: notices, presence, results and the verdicts of an analysis."""

from icons.objects import SHIELD, scales
from icons.treasure import CROWN, trophy
from style import *

EXCLAMATION = "M64 34V68M64 92v0.1"
QUESTION = "M47 47C48 26 82 27 81 48C80 60 64 60 64 73M64 94v0.1"


def badge(material, emblem):
    return solid(circle(64, 64, 56), material, width=6) + shine("M20 50Q26 28 46 20", 4, 0.5) + emblem


def sign(path):
    return line(path, INK, 21) + line(path, WHITE, 13)


def broken_shield():
    left = solid("M64 8L54 40L70 58L54 82L64 121C28 102 14 70 18 22Q42 22 64 8Z", SLATE.light)
    right = solid("M64 8Q86 22 110 22C114 70 100 102 64 121L54 82L70 58L54 40Z", SLATE, "side")
    return turn(left + shine("M29 34Q28 60 35 77", 4, 0.5), -6, 64, 124) + turn(right, 6, 64, 124)


def pictures():
    white_crown = solid(CROWN, WHITE, width=8)
    return {
        "info": badge(BLUE, sign("M64 35v0.1M64 60V94")),
        "question": badge(BLUE, sign(QUESTION)),
        "alert": badge(RED, sign(EXCLAMATION)),
        "done": badge(GREEN, sign("M38 66L56 84L90 46")),
        "add": badge(GREEN, sign("M64 37V91M37 64H91")),
        "blocked": badge(RED, sign("M36 64H92")),
        "warning": (
            solid(polygon([(64, 2), (128, 114), (0, 114)], 18), GOLD, "low") + line("M64 44V74M64 95v0.1", INK, 12)
        ),
        "privacy": solid(SHIELD, TEAL, "side") + sign("M44 64L59 79L85 48"),
        "status_online": badge(GREEN, ""),
        "status_offline": badge(SLATE, flat(circle(64, 64, 22), INK, 0.6)),
        "status_playing": badge(ORANGE, solid(polygon([(48, 34), (98, 64), (48, 94)], 7), WHITE)),
        "status_do_not_disturb": badge(RED, line("M38 64H90", WHITE, 20)),
        "result_win": trophy() + sparkle(14, 84, 10, GOLD.light) + sparkle(114, 80, 12, GOLD.light),
        "result_draw": scales(),
        "result_lose": place(broken_shield(), 64, 64, 0.92),
        "analysis_best_move": badge(GREEN, solid(star(64, 67, 43, 21, 5, 5), WHITE)),
        "analysis_blunder": badge(RED, place(sign(QUESTION), 44, 64, 0.8) + place(sign(QUESTION), 84, 64, 0.8)),
        "analysis_missed_mate": badge(
            ORANGE, place(white_crown, 64, 64, 0.68) + line("M54 60L74 80M74 60L54 80", RED.shade, 7)
        ),
        "analysis_mate_danger": badge(
            VIOLET, place(white_crown, 64, 64, 0.68) + line("M64 54V68M64 78v0.1", RED.shade, 7)
        ),
    }
