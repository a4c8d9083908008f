#!/usr/bin/env bash
# Plays the browser build (build/web/game) in Debian's headless Chromium, driven by puppeteer-core from npm,
# as a phone would (scripts/web/play.js): a 390 × 844 screen at pixel ratio 3, touch only. Serves the page on 127.0.0.1 for the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
game="$root/build/web/game"
node_dir="$root/build/web/node"
shots="$root/build/web/test"
# puppeteer-core drives the installed browser and downloads none; this version speaks to Chromium 156.
puppeteer_version=25.16.0

[ -f "$game/pelloran.js" ] || { echo "web test: no build in $game (make web)"; exit 1; }
missing=()
dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed" || missing+=(chromium)
# Any Node.js with its npm will do (Debian's nodejs and npm where none is installed).
command -v npm >/dev/null || missing+=(nodejs npm)
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi
if [ ! -d "$node_dir/node_modules/puppeteer-core" ]; then
    mkdir -p "$node_dir"
    npm install --silent --no-audit --no-fund --prefix "$node_dir" "puppeteer-core@$puppeteer_version" >/dev/null
fi

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$game" "$port" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null' EXIT
mkdir -p "$shots"
NODE_PATH="$node_dir/node_modules" node "$root/scripts/web/play.js" "http://127.0.0.1:$port/" "$shots"
NODE_PATH="$node_dir/node_modules" node "$root/scripts/web/lifecycle.js" "http://127.0.0.1:$port/" "$shots"
