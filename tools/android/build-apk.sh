#!/usr/bin/env bash
# Builds the phone app's Java side against the real Android API into a signed APK, and checks it:
#   build-apk.sh --out DIR --assets DIR [--native-libs DIR] [--sdl-classes DIR]
# --assets DIR       the game's built assets, packed as the APK's assets/
# --native-libs DIR  prebuilt native libraries as DIR/<abi>/*.so, stored uncompressed and
#                    page-aligned under lib/<abi>/
# --sdl-classes DIR  SDL's own Java classes, compiled (Java 8 class files, org/libsdl/app/...):
#                    the host compiles against them and they are dexed in. Without them the host
#                    compiles against a stand-in that is never dexed.
# Writes DIR/glimmerbox-debug.apk, signed with a debug key made once in DIR/key. For the host's JNI
# tests, the compiled host classes stay in DIR/classes, the stand-in's in DIR/sdl-stand-in, and
# DIR/android.jar points at the API jar.
# Exit status 3: the Android API jar or the dexer cannot be had (one line says why).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
android=$root/android
abis=(arm64-v8a armeabi-v7a x86 x86_64)
min_sdk=23
target_sdk=24

fail() {
    echo "apk: $*" >&2
    exit 1
}

out= assets= native_libs= sdl_classes=
while [ $# -gt 0 ]; do
    [ $# -ge 2 ] || fail "$1 needs a folder"
    case "$1" in
        --out) out=$2 ;;
        --assets) assets=$2 ;;
        --native-libs) native_libs=$2 ;;
        --sdl-classes) sdl_classes=$2 ;;
        *) fail "unknown option '$1'" ;;
    esac
    shift 2
done
[ -n "$out" ] && [ -n "$assets" ] || fail "--out and --assets are needed"
[ -d "$assets" ] || fail "no assets in $assets (build the game first)"
if [ -n "$sdl_classes" ]; then
    [ -f "$sdl_classes/org/libsdl/app/SDLActivity.class" ] || fail "no org/libsdl/app/SDLActivity.class in $sdl_classes"
fi

mkdir -p "$out"
out=$(cd "$out" && pwd)
tools=$("$here/fetch-sdk.sh" "$out/sdk") || exit $?
jar=$(sed -n 1p <<<"$tools")
dexer=$(sed -n 2p <<<"$tools")
ln -sfn "$jar" "$out/android.jar"

version=$(sed -n 's/^project(Glimmerbox VERSION \([0-9]*\)\.\([0-9]*\)\.\([0-9]*\).*/\1 \2 \3/p' "$root/CMakeLists.txt")
read -r major minor patch <<<"$version"
version_name=$major.$minor.$patch
version_code=$((major * 10000 + minor * 100 + patch))

work=$out/work
rm -rf "$work" "$out/classes" "$out/sdl-stand-in" "$out"/glimmerbox-*.apk
mkdir -p "$work/icons" "$work/gen" "$work/dex" "$work/lib" "$out/classes" "$out/sdl-stand-in"

# aapt2 notes on every link that the platform jar stores its resource table compressed.
aapt2_quiet() {
    aapt2 "$@" 2> >(grep -v 'resources.arsc in APK .* is compressed' >&2)
}

# Resources: ours, and the launcher icon rendered from the game's SVG at each density.
for density in mdpi:48 hdpi:72 xhdpi:96 xxhdpi:144 xxxhdpi:192; do
    mkdir -p "$work/icons/mipmap-${density%%:*}"
    rsvg-convert -w "${density##*:}" -h "${density##*:}" -o "$work/icons/mipmap-${density%%:*}/ic_launcher.png" \
        "$root/packaging/glimmerbox.svg"
done
aapt2 compile --dir "$android/res" -o "$work/res.zip"
aapt2 compile --dir "$work/icons" -o "$work/icons.zip"
aapt2_quiet link -o "$work/resources.apk" -I "$jar" --manifest "$android/AndroidManifest.xml" --java "$work/gen" \
    --version-code "$version_code" --version-name "$version_name" -A "$assets" "$work/res.zip" "$work/icons.zip"

# Java: class files the dexer takes (Java 8), checked against the API 23 jar itself (not
# --release, which would accept desktop-only API), every warning an error. The "obsolete source
# level" note of the options lint is the one warning left out.
javac_android=(javac -source 8 -target 8 -bootclasspath "$jar" -Xlint:all -Xlint:-options -Werror -encoding UTF-8)
mapfile -d '' stand_in_sources < <(find "$android/compile-only" -name '*.java' -print0)
mapfile -d '' host_sources < <(find "$android/java" "$work/gen" -name '*.java' -print0)
"${javac_android[@]}" -d "$out/sdl-stand-in" "${stand_in_sources[@]}"
sdl_path=$out/sdl-stand-in
[ -n "$sdl_classes" ] && sdl_path=$sdl_classes
"${javac_android[@]}" -classpath "$sdl_path" -d "$out/classes" "${host_sources[@]}"
dex_inputs=("$out/classes")
[ -n "$sdl_classes" ] && dex_inputs+=("$sdl_classes")
"$dexer" --dex --min-sdk-version="$min_sdk" --output="$work/dex/classes.dex" "${dex_inputs[@]}"

# The package: resources and assets, the dex, the native libraries stored as they are.
cp "$work/resources.apk" "$work/unaligned.apk"
(cd "$work/dex" && zip -q -X "$work/unaligned.apk" classes.dex)
if [ -n "$native_libs" ]; then
    libs=0
    for abi_dir in "$native_libs"/*/; do
        abi=$(basename "$abi_dir")
        [[ " ${abis[*]} " == *" $abi "* ]] || fail "$native_libs/$abi is not an Android ABI (${abis[*]})"
        mkdir -p "$work/lib/lib/$abi"
        for so in "$abi_dir"*.so; do
            [ -f "$so" ] || continue
            cp "$so" "$work/lib/lib/$abi/"
            libs=$((libs + 1))
        done
    done
    [ "$libs" -gt 0 ] || fail "no <abi>/*.so in $native_libs"
    (cd "$work/lib" && zip -q -X -0 -r "$work/unaligned.apk" lib)
fi
zipalign -p -f 4 "$work/unaligned.apk" "$work/aligned.apk"

# A debug key of this build folder only, with a password of its own beside it.
key=$out/key
if [ ! -f "$key/debug.p12" ]; then
    rm -rf "$key"
    mkdir -m 700 "$key"
    (umask 077 && od -An -N24 -tx1 /dev/urandom | tr -d ' \n' >"$key/password" && echo >>"$key/password")
    keytool -genkeypair -keystore "$key/debug.p12" -storetype PKCS12 -storepass:file "$key/password" \
        -alias debug -keyalg RSA -keysize 2048 -validity 10000 -dname "CN=Glimmerbox debug" >"$key/keytool.log" 2>&1 ||
        fail "keytool could not make the debug key (see $key/keytool.log)"
fi
apk=$out/glimmerbox-debug.apk
apksigner sign --ks "$key/debug.p12" --ks-pass "file:$key/password" --ks-key-alias debug \
    --min-sdk-version "$min_sdk" --out "$apk" "$work/aligned.apk"
"$here/check-apk.sh" "$apk" "$assets" "$native_libs"
if [ -z "$native_libs" ] || [ -z "$sdl_classes" ]; then
    echo "apk: without --native-libs and --sdl-classes this is a skeleton that installs but cannot start"
fi
