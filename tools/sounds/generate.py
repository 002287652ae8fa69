#!/usr/bin/env python3
"""Writes every sound of the game to resources/sounds. The musical cues share the key of C."""

from pathlib import Path

from instruments import bell, coin, coin_shower, harp, knock, marimba, phrase
from synth import dull, master, mix, noise, room, write_wav

OUTPUT = Path(__file__).resolve().parents[2] / "resources" / "sounds"

# Loudness in decibels: the more often a sound is heard, the quieter it is.
TAP = -25
BOARD = -21
CUE = -19
FANFARE = -17


def board_sounds():
    landing = mix((0, 1, knock(420)), (0.022, 0.22, knock(520, 0.06)))
    capture = mix((0, 0.7, knock(880, 0.06)), (0.055, 1, knock(330, 0.17)), (0.1, 0.2, knock(610)))
    promotion = mix((0, 0.7, phrase(harp, "C5 E5 G5 C6", 0.055, 0.6)), (0.24, 0.6, phrase(bell, "E6 G6", 0.07, 1)))
    return {
        "positive_sound": (BOARD, room(landing, 0.1)),
        "capture": (CUE, room(capture, 0.12)),
        "piece_select": (TAP, knock(700, 0.06)),
        "empty_field": (BOARD, room(knock(300, 0.14), 0.1)),
        "negative_sound": (BOARD, phrase(marimba, "Eb4 C4", 0.09, 0.22)),
        "check_sound": (CUE, room(phrase(bell, "D5 Ab5", 0.1, 0.6))),
        "promotion_sound": (CUE, room(promotion)),
        "clock_alert": (BOARD, mix((0, 0.5, knock(1250, 0.05)), (0, 1, marimba(988, 0.25)))),
    }


def result_sounds():
    win = mix(
        (0, 0.9, phrase(marimba, "G4 C5 E5 G5", 0.1, 0.5)),
        (0.42, 0.5, phrase(harp, "F4 A4 F5 A5", 0.008, 0.5)),
        (0.6, 0.5, phrase(harp, "G4 D5 G5 B5", 0.008, 0.5)),
        (0.8, 0.55, phrase(harp, "C3 C4 G4 E5 C6", 0.012, 1.7)),
        (0.8, 0.4, phrase(bell, "C6 E6 G6 C7", 0.08, 1.2)),
    )
    loss = mix(
        (0, 1, phrase(harp, "G4 F4 Eb4 D4", 0.19, 0.8)),
        (0.8, 0.6, phrase(harp, "C3 G3 C4 Eb4", 0.025, 1.6)),
    )
    draw = mix(
        (0, 1, phrase(marimba, "G4 D5 G4", 0.15, 0.6)),
        (0.47, 0.5, phrase(harp, "C4 G4 C5 D5", 0.02, 1.4)),
    )
    opponent_found = mix(
        (0, 1.6, noise(0.3, 400, 2400, attack=0.2)),
        (0.16, 0.6, knock(200, 0.3)),
        (0.16, 0.6, phrase(harp, "G3 D4 G4", 0.005, 0.4)),
        (0.34, 0.6, phrase(harp, "C4 G4 C5 G5", 0.005, 1.2)),
        (0.34, 0.4, phrase(bell, "C6", 0, 1)),
    )
    return {
        "win_sound": (FANFARE, room(win, 0.25)),
        "lost_sound": (CUE, room(loss, 0.25)),
        "draw_sound": (CUE, room(draw, 0.25)),
        "matchmaking_completed": (FANFARE, room(opponent_found)),
    }


def reward_sounds():
    purse = mix((0, 0.8, knock(190, 0.12)), (0.01, 1, coin_shower(7, 0.28, seed=3)))
    unlock = mix(
        (0, 0.7, knock(950, 0.05)),
        (0.08, 0.6, phrase(harp, "C4 G4 C5 D5 E5 G5 A5", 0.06, 1)),
        (0.52, 0.6, phrase(bell, "C6 G6", 0.02, 1.3)),
    )
    chest = mix(
        (0, 0.6, knock(1100, 0.05)),
        (0.1, 1, knock(210, 0.25)),
        (0.2, 0.5, phrase(bell, "G5 C6 E6 G6 C7", 0.065, 0.9)),
        (0.35, 0.3, coin_shower(8, 0.45, seed=8)),
    )
    return {
        "coin": (BOARD, room(mix((0, 0.7, coin(2093, 0.15)), (0.06, 1, coin(2637, 0.45))), 0.1)),
        "coin_purse": (BOARD, room(purse, 0.1)),
        "money_loading": (BOARD, room(coin_shower(18, 0.95, seed=5), 0.1)),
        "map_area_unlock": (FANFARE, room(unlock, 0.25)),
        "chest_open": (FANFARE, room(chest)),
    }


def interface_sounds():
    # Paper keeps its crispness, without the hiss that a small speaker makes shrill.
    page = dull(
        mix(
            (0, 1, noise(0.4, 1100, 4200, attack=0.16, seed=2)),
            (0.22, 0.4, noise(0.1, 2600, 900, attack=0.008, seed=4)),
        ),
        6500,
    )
    paper = dull(
        mix(
            (0, 1, noise(0.06, 3600, 1800, attack=0.003)),
            (0.03, 0.6, noise(0.07, 2200, 1400, attack=0.004, seed=6)),
        ),
        6500,
    )
    return {
        "menu_button_click": (TAP, mix((0, 1, marimba(659, 0.11)), (0, 0.3, knock(900, 0.03)))),
        "difficulty_click": (TAP, mix((0, 1, marimba(784, 0.16)), (0, 0.4, knock(1100, 0.04)))),
        "settings_click": (TAP, mix((0, 0.6, knock(620, 0.035)), (0.04, 1, knock(830, 0.045)))),
        "map_click_1": (TAP, phrase(marimba, "C5 G5", 0.045, 0.18)),
        "paper_click": (TAP, paper),
        "turn_page": (TAP, page),
        "notification": (BOARD, room(phrase(bell, "G5 C6", 0.11, 0.7))),
    }


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    clips = board_sounds() | result_sounds() | reward_sounds() | interface_sounds()
    for name, (decibels, sound) in clips.items():
        write_wav(OUTPUT / f"{name}.wav", master(sound, decibels))


if __name__ == "__main__":
    main()
