# What the browser tests share, sourced by test.sh and screenshots.sh: Debian's Chromium (and Xvfb for the
# desktop's window) installed if missing, puppeteer-core and pngjs from npm (pinned) in build/web/node, and
# serve FOLDER, which serves it on a free port of 127.0.0.1 until the script ends, at $address.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
node_dir="$root/build/web/node"
# puppeteer-core drives the installed browser and downloads none; this version speaks to Chromium 156.
puppeteer_version=25.16.0
pngjs_version=7.0.0

missing=()
for package in chromium xvfb xauth; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
# Any Node.js with its npm will do (Debian's nodejs and npm where none is installed).
command -v npm >/dev/null || missing+=(nodejs npm)
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi
if [ ! -d "$node_dir/node_modules/puppeteer-core" ] || [ ! -d "$node_dir/node_modules/pngjs" ]; then
    mkdir -p "$node_dir"
    npm install --silent --no-audit --no-fund --prefix "$node_dir" \
        "puppeteer-core@$puppeteer_version" "pngjs@$pngjs_version" >/dev/null
fi

run_node() { NODE_PATH="$node_dir/node_modules" node "$@"; }

serve() {
    local port
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    python3 -m http.server --bind 127.0.0.1 --directory "$1" "$port" >/dev/null 2>&1 &
    server=$!
    trap 'kill $server 2>/dev/null' EXIT
    address="http://127.0.0.1:$port/"
}

# The names of the shots the scenarios take, after checking that each scenario exists.
shots_of() {
    local name
    for name in "$@"; do
        [ -f "$root/scripts/scenarios/$name.txt" ] || { echo "web test: there is no scenario $name" >&2; return 1; }
        sed -n 's/^[[:space:]]*shot[[:space:]]\+\([A-Za-z0-9_-]\+\).*/\1/p' "$root/scripts/scenarios/$name.txt"
    done
}
