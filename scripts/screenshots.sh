#!/bin/bash
# Plays the game in a virtual display on a fresh data folder and saves what the player sees into
# docs/screenshots/. The first argument names the program (default: the development build).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/dev/pelloran}"
out="$root/docs/screenshots"
mkdir -p "$out"

# shot NAME [WINDOW]: six seconds of a new game (the island's intro takes the first three), with the window
# of that WindowID number opened near the end, saved as NAME.png.
shot() {
    local data
    data="$(mktemp -d)"
    xvfb-run -a -s "-screen 0 720x1280x24" \
        env PELLORAN_DATA_DIR="$data" PELLORAN_SCREENSHOT="$out/$1.png" SDL_AUDIODRIVER=dummy \
        PELLORAN_SCREENSHOT_WINDOW="${2:-}" "$program" --frames 360
    rm -rf "$data"
}

shot main_screen
shot offline_income_popup 27
shot prestige_window 12
shot double_profits_popup 22
