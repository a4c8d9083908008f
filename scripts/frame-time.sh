#!/bin/bash
# Measures the window's processor time per frame on a first island with every building bought: the simulator
# builds the island and writes its player, then the game opens that player in a virtual display (software
# renderer, 720×1280), once with the camera still and once with two fingers panning it all the time, and
# prints the median milliseconds per frame of each. The first argument names the program (default: the
# development build); FRAMES sets the frames measured (default 600), after WARMUP frames (default 300:
# start-up, the island's intro and the first rasterising of the art).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/dev/pelloran}"
frames="${FRAMES:-600}"
warmup="${WARMUP:-300}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$program" simulate --policy payback --until "bought=Lighthouse inn" --duration 2h --seed 1 --quiet \
    --write-save "$work/built.data" >/dev/null

# measure NAME PAN: the median of one run on a fresh copy of the built player.
measure() {
    local data="$work/$1"
    mkdir -p "$data"
    cp "$work/built.data" "$data/sv.data"
    # A returning player: the consent question was answered at the first start, so the island comes up.
    printf '{"gdpr":1}' >"$data/settings.json"
    local median
    median="$(xvfb-run -a -s "-screen 0 720x1280x24" \
        env PELLORAN_DATA_DIR="$data" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software PELLORAN_FRAME_CPU=1 \
        PELLORAN_FRAME_CPU_WARMUP="$warmup" PELLORAN_FRAME_PAN="$2" ${SCREENSHOTS:+PELLORAN_SCREENSHOT="$SCREENSHOTS/$1.png"} \
        "$program" --frames $((warmup + frames)) 2>&1 |
        sed -n 's/.*median CPU time per frame: \(.*\) ms over.*/\1/p')"
    printf '%-14s %s ms per frame (median of %s frames)\n' "$1" "${median:-?}" "$frames"
}

measure still-camera 0
measure panning 1
