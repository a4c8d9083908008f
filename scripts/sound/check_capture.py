"""Checks a recording of the game's sound (SDL's disk driver: 16-bit stereo at 44.1 kHz) against the scenario
that was played: the music is heard from the end of the intro to the end of the recording, and the clips of
a button's click and a building's collect are found in the recording where the scenario's steps made them.

A clip is found by normalised cross-correlation of its opening against the recording, over the pitches its
entry may play it at; the game logs the real time each step started, and the recording must hold the click and
the collect at the same lag behind those times (the recording and the game's clock start a moment apart)."""
import argparse
import json
import re
import subprocess
import sys

import numpy as np

RATE = 44100
# Seconds of a clip's opening that are matched.
OPENING = 0.06
# A match counts as heard when it is at least this close (1 = the very clip) and clearly closer than the clip
# comes anywhere away from the scenario's steps, where the music alone is heard.
MATCH = 0.6
CLEARLY = 1.25
AWAY = 2.0
# Seconds between a step's logged start and its sound in the recording: the recording and the game's clock
# start a moment apart, and a collect waits for the swipe to cross the building.
LAG = 1.5
# The click's and the collect's lags agree within this.
SAME_LAG = 0.5


def read_capture(path):
    samples = np.fromfile(path, dtype="<i2").astype(np.float64) / 32768
    return samples.reshape(-1, 2).mean(axis=1)


def read_clip(path):
    raw = subprocess.run(["sox", path, "-t", "raw", "-r", str(RATE), "-c", "1", "-e", "signed", "-b", "16", "-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype="<i2").astype(np.float64) / 32768


def match_scores(recording, clip, pitches):
    """For each sample of the recording, the best normalised correlation of the clip's opening starting there."""
    best = np.zeros(len(recording))
    energy = np.concatenate([[0], np.cumsum(recording ** 2)])
    for pitch in pitches:
        length = int(OPENING * RATE / pitch)
        template = np.interp(np.arange(int(OPENING * RATE)) * pitch, np.arange(len(clip)), clip)[:length]
        template = template - template.mean()
        norm = np.linalg.norm(template)
        if norm == 0:
            continue
        size = 1 << int(np.ceil(np.log2(len(recording) + len(template))))
        correlation = np.fft.irfft(np.fft.rfft(recording, size) * np.conj(np.fft.rfft(template, size)), size)
        correlation = correlation[:len(recording) - len(template)]
        window = np.sqrt(np.maximum(energy[len(template):len(template) + len(correlation)] -
                                    energy[:len(correlation)], 1e-12))
        score = correlation / (norm * window)
        best[:len(score)] = np.maximum(best[:len(score)], score)
    return best


def found_at(scores, steps):
    """Seconds at which a match begins (one per sound)."""
    away = np.ones(len(scores), dtype=bool)
    for step in steps:
        away[max(0, int((step - AWAY) * RATE)):int((step + AWAY) * RATE)] = False
    background = scores[away].max() if away.any() else 0
    above = np.flatnonzero(scores > max(MATCH, CLEARLY * background))
    moments = []
    for index in above:
        if not moments or index / RATE - moments[-1] > 0.2:
            moments.append(index / RATE)
    return moments


def step_times(log_path):
    times = {}
    for line in open(log_path, errors="replace"):
        found = re.search(r"\[Scenario\] Line (\d+) starts at ([\d.]+) s", line)
        if found:
            times[int(found.group(1))] = float(found.group(2))
    return times


def first_line(scenario_path, prefix):
    for number, line in enumerate(open(scenario_path), start=1):
        if line.strip().startswith(prefix):
            return number
    sys.exit(f"capture: the scenario has no '{prefix}' step")


def main():
    arguments = argparse.ArgumentParser()
    for name in ("capture", "log", "scenario", "sounds", "content"):
        arguments.add_argument("--" + name, required=True)
    options = arguments.parse_args()

    entries = {entry["name"]: entry for entry in json.load(open(options.content))["configs"]
               if entry.get("class") == "AudioEntry"}
    recording = read_capture(options.capture)
    seconds = len(recording) / RATE
    times = step_times(options.log)
    print(f"capture: {seconds:.1f} s recorded, {len(times)} scenario steps logged")
    failures = []

    intro_line = first_line(options.scenario, "wait intro")
    music_from = times.get(intro_line + 1, 0) + LAG
    quiet = []
    for start in np.arange(music_from, seconds - 1, 1.0):
        level = np.sqrt(np.mean(recording[int(start * RATE):int((start + 1) * RATE)] ** 2))
        if level < 0.005:
            quiet.append(f"{start:.0f} s ({level:.4f})")
    print(f"capture: music checked from {music_from:.1f} s to {seconds:.1f} s")
    if seconds < 58:
        failures.append(f"only {seconds:.1f} s were recorded")
    if quiet:
        failures.append("the music is silent at " + ", ".join(quiet))

    offsets = []
    for what, prefix, entry_name in (("button click", "tap ui", "buttonClick"),
                                     ("collect", "swipe building", "buildingCollect")):
        line = first_line(options.scenario, prefix)
        if line not in times:
            failures.append(f"the game did not log the {what}'s step (line {line})")
            continue
        entry = entries[entry_name]
        low, high = entry["pitch"]["x"], entry["pitch"]["y"]
        pitches = np.linspace(low, high, max(2, int(round((high - low) / 0.005)) + 1))
        heard = []
        for clip in entry["clips"]:
            scores = match_scores(recording, read_clip(f"{options.sounds}/{clip}.ogg"), pitches)
            heard += found_at(scores, times.values())
        near = [moment for moment in heard if abs(moment - times[line]) <= LAG]
        print(f"capture: {what} stepped at {times[line]:.2f} s, heard at " +
              (", ".join(f"{moment:.2f} s" for moment in sorted(heard)) or "no moment"))
        if not near:
            failures.append(f"no {what} is heard after its step at {times[line]:.2f} s")
        else:
            offsets.append(near[0] - times[line])
    if len(offsets) == 2 and abs(offsets[0] - offsets[1]) > SAME_LAG:
        failures.append(f"the click and the collect lag their steps differently: {offsets[0]:.2f} s and "
                        f"{offsets[1]:.2f} s")

    for failure in failures:
        print("capture: FAIL: " + failure)
    print("capture: " + ("FAIL" if failures else "PASS"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
