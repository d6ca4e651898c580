#!/usr/bin/env bash
# Builds the web build's libraries (tools/web/dependencies.txt) with Emscripten from Debian's own
# source packages, once. The sources come through a private apt set-up in WORK/apt (its sources
# list, package lists and cache), so the system's apt configuration and lists stay untouched.
# The libraries are installed into WORK/deps/KEY, KEY naming the packages' versions, this script
# and the compiler; a finished folder is reused as it is. Prints that folder.
#   build-dependencies.sh WORK [JOBS]
set -euo pipefail
work=$(realpath -m "$1")
jobs=${2:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
export NODE_PATH=/usr/share/nodejs # the compiler's own JavaScript tools need acorn from there

apt_dir=$work/apt
mkdir -p "$apt_dir"/{sources.list.d,preferences.d,lists/partial,cache/archives/partial}
apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
    -o Dir::Etc::PreferencesParts="$apt_dir/preferences.d" -o Dir::State::Lists="$apt_dir/lists"
    -o Dir::Cache="$apt_dir/cache")
# As root, apt fetches as its own unprivileged user, which may not reach a private work folder.
[ "$(id -u)" = 0 ] && apt_options+=(-o APT::Sandbox::User=root)

# The source twins of the system's enabled binary sources.
write_sources() {
    local list=$apt_dir/sources.list.d/sources.sources file
    : >"$list"
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && { sed 's/^Types:.*/Types: deb-src/' "$file"; echo; } >>"$list"
    done
    local lines=$apt_dir/sources.list.d/sources.list
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        sed -n 's/^deb \(.*\)/deb-src \1/p' >"$lines" || true
}

# The newest source version of PACKAGE whose upstream part is UPSTREAM.
source_version() {
    apt-cache "${apt_options[@]}" showsrc --only-source "$1" 2>/dev/null |
        sed -n 's/^Version: //p' | grep -E "^([0-9]+:)?$2([+~-]|$)" | sort -V | tail -n 1
}

write_sources
apt-get "${apt_options[@]}" -qq update

packages=()
versions=()
while read -r package upstream; do
    version=$(source_version "$package" "$upstream")
    if [ -z "$version" ]; then
        echo "build-dependencies: no source of $package $upstream in the configured Debian sources" >&2
        exit 1
    fi
    packages+=("$package")
    versions+=("$version")
done < <(grep -vE '^\s*(#|$)' "$here/dependencies.txt")

compiler=$(emcc --version)
key=$({
    for i in "${!packages[@]}"; do echo "${packages[$i]}=${versions[$i]}"; done
    cat "$0"
    echo "${compiler%%$'\n'*}"
} | sha256sum | cut -c1-16)
prefix=$work/deps/$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# Built in a scratch folder and moved into place when whole, so a broken run is never reused.
scratch=$work/deps/building
rm -rf "$scratch"
mkdir -p "$scratch/src" "$scratch/prefix"
stage=$scratch/prefix
(
    cd "$scratch/src"
    specs=()
    for i in "${!packages[@]}"; do specs+=("${packages[$i]}=${versions[$i]}"); done
    apt-get "${apt_options[@]}" -qq source "${specs[@]}" >/dev/null
) >&2

source_dir() { # PACKAGE: the unpacked tree of that package
    local dir
    dir=$(find "$scratch/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1)
    [ -n "$dir" ] || { echo "build-dependencies: $1 was not unpacked" >&2; exit 1; }
    echo "$dir"
}

# Every CMake project is a static release library found in, and installed into, the stage.
cmake_build() { # PACKAGE [CMAKE OPTIONS...]
    local package=$1
    shift
    local dir
    dir=$(source_dir "$package")
    echo "build-dependencies: building $package" >&2
    emcmake cmake -S "$dir" -B "$scratch/build/$package" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$stage" -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$scratch/$package.log" 2>&1 ||
        { tail -n 30 "$scratch/$package.log" >&2; exit 1; }
    cmake --build "$scratch/build/$package" -j"$jobs" >>"$scratch/$package.log" 2>&1 &&
        cmake --install "$scratch/build/$package" >>"$scratch/$package.log" 2>&1 ||
        { tail -n 30 "$scratch/$package.log" >&2; exit 1; }
}

# No threads: a page without cross-origin isolation has no shared memory for them.
cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_PTHREADS=OFF -DSDL_TEST=OFF
cmake_build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# PNG through the built-in stb loader and miniz writer: no libpng, no zlib.
cmake_build libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# MP3 through the built-in dr_mp3 decoder; nothing else is played.
cmake_build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON \
    -DSDL2MIXER_MP3_MPG123=OFF
cmake_build pugixml -DPUGIXML_BUILD_TESTS=OFF

# SQLite: the amalgamation is generated by its own native tools (and tclsh), then compiled once.
sqlite=$(source_dir sqlite3)
echo "build-dependencies: building sqlite3" >&2
(
    mkdir -p "$scratch/build/sqlite3" && cd "$scratch/build/sqlite3"
    "$sqlite/configure" --disable-tcl >/dev/null && make -j"$jobs" sqlite3.c >/dev/null
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
        -c sqlite3.c -o sqlite3.o
    emar rcs "$stage/lib/libsqlite3.a" sqlite3.o
    cp sqlite3.h "$stage/include/"
) >"$scratch/sqlite3.log" 2>&1 || { tail -n 30 "$scratch/sqlite3.log" >&2; exit 1; }

for i in "${!packages[@]}"; do echo "${packages[$i]} ${versions[$i]}"; done >"$stage/versions.txt"
rm -rf "$prefix"
mv "$stage" "$prefix"
touch "$prefix/.complete"
rm -rf "$scratch"
# Builds of other versions are not needed again.
find "$work/deps" -mindepth 1 -maxdepth 1 ! -name "$key" -exec rm -rf {} +
echo "$prefix"
