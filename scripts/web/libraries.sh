#!/usr/bin/env bash
# Builds the libraries the browser build of the game links, from Debian 12's own source packages, with
# Debian 12's Emscripten: SDL2, FreeType and SDL2_ttf, SDL2_mixer (WAV, and OGG through its own stb_vorbis)
# and SDL2_image (PNG through its own stb_image). Everything stays under build/web/: the sources in src/, the
# static libraries and headers in sysroot/. Safe to run again: a library already installed is kept.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
web="$root/build/web"
sysroot="$web/sysroot"
jobs="${JOBS:-$(nproc)}"

packages=(emscripten node-acorn dpkg-dev cmake ninja-build nlohmann-json3-dev fonts-dejavu-core)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

# apt fetches the source packages through a list of its own, so the machine's sources stay as they are.
apt_dir="$web/apt"
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1
    -o APT::Sandbox::User=root)
fetch_sources() {
    local package="$1" folder="$web/src/$1"
    [ -d "$folder" ] && return
    if [ ! -f "$apt_dir/lists/updated" ]; then
        mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
            >"$apt_dir/sources.list"
        apt-get "${apt_options[@]}" update -qq
        touch "$apt_dir/lists/updated"
    fi
    mkdir -p "$web/downloads/$package"
    (cd "$web/downloads/$package" && apt-get "${apt_options[@]}" source --download-only -qq "$package")
    # apt has checked every file against Debian's signed index already.
    mkdir -p "$web/src"
    dpkg-source --no-check -x "$web/downloads/$package"/*.dsc "$folder" >/dev/null
}

# One library: its sources, then configure, build and install with Emscripten's CMake wrapper.
build_library() {
    local package="$1" stamp="$sysroot/.$1"
    shift
    [ -f "$stamp" ] && return
    fetch_sources "$package"
    echo "web libraries: building $package"
    emcmake cmake -S "$web/src/$package" -B "$web/libraries/$package" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$sysroot" -DCMAKE_PREFIX_PATH="$sysroot" -DCMAKE_FIND_ROOT_PATH="$sysroot" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$web/libraries/$package.log" 2>&1 ||
        { tail -n 30 "$web/libraries/$package.log"; exit 1; }
    cmake --build "$web/libraries/$package" -j "$jobs" >>"$web/libraries/$package.log" 2>&1 &&
        cmake --install "$web/libraries/$package" >>"$web/libraries/$package.log" 2>&1 ||
        { tail -n 30 "$web/libraries/$package.log"; exit 1; }
    touch "$stamp"
}

mkdir -p "$sysroot" "$web/libraries"
build_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build_library freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
build_library libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build_library libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
build_library libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_PNG=ON
# nlohmann-json is headers only: Debian's own package, headers and CMake files, serves the browser build too.
if [ ! -f "$sysroot/.nlohmann-json" ]; then
    mkdir -p "$sysroot/include" "$sysroot/share/cmake"
    cp -r /usr/include/nlohmann "$sysroot/include/"
    cp -r /usr/share/cmake/nlohmann_json "$sysroot/share/cmake/"
    touch "$sysroot/.nlohmann-json"
fi
echo "web libraries: ready in $sysroot"
