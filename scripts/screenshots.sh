#!/bin/bash
# Plays each scenario of scripts/scenarios/ in the game's window under a virtual display, on a fresh data
# folder, and saves the pictures it shoots into docs/screenshots/ (or the folder SCREENSHOTS_DIR names). The
# first argument names the program (default: the development build); further arguments name the scenarios to
# play (default: all of them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/dev/pelloran}"
shift || true
out="${SCREENSHOTS_DIR:-$root/docs/screenshots}"
mkdir -p "$out"

# The game's window takes nine tenths of the desktop's height in a 9:16 shape: 1280 of 1423 lines and
# 720 columns, a phone's 720 × 1280.
screen="810x1423x24"
# A scenario quits the game after its last step; this many frames end a run that hangs.
frame_limit=9000

scenarios=("$@")
if [ ${#scenarios[@]} -eq 0 ]; then
    for file in "$root"/scripts/scenarios/*.txt; do scenarios+=("$(basename "$file" .txt)"); done
fi

failed=0
for name in "${scenarios[@]}"; do
    script="$root/scripts/scenarios/$name.txt"
    shots=$(sed -n 's/^[[:space:]]*shot[[:space:]]\+\([A-Za-z0-9_-]\+\).*/\1/p' "$script")
    for shot in $shots; do rm -f "$out/$shot.png"; done
    data="$(mktemp -d)"
    if ! xvfb-run -a -s "-screen 0 $screen" \
        env PELLORAN_DATA_DIR="$data" PELLORAN_SCENARIO="$script" PELLORAN_SCREENSHOT="$out" \
        SDL_AUDIODRIVER=dummy "$program" --frames "$frame_limit"; then
        echo "screenshots: the game stopped with an error in the scenario $name" >&2
        failed=1
    fi
    rm -rf "$data"
    for shot in $shots; do
        if [ ! -f "$out/$shot.png" ]; then
            echo "screenshots: the scenario $name did not write $shot.png" >&2
            failed=1
        fi
    done
done
exit $failed
