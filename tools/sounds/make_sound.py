#!/usr/bin/python3
"""Synthesises one of the game's sounds with sox and encodes it as MP3 with lame.

  make_sound.py --list          print the sound names, one a line
  make_sound.py NAME OUT.mp3    build the sound NAME into OUT.mp3

A sound is a few voices, each a sox `synth` call with its own effects, started at its own time;
the voices are mixed, normalised and encoded; a cue is faded to silence at both ends, the music
is made a seamless loop instead.
"""

import os
import subprocess
import sys
import tempfile

RATE = 44100


def note(name):
    """Frequency of a note such as "C4" or "F#5" (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]] + (1 if "#" in name else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semitone + 12 * (octave - 4)) / 12)


def voice(start, length, wave, freq, *effects):
    return (start, ["synth", f"{length}", wave, f"{freq}"] + [str(e) for e in effects])


def tone(start, name, length, wave="sine", volume=0.5):
    """A struck note that dies away."""
    return voice(start, length, wave, f"{note(name):.2f}", "fade", "q", 0.005, length,
                 length * 0.8, "vol", volume)


def pluck(start, name, length, volume=0.5):
    return voice(start, length, "pluck", f"{note(name):.2f}", "fade", "q", 0.002, length,
                 length * 0.6, "vol", volume)


def sweep(start, length, wave, low, high, volume=0.5, *effects):
    return voice(start, length, wave, f"{low}:{high}", "fade", "q", 0.005, length,
                 length * 0.5, "vol", volume, *effects)


def music():
    """A calm 16 s loop: soft chords under a pentatonic figure; what rings on past the end is
    folded back onto the start, so that the end flows into the start."""
    chords = [["C3", "G3", "E4"], ["A2", "E3", "C4"], ["F2", "C3", "A3"], ["G2", "D3", "B3"]]
    figure = ["E5", "G5", "A5", "G5", "C6", "A5", "G5", "E5",
              "C5", "E5", "G5", "E5", "A5", "G5", "E5", "D5"]
    voices = []
    for bar, chord in enumerate(chords):
        for n in chord:
            # Each chord rings into the next bar, so the chords cross-fade instead of dipping.
            voices.append(voice(bar * 4.0, 5.5, "sine", f"{note(n):.2f}", "fade", "t", 0.3, 5.5,
                                2.0, "vol", 0.22))
        for step in range(8):
            voices.append(pluck(bar * 4.0 + step * 0.5, figure[(bar * 8 + step) % 16], 0.9, 0.35))
    return voices, ["reverb", 30, 50, 60], 16.0


# Every cue keeps its energy between 1 and 5 kHz, the band a phone's small speaker reproduces,
# at about the level of the tap ("TpaSound2"); a low tone under a cue only gives it body.
RECIPES = {
    "TpaSound1": lambda: ([sweep(0, 0.16, "sine", 900, 1800, 0.7)], [], None),
    "TpaSound2": lambda: ([sweep(0, 0.07, "sine", 1300, 800, 0.7)], [], None),
    # The snap of a piece locking onto its box: a bright knock over a short low thump.
    "ObjectJoint": lambda: ([voice(0, 0.03, "whitenoise", "", "sinc", "1500-4500", "fade", "q",
                                   0.001, 0.03, 0.025, "vol", 0.35),
                             tone(0, "E6", 0.14, "triangle", 0.6),
                             tone(0.02, "B6", 0.16, "sine", 0.35),
                             tone(0, "G3", 0.12, "sine", 0.25)], [], None),
    "TapButton": lambda: ([tone(0, "E6", 0.09, "sine", 0.6), tone(0, "B6", 0.09, "sine", 0.3)], [],
                          None),
    "ParticleSound": lambda: ([pluck(i * 0.06, n, 0.5, 0.5)
                               for i, n in enumerate(["C6", "E6", "G6", "C7", "E7"])],
                              ["reverb", 40], None),
    "MainPanel": lambda: ([voice(0, 0.4, "pinknoise", "", "fade", "q", 0.12, 0.4, 0.25,
                                 "sinc", "1000-4000", "vol", 0.5),
                           tone(0.05, "C6", 0.3, "sine", 0.3)], [], None),
    "Delete": lambda: ([sweep(0, 0.25, "triangle", 1800, 700, 0.5, "lowpass", 5000)], [], None),
    "FillSound": lambda: ([sweep(0, 0.45, "sine", 700, 2000, 0.6, "tremolo", 24, 40)], [], None),
    "PlaySound": lambda: ([tone(0, "G5", 0.25, "sine", 0.5), tone(0.12, "C6", 0.4, "sine", 0.5),
                           tone(0.12, "E6", 0.4, "sine", 0.25)], ["reverb", 30], None),
    "BackgroundMusic": music,
}


def sox(*args):
    subprocess.run(["sox", *[str(a) for a in args]], check=True)


def fold_loop(mixed, out, length, work):
    """Mixes what sounds past `length` back onto the start: played in a loop, the sound then
    goes on across the seam as it does everywhere else."""
    body = os.path.join(work, "body.wav")
    tail = os.path.join(work, "tail.wav")
    sox(mixed, body, "trim", 0, length)
    sox(mixed, tail, "trim", length)
    sox("-m", "-v", 0.5, body, "-v", 0.5, tail, out, "trim", 0, length)


def build(name, out):
    voices, effects, length = RECIPES[name]()
    with tempfile.TemporaryDirectory() as work:
        parts = []
        for i, (start, synth) in enumerate(voices):
            part = os.path.join(work, f"v{i}.wav")
            synth = [a for a in synth if a != ""]
            sox("-n", "-r", RATE, "-c", 1, "-b", 16, part, *synth, "pad", start)
            parts.append(part)
        mixed = os.path.join(work, "mix.wav")
        if len(parts) == 1:
            sox(parts[0], mixed, *effects)
        else:
            sox("-m", *parts, mixed, *effects)
        final = os.path.join(work, "final.wav")
        if length:
            looped = os.path.join(work, "looped.wav")
            fold_loop(mixed, looped, length, work)
            sox(looped, "-c", 1, final, "norm", -1)
        else:
            # Fades to silence at both ends: no click when a cue starts or ends.
            sox(mixed, "-c", 1, final, "remix", "-", "norm", -1, "fade", "t", 0.02, "-0", 0.04)
        # lame writes the encoder's delay and padding into the file, so that decoders drop them
        # and a loop has no gap.
        subprocess.run(["lame", "--quiet", "-b", "128", final, out], check=True)


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--list":
        print("\n".join(sorted(RECIPES)))
        return 0
    if len(sys.argv) != 3 or sys.argv[1] not in RECIPES:
        print(__doc__, file=sys.stderr)
        return 2
    build(sys.argv[1], sys.argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main())
