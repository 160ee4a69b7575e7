#!/usr/bin/env python3
"""Writes the bundled sounds of data/sounds: short chimes and clicks made
from sine partials with exponential decays, 16-bit mono at 22050 Hz.
Run again after changing a sound; the files are committed."""
import math
import os
import struct
import wave

RATE = 22050


def bell(freq, seconds, decay, partials=((1.0, 1.0), (2.0, 0.35), (3.0, 0.12))):
    """A struck tone: partials (ratio, level) decaying at `decay` per second,
    with a 3 ms rise and a 10 ms fall so that neither end clicks."""
    samples = []
    count = int(seconds * RATE)
    for n in range(count):
        t = n / RATE
        edge = min(1.0, t / 0.003, (count - n) / (0.010 * RATE))
        value = sum(level * math.sin(2 * math.pi * freq * ratio * t) * math.exp(-decay * ratio * t)
                    for ratio, level in partials)
        samples.append(edge * value)
    return samples


def mix(length, *placed):
    """Adds (start seconds, samples) pieces into one take of `length` seconds."""
    out = [0.0] * int(length * RATE)
    for start, piece in placed:
        first = int(start * RATE)
        for i, s in enumerate(piece[: len(out) - first]):
            out[first + i] += s
    return out


def write(path, samples, peak=0.6):
    top = max(abs(s) for s in samples) or 1.0
    frames = b"".join(struct.pack("<h", int(32767 * peak * s / top)) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


SOUNDS = {
    # A key of the keypad: a short, dry tick.
    "click.wav": lambda: bell(2400, 0.04, 120, ((1.0, 1.0), (1.5, 0.5))),
    # A route set: three rising notes.
    "route.wav": lambda: mix(0.9, (0.0, bell(784, 0.5, 7)), (0.12, bell(988, 0.5, 7)), (0.24, bell(1175, 0.66, 6))),
    # A step to the next stop: one soft note.
    "step.wav": lambda: bell(880, 0.4, 9, ((1.0, 1.0), (2.0, 0.2))),
    # Before an announcement: the two falling notes of a bus chime.
    "chime.wav": lambda: mix(1.8, (0.0, bell(831, 0.9, 3.5)), (0.45, bell(659, 1.35, 2.6))),
}

if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "sounds")
    for name, make in SOUNDS.items():
        write(os.path.join(folder, name), make())
