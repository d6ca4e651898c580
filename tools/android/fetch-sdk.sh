#!/usr/bin/env bash
# Fetches the Android API 23 jar and the dex compiler, which Debian ships in bullseye only, into
# DIR, leaving the system's apt set-up alone: a private sources list (the system's own Debian
# mirror, bullseye suite), package lists and cache all under DIR; the packages are fetched with
# apt-get download, which checks the archive's signature (Debian's keyring) and every checksum,
# and unpacked with dpkg-deb -x. Does nothing when DIR already has them.
#   fetch-sdk.sh DIR
# Prints the two paths (android.jar, then the dexer) on success. Exit status 3, with one line on
# standard error: they cannot be had on this machine.
set -euo pipefail
dir=$1
unpacked=$dir/root
jar=$unpacked/usr/lib/android-sdk/platforms/android-23/android.jar
dexer=$unpacked/usr/bin/dalvik-exchange
packages=(libandroid-23-java dalvik-exchange)
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

unavailable() {
    echo "fetch-sdk: the Android API 23 jar and dexer cannot be had: $*" >&2
    exit 3
}

if [ ! -f "$jar" ] || [ ! -x "$dexer" ]; then
    [ -f "$keyring" ] || unavailable "no Debian archive keyring ($keyring)"
    mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' 'Label: Debian' 'Component: main' 2>/dev/null | head -n 1) || mirror=
    [ -n "$mirror" ] || unavailable "the system's apt sources name no Debian mirror (none, or no package lists yet: apt-get update)"

    apt_dir=$dir/apt
    rm -rf "$apt_dir" "$unpacked"
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/debs" "$unpacked"
    echo "deb [signed-by=$keyring] $mirror bullseye main" >"$apt_dir/sources.list"
    # Everything apt reads or writes lives in apt_dir; downloads run as the caller, since the
    # build folder may sit where apt's own user cannot write.
    apt=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Dir::State::Status=/dev/null
        -o Dir::Etc::Preferences=/dev/null -o Dir::Etc::PreferencesParts=/dev/null
        -o Debug::NoLocking=true -o APT::Sandbox::User="$(id -un)" -o Acquire::http::Timeout=60 -o Acquire::Retries=2)
    apt-get "${apt[@]}" -qq update >"$apt_dir/update.log" 2>&1 ||
        unavailable "apt-get update of bullseye from $mirror failed (see $apt_dir/update.log)"
    (cd "$apt_dir/debs" && apt-get "${apt[@]}" -qq download "${packages[@]}") >"$apt_dir/download.log" 2>&1 ||
        unavailable "apt-get download ${packages[*]} failed (see $apt_dir/download.log)"
    for deb in "$apt_dir"/debs/*.deb; do
        dpkg-deb -x "$deb" "$unpacked"
    done
    [ -f "$jar" ] && [ -x "$dexer" ] || unavailable "the packages do not hold $jar and $dexer"
fi
echo "$jar"
echo "$dexer"
