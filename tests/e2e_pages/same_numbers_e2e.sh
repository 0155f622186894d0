#!/usr/bin/env bash
# End to end, one unit gives one result and the design tools open with it: the real `tavrilo`
# under a virtual X display, driven with xdotool, its clipboard read with xclip.
#   1. From the default unit, Structure -> Quadruple -> OK puts on the clipboard exactly what
#      `tavrilo-calc` gives for that unit; so does a triple with argon, and the quadruple made
#      from it. Ctrl+Shift+C copies each unit's notation, which `tavrilo-calc` reads, and Ctrl+C
#      copies the four values again.
#   2. Ctrl+D and the "Design tools" button open the browser page installed beside the program,
#      through the desktop's opener (a stand-in for xdg-open here), with the unit in the link;
#      where Debian's chromium is present, it follows the link and the page reads the unit.
# Usage: same_numbers_e2e.sh <tavrilo binary> <tavrilo-calc binary> <folder for the screenshots>
set -euo pipefail

binary=$(realpath "$1")
calc=$(realpath "$2")
out=$(realpath "$3")

source "$(dirname "$0")/../e2e/xvfb_session.sh" "$0" "$binary" "$calc" "$out"

work=$(mktemp -d)
trap 'stop_window; rm -rf "$work"' EXIT

# The program installed under a prefix of its own, with a page that shows what its link held.
mkdir -p "$work/prefix/bin" "$work/prefix/share/tavrilo/web" "$work/opener" "$work/cache"
cp "$binary" "$work/prefix/bin/tavrilo"
cat >"$work/prefix/share/tavrilo/web/index.html" <<'HTML'
<!DOCTYPE html><title>page</title><body><script>
document.body.textContent = "unit: " + decodeURIComponent(location.hash.slice(1));
</script>
HTML
# The desktop's opener, as Qt calls it: it keeps what it was asked to open.
cat >"$work/opener/xdg-open" <<SH
#!/bin/sh
printf '%s\n' "\$1" >>"$work/opened"
SH
chmod +x "$work/opener/xdg-open"

source "$(dirname "$0")/window_actions.sh"

# What tavrilo-calc puts forward for the window's clipboard.
calc_clipboard() {
    # shellcheck disable=SC2086
    "$calc" --json $1 | python3 -c 'import json, sys; print(json.load(sys.stdin)["clipboard"])'
}

main_structure=(102 16)      # PanelStructure, 8,3 188x27
main_gap1_bar=(102 108)      # PanelA1, 8,93 188x30
main_design_tools=(101 383)  # ButtonDesignTools, 7,366 188x34
triple=(263 246)             # RadioButton3, 81,236 365x21
quadruple=(263 296)          # RadioButton4, 81,286 365x21
argon90=(135 146)            # RadioButton21, 81,136 109x21
ok=(194 404)                 # OK, 145,388 98x32

PATH="$work/opener:$PATH" XDG_CACHE_HOME="$work/cache" LC_ALL=C.UTF-8 LANG=C.UTF-8 \
    "$work/prefix/bin/tavrilo" &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Lumvara by Pellomar$' | head -n 1) ||
    fail "no window titled 'Lumvara by Pellomar' appeared"
xdotool windowfocus --sync "$window"
# Enter skips the start picture.
key Return
expect_clipboard "$(calc_clipboard "6/12A/6 --coat 2=0.04")" "the default unit, after Enter skipped the start"

# Each unit's clipboard is the command line's, and so is its notation.
check_unit() {
    local notation=$1 what=$2
    expect_clipboard "$(calc_clipboard "$notation")" "$what: the clipboard equals tavrilo-calc $notation"
    key ctrl+shift+c
    expect_clipboard "$notation" "$what: Ctrl+Shift+C copies the notation"
    key ctrl+c
    expect_clipboard "$(calc_clipboard "$notation")" "$what: Ctrl+C copies the values again"
}

click "${main_structure[@]}"
click "${quadruple[@]}"
click "${ok[@]}"
check_unit "6/12A/6/12A/6/12A/6 --coat 2=0.04" "quadruple from the default unit"
shot main_quadruple

click "${main_structure[@]}"
click "${triple[@]}"
click "${ok[@]}"
click "${main_gap1_bar[@]}"
click "${argon90[@]}"
click "${ok[@]}"
check_unit "6/12Ar90/6/12A/6 --coat 2=0.04" "triple with argon"
click "${main_structure[@]}"
click "${quadruple[@]}"
click "${ok[@]}"
check_unit "6/12Ar90/6/12A/6/12A/6 --coat 2=0.04" "quadruple from the triple"

# The design tools, by key and by the button: each opening writes the forwarding page and hands
# it to the opener.
opened_target() {
    local tries=0
    while [ "$(wc -l <"$work/opened" 2>/dev/null || echo 0)" -lt "$1" ]; do
        [ $tries -lt 50 ] || fail "the opener was not called $1 time(s)"
        sleep 0.1
        tries=$((tries + 1))
    done
    local forwarding
    forwarding=$(sed -n "$1p" "$work/opened")
    case "$forwarding" in
        "file://$work/cache/"*) ;;
        *) fail "the opener got '$forwarding', not a page in the cache folder" ;;
    esac
    grep -o 'url=[^"]*' "${forwarding#file://}" | head -n 1 | cut -c5-
}
expected_link="file://$work/prefix/share/tavrilo/web/index.html#6%2F12Ar90%2F6%2F12A%2F6%2F12A%2F6%20--coat%202%3D0.04"
key ctrl+d
link=$(opened_target 1)
[ "$link" = "$expected_link" ] || fail "Ctrl+D forwards to '$link', expected '$expected_link'"
echo "ok: Ctrl+D opens the page with the unit in its link"
shot main_design_tools
click "${main_design_tools[@]}"
link=$(opened_target 2)
[ "$link" = "$expected_link" ] || fail "the button forwards to '$link', expected '$expected_link'"
echo "ok: the Design tools button opens the page with the unit in its link"

if command -v chromium >/dev/null; then
    page=$(timeout 60 chromium --headless --no-sandbox --disable-gpu --virtual-time-budget=3000 \
        --dump-dom "$(sed -n 2p "$work/opened")" 2>/dev/null)
    case "$page" in
        *"unit: 6/12Ar90/6/12A/6/12A/6 --coat 2=0.04"*) echo "ok: the browser follows the link and the page reads the unit" ;;
        *) fail "the browser's page shows: $page" ;;
    esac
fi
