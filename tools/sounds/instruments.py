"""The things that are struck, plucked and rustled. Most are a handful of decaying modes."""

import random

from synth import dull, mix, noise, partial, pitch


def struck(frequency, decay, modes, attack=0.001):
    """A ringing body; each mode is (frequency ratio, gain, share of the decay)."""
    return mix(*((0, gain, partial(frequency * ratio, decay * share, attack)) for ratio, gain, share in modes))


def knock(frequency, decay=0.11):
    """Wood on wood: dense, short modes under the tick of the contact."""
    modes = [(0.47, 0.5, 1.2), (1, 1, 1), (1.58, 0.7, 0.7), (2.31, 0.55, 0.5), (3.4, 0.4, 0.35)]
    modes += [(4.9, 0.25, 0.25), (7.1, 0.12, 0.15)]
    # Wood is dull: the tick of the contact has no hiss above a few kilohertz.
    return mix(
        (0, 1, struck(frequency, decay, modes, attack=0.0005)),
        (0, 1.6, dull(noise(0.018, 2600, 1200, attack=0.0005), 4500)),
        (0, 3.0, dull(noise(decay * 0.5, frequency * 1.6, frequency, attack=0.001, seed=1), 4500)),
    )


def marimba(frequency, decay=0.6):
    return struck(frequency, decay, [(1, 1, 1), (2, 0.08, 0.6), (4, 0.3, 0.3), (9.9, 0.06, 0.1)])


def bell(frequency, decay=1.0):
    modes = [(1, 1, 1), (1.003, 0.25, 1), (2, 0.3, 0.7), (3, 0.12, 0.45), (5.4, 0.07, 0.15)]
    return struck(frequency, decay, modes, attack=0.002)


def harp(frequency, decay=1.2):
    modes = [(harmonic, harmonic**-1.6, harmonic**-0.6) for harmonic in range(1, 9)]
    return struck(frequency, decay, modes, attack=0.004)


def coin(frequency, decay=0.3):
    """A thin metal disc, whose modes are far from harmonic."""
    modes = [(1, 1, 1), (1.007, 0.4, 0.9), (1.73, 0.45, 0.7), (2.33, 0.3, 0.5), (3.91, 0.12, 0.3)]
    return struck(frequency, decay, modes, attack=0.0006)


def coin_shower(count, duration, seed):
    chance = random.Random(seed)
    return mix(
        *(
            (
                duration * (index + chance.uniform(0, 0.7) * (index > 0)) / count,
                chance.uniform(0.5, 1),
                coin(chance.uniform(2000, 3400), chance.uniform(0.12, 0.3)),
            )
            for index in range(count)
        )
    )


def phrase(instrument, notes, step, decay):
    """Plays space-separated notes, one every `step` seconds; a step of 0 makes a chord."""
    return mix(*((index * step, 1, instrument(pitch(note), decay)) for index, note in enumerate(notes.split())))
