"""A small synthesizer. A sound is a list of samples; times are seconds and pitches hertz."""

import math
import random
import struct
import wave

SAMPLE_RATE = 44100
PEAK_CEILING = 0.84  # -1.5 dB leaves room for the player's resampling.
LOUDNESS_WINDOW = 0.1
SILENCE = 0.002
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples_in(seconds):
    return round(seconds * SAMPLE_RATE)


def pitch(note):
    """The frequency of a note written like "C5" or "Eb4"."""
    semitone = SEMITONES[note[0]] - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def partial(frequency, decay, attack=0.001):
    """A sine that dies away; `decay` is the time it takes to lose 60 dB."""
    if frequency > SAMPLE_RATE * 0.4:
        return []
    times = (index / SAMPLE_RATE for index in range(samples_in(decay)))
    return [math.sin(math.tau * frequency * time) * min(1, time / attack) * 1000 ** (-time / decay) for time in times]


def noise(duration, start_frequency, end_frequency, attack, seed=0):
    """A puff of noise whose band glides between two frequencies."""
    chance = random.Random(seed)
    count = samples_in(duration)
    low = band = 0.0
    sound = []
    for index in range(count):
        progress = index / count
        centre = start_frequency + (end_frequency - start_frequency) * progress
        tuning = 2 * math.sin(math.pi * centre / SAMPLE_RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - 0.8 * band)
        rise = min(1, index / samples_in(attack))
        sound.append(band * rise * rise * (1 - progress) ** 3)
    return sound


def dull(sound, cutoff, passes=2):
    """Takes the hiss off a sound: low-passes it, 6 dB an octave above `cutoff` for each pass."""
    share = 1 - math.exp(-math.tau * cutoff / SAMPLE_RATE)
    for _ in range(passes):
        filtered, level = [], 0.0
        for sample in sound:
            level += share * (sample - level)
            filtered.append(level)
        sound = filtered
    return sound


def mix(*layers):
    """Adds up layers, each a (start time, gain, sound)."""
    result = [0.0] * max(samples_in(start) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        for index, sample in enumerate(sound, samples_in(start)):
            result[index] += gain * sample
    return result


def room(sound, wetness=0.18):
    """Adds the short, dull reverberation of a furnished room."""
    dry = sound + [0.0] * samples_in(0.5)
    layers = [(0, 1, dry)]
    for delay in map(samples_in, (0.0233, 0.0297, 0.0371, 0.0437, 0.0531)):
        echo = [0.0] * len(dry)
        dulled = 0.0
        for index in range(delay, len(dry)):
            dulled += 0.4 * (dry[index - delay] + 0.55 * echo[index - delay] - dulled)
            echo[index] = dulled
        layers.append((0, wetness / 2, echo))
    return mix(*layers)


def loudness(sound):
    """The RMS level of the loudest tenth of a second, which is near to what the ear compares."""
    window = samples_in(LOUDNESS_WINDOW)
    starts = range(0, len(sound), window // 10)
    energy = max(sum(sample * sample for sample in sound[at : at + window]) for at in starts)
    return math.sqrt(energy / window)


def without_rumble(sound):
    filtered, drift = [], 0.0
    for sample in sound:
        drift += 0.006 * (sample - drift)
        filtered.append(sample - drift)
    return filtered


def master(sound, decibels):
    """Brings a sound to a loudness, trims its silent tail and fades both ends to zero."""
    sound = without_rumble(sound)
    gain = min(10 ** (decibels / 20) / loudness(sound), PEAK_CEILING / max(map(abs, sound)))
    last = max(index for index, sample in enumerate(sound) if abs(sample) * gain > SILENCE)
    fade_in, fade_out = samples_in(0.0005), samples_in(0.015)
    return [
        gain * sample * min(1, index / fade_in, (last - index) / fade_out)
        for index, sample in enumerate(sound[: last + 1])
    ]


def write_wav(path, sound):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(SAMPLE_RATE)
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(s * 32767) for s in sound)))
