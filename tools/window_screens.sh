#!/usr/bin/env bash
# Screenshots of the desktop window as a player sees it, on a private X server with a window
# manager (openbox): the main screen and the level list full screen at 1280 x 720 and
# 1920 x 1080, and in a landscape window resized to 1400 x 800; then F12's notice and the exit
# dialog. Written to docs/screens/window-*.png. Needs build/bin/glimmerbox (./run build) and xvfb,
# openbox, xdotool and imagemagick (tools/debian-packages-test.txt).
#   tools/window_screens.sh
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screens
launcher=$PWD/build/bin/glimmerbox
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One X session: SCREEN (WxH), NAME, then the launcher's flags; inside it, after the window
# opens, RESIZE (WxH or empty) is applied, the main screen is shot, PLAY is tapped by the
# script and the level list is shot once its sweep is over.
shoot() {
    local screen=$1 name=$2 resize=$3
    shift 3
    rm -rf "$work/data" && mkdir -p "$work/data"
    printf 'wait 3\ntap 321 491\nwait 8\nquit\n' >"$work/run.txt"
    # The session's commands run in a shell of their own, with the values as its arguments.
    # shellcheck disable=SC2016
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
        openbox >/dev/null 2>&1 &
        sleep 0.5
        "$0" --data-dir "$1/data" --lang en --script "$1/run.txt" "${@:5}" 2>>"$1/log.txt" &
        game=$!
        window=$(xdotool search --sync --name "^Glimmerbox$" | head -n 1)
        if [ -n "$2" ]; then xdotool windowsize "$window" "${2%x*}" "${2#*x}"; fi
        sleep 2.6
        import -window root "$3/window-$4-main.png"
        sleep 6.4
        import -window root "$3/window-$4-levels.png"
        wait $game
    ' "$launcher" "$work" "$resize" "$out" "$name" "$@"
    echo "window_screens: $out/window-$name-main.png, $out/window-$name-levels.png"
}

# F12's notice of where the screenshot went, then the exit dialog over the main screen (Escape
# asks, Return quits).
shoot_dialog() {
    rm -rf "$work/data" && mkdir -p "$work/data"
    # shellcheck disable=SC2016
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
        openbox >/dev/null 2>&1 &
        sleep 0.5
        "$0" --data-dir "$1/data" --lang en 2>>"$1/log.txt" &
        game=$!
        window=$(xdotool search --sync --name "^Glimmerbox$" | head -n 1)
        sleep 3
        xdotool windowactivate --sync "$window" key F12
        sleep 0.5
        import -window root "$2/window-screenshot-notice.png"
        xdotool key Escape
        sleep 1.5
        import -window root "$2/window-exit-dialog.png"
        xdotool key Return
        wait $game
    ' "$launcher" "$work" "$out"
    echo "window_screens: $out/window-screenshot-notice.png, $out/window-exit-dialog.png"
}

shoot 1280x720 fullscreen-1280x720 "" --fullscreen
shoot 1920x1080 fullscreen-1920x1080 "" --fullscreen
shoot 1920x1080 resized-1400x800 1400x800
shoot_dialog
