#!/usr/bin/env bash
# Plays the browser build with developer tools (build/web/test-game, the web-test preset) in Debian's headless
# Chromium, driven by puppeteer-core, by touch only:
# - play.js: a player's start on a 390 × 844 phone at pixel ratio 3: privacy, a purchase, the save after a
#   reload;
# - lifecycle.js: the page hidden, frozen and closed saves the game;
# - scenarios.js: the scenarios of scripts/scenarios/ named by WEB_SCENARIOS (default: the list below; "all"
#   for every one) on a 360 × 640 screen at pixel ratio 2, whose shots compare.js compares with the desktop's
#   shots of the same scenarios (the development build's window under Xvfb, 720 × 1280 like the browser's).
# Everything it writes goes to build/web/test/.
set -euo pipefail
source "$(dirname "$0")/browser.sh"
game="$root/build/web/test-game"
desktop_game="$root/build/dev/pelloran"
out="$root/build/web/test"
# The scenarios that show what the browser must do as the desktop does: taps on buildings, overlays and the
# menu, a swipe that collects, a slider dragged and a time away. The tutorial and the coconut slice wait on
# the real clock (production, falling coconuts), so the browser's shots of them are not the desktop's moment;
# so does the camera's pinch for now: how far it zooms depends on how the touches fall into frames, and an
# offer may sail in (docs/web.md). WEB_SCENARIOS=all plays them too.
default_scenarios="main_screen upgrade_panel claim_tokens menu_windows settings_popup offline_income_popup"

[ -f "$game/pelloran.js" ] || { echo "web test: no build in $game (make web-test builds it)"; exit 1; }
[ -x "$desktop_game" ] || { echo "web test: no desktop build in $desktop_game (make build)"; exit 1; }
scenarios="${WEB_SCENARIOS:-$default_scenarios}"
[ "$scenarios" = all ] && scenarios=$(for file in "$root"/scripts/scenarios/*.txt; do basename "$file" .txt; done)
read -r -d '' -a scenarios <<<"$scenarios" || true
shots=$(shots_of "${scenarios[@]}")
serve "$game"
rm -rf "$out"
mkdir -p "$out/player"

run_node "$root/scripts/web/play.js" "$address" "$out/player"
run_node "$root/scripts/web/lifecycle.js" "$address" "$out/player"

started=$SECONDS
run_node "$root/scripts/web/scenarios.js" "$address" 360x640@2 "$out/browser" "${scenarios[@]}"
echo "web test: the browser played ${#scenarios[@]} scenarios in $((SECONDS - started)) s"
started=$SECONDS
SCREENSHOTS_DIR="$out/desktop" bash "$root/scripts/screenshots.sh" "$desktop_game" "${scenarios[@]}" >"$out/desktop.log" 2>&1 ||
    { cat "$out/desktop.log"; echo "web test: FAIL: the desktop build did not play the scenarios"; exit 1; }
echo "web test: the desktop played them in $((SECONDS - started)) s"
# shellcheck disable=SC2086
run_node "$root/scripts/web/compare.js" "$out/browser" "$out/desktop" "$out/differences" $shots
echo "web test: PASS (shots and pictures of their differences in $out)"
