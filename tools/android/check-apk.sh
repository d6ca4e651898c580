#!/usr/bin/env bash
# Checks a built APK and prints what it is:
#   check-apk.sh APK ASSETS [NATIVE_LIBS]
# the signature verifies for every Android from API 23 on, the archive is aligned, the badging
# names our package, launchable activity and SDK levels, the assets are exactly the files of
# ASSETS, and native libraries (NATIVE_LIBS/<abi>/*.so, if given) are there, stored uncompressed.
set -euo pipefail
apk=$1
assets=$2
native_libs=${3:-}

fail() {
    echo "apk: $apk: $*" >&2
    exit 1
}

signature=$(apksigner verify --min-sdk-version 23 --verbose "$apk") || fail "the signature does not verify"
zipalign -c -p 4 "$apk" || fail "not aligned"
badging=$(aapt dump badging "$apk") || fail "aapt cannot read it"
for expected in "package: name='org.glimmerbox' " "sdkVersion:'23'" "targetSdkVersion:'24'" \
    "launchable-activity: name='org.glimmerbox.GlimmerboxActivity' "; do
    grep -qF -- "$expected" <<<"$badging" || fail "its badging lacks \"$expected\""
done

entries=$(unzip -Z1 "$apk")
grep -qx classes.dex <<<"$entries" || fail "no classes.dex"
packed=$(sed -n 's|^assets/||p' <<<"$entries" | sort)
built=$(cd "$assets" && find . -type f | sed 's|^\./||' | sort)
if [ "$packed" != "$built" ]; then
    diff <(echo "$built") <(echo "$packed") | head -n 10 >&2
    fail "its assets differ from $assets (< built only, > packed only)"
fi

if [ -n "$native_libs" ]; then
    expected_libs=$(cd "$native_libs" && find . -mindepth 2 -maxdepth 2 -name '*.so' | sed 's|^\./|lib/|' | sort)
    stored_libs=$(unzip -v "$apk" | awk '$8 ~ /^lib\// && $2 == "Stored" { print $8 }' | sort)
    [ "$expected_libs" = "$stored_libs" ] || fail "its native libraries are not all there, stored uncompressed"
    grep -q "^native-code:" <<<"$badging" || fail "its badging lists no native code"
fi

schemes=$(sed -n 's/^Verified using \(v[0-9]\) scheme.*: true$/\1/p' <<<"$signature" | paste -sd, -)
echo "apk: $apk, $(($(stat -c %s "$apk") / 1024)) KiB, signature verified ($schemes), aligned"
grep -E "^(package|sdkVersion|targetSdkVersion|application-label|launchable-activity|native-code):" <<<"$badging" | sed 's/^/  /'
echo "  assets: $(grep -c . <<<"$packed") files, the same as $assets"
