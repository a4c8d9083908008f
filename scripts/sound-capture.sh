#!/bin/bash
# Plays the first minute of a new game in the window under a virtual display with SDL's disk sound driver, so
# that everything the player would hear is written to a file, then checks the recording: the island's music
# is heard throughout, and a button's click and a building's collect are heard when the scenario makes them.
# The first argument names the program (default: the development build); the recording and the game's log are
# kept in build/sound-capture/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/dev/pelloran}"
out="$root/build/sound-capture"
scenario="$root/scripts/sound/first_minute.txt"
mkdir -p "$out"
rm -f "$out/capture.raw" "$out/game.log"

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# The disk driver writes the mix at the pace a sound card would take it, in the format the mixer opened.
xvfb-run -a -s "-screen 0 810x1423x24" \
    env PELLORAN_DATA_DIR="$data" PELLORAN_SCENARIO="$scenario" SDL_AUDIODRIVER=disk \
    SDL_DISKAUDIOFILE="$out/capture.raw" "$program" --frames 7200 2> "$out/game.log"

/usr/bin/python3 "$root/scripts/sound/check_capture.py" --capture "$out/capture.raw" --log "$out/game.log" \
    --scenario "$scenario" --sounds "$root/build/dev/rendered_sounds" --content "$root/content/audio.json"
