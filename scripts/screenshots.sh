#!/bin/bash
# Plays the game in a virtual display on a fresh data folder and saves what the player sees into
# docs/screenshots/. The first argument names the program (default: the development build).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/dev/pelloran}"
out="$root/docs/screenshots"
mkdir -p "$out"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# Three seconds of a new game: the island, the top bar and the menu.
xvfb-run -a -s "-screen 0 720x1280x24" \
    env PELLORAN_DATA_DIR="$data" PELLORAN_SCREENSHOT="$out/main_screen.png" SDL_AUDIODRIVER=dummy \
    "$program" --frames 180
