#!/usr/bin/env bash
# End to end: the real `tavrilo` under a virtual X display, as a user starts it. The start page
# is waited out, the clipboard is read from outside the process with xclip, and a screenshot of
# the Main page is kept for people to look at. Then the same with a decimal-comma locale.
# Usage: window_e2e.sh <tavrilo binary> <folder for the screenshot>
set -euo pipefail

binary=$(realpath "$1")
out=$(realpath "$2")

source "$(dirname "$0")/xvfb_session.sh" "$0" "$binary" "$out"

# Starts the window under the given locale and checks what reaches the clipboard.
check_run() {
    local locale=$1 expected=$2 screenshot=$3
    LC_ALL=$locale LANG=$locale "$binary" &
    pid=$!
    local window
    window=$(timeout 10 xdotool search --sync --name '^Lumvara by Pellomar$' | head -n 1) ||
        fail "no window titled 'Lumvara by Pellomar' appeared"
    local geometry
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
    [ "$geometry" = "544x655" ] || fail "client area is $geometry, not 544x655"
    # The start page shows for 3 s and nothing is computed before it ends.
    [ -z "$(clipboard)" ] || fail "the clipboard was filled while the start page showed"

    # Wall-clock milliseconds: on a loaded machine each poll of xclip takes time of its own.
    local text="" started waited=0
    started=$(date +%s%3N)
    while [ $waited -lt 15000 ]; do
        text=$(clipboard)
        [ -n "$text" ] && break
        sleep 0.1
        waited=$(($(date +%s%3N) - started))
    done
    [ $waited -ge 2000 ] || fail "the start page ended after $waited ms, not about 3 s"
    [ "$text" = "$(printf '%b' "$expected")" ] ||
        fail "clipboard under $locale is '$text', expected '$(printf '%b' "$expected")'"
    clipboard | od -c | grep -q '\\r' && fail "the clipboard holds carriage returns"
    [ "$(clipboard | tail -c 1 | od -An -c | tr -d ' ')" != '\n' ] ||
        fail "the clipboard ends in a line feed"

    if [ -n "$screenshot" ]; then
        sleep 0.5  # let the Main page finish painting
        import -window root "$screenshot"
        echo "Screenshot of the Main page: $screenshot"
    fi
    stop_window
    echo "ok: $locale clipboard holds the four values"
}

check_run C.UTF-8 '1.654\n1.614\n1.626\n1.663' "$out/main_page.png"
check_run de_DE.UTF-8 '1,654\n1,614\n1,626\n1,663' ""
