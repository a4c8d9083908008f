#!/usr/bin/env bash
# Pictures of the browser build on a phone's screen, 390 × 844 at pixel ratio 3 (1170 × 2532 pixels): plays
# the scenarios named (default: the list below) in headless Chromium by touch and keeps their shots in
# docs/screenshots/web/.
set -euo pipefail
source "$(dirname "$0")/browser.sh"
game="$root/build/web/test-game"
out="$root/build/web/phone"
[ -f "$game/pelloran.js" ] || { echo "web screenshots: no build in $game (make web-test-build builds it)"; exit 1; }
scenarios=("$@")
[ ${#scenarios[@]} -gt 0 ] || scenarios=(main_screen upgrade_panel menu_windows settings_popup offline_income_popup)
shots=$(shots_of "${scenarios[@]}")
serve "$game"
rm -rf "$out"
run_node "$root/scripts/web/scenarios.js" "$address" 390x844@3 "$out" "${scenarios[@]}"
mkdir -p "$root/docs/screenshots/web"
for shot in $shots; do cp "$out/$shot.png" "$root/docs/screenshots/web/"; done
