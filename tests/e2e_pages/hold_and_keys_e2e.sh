#!/usr/bin/env bash
# End to end, the window's radio groups, double-clicks, refusals and keys: the real `tavrilo`
# under a virtual X display, driven with xdotool, its clipboard read with xclip.
#   1. A click and Space on the checked "Low-E Film" leave it checked: the coatings stay enabled
#      and "Triple Silver" can be chosen.
#   2. A double-click on a gas bar, then OK, leaves the unit as it was.
#   3. A pane of 200 mm is refused in an error box; the clipboard keeps its values and Escape
#      leaves the page.
#   4. An edit by keys alone, from "Main" to a new result.
#   5. The window at QT_SCALE_FACTOR=2: twice the pixels, a screenshot kept for people to look at.
# Usage: hold_and_keys_e2e.sh <tavrilo binary> <folder for the screenshots>
set -euo pipefail

binary=$(realpath "$1")
out=$(realpath "$2")

# Room for the window at twice the scale.
export TAVRILO_E2E_SCREEN=1400x1400x24
source "$(dirname "$0")/../e2e/xvfb_session.sh" "$0" "$binary" "$out"

source "$(dirname "$0")/window_actions.sh"

wait_for_box() {
    timeout 5 xdotool search --sync --onlyvisible --name '^Tavrilo$' | head -n 1
}

box_closed() {
    local tries=0
    while xdotool search --onlyvisible --name '^Tavrilo$' >/dev/null; do
        [ $tries -lt 50 ] || fail "the error box did not close"
        sleep 0.1
        tries=$((tries + 1))
    done
}

# Places of the controls (left + half the width, top + half the height).
main_pane1_emissivity=(440 78)  # LabelE1, 411,70 58x16
main_pane2_thickness=(289 135)  # LabelThickG2, 249,127 80x16
main_gap1_bar=(102 108)         # PanelA1, 8,93 188x30
low_e_film=(110 105)            # RadioButton26, 71,95 150x21
triple_silver=(152 240)         # RadioButton30, 13,109 in Panel1 at 79,121
glass_other=(100 335)           # RadioButton13, 73,325 88x21
glass_edit=(233 337)            # Edit1, 169,324 129x26

default_values='1.654\n1.614\n1.626\n1.663'
triple_silver_values='1.616\n1.562\n1.576\n1.623'  # 6/12A/6, 0.02 on surface 2
wider_gap_values='1.665\n1.308\n1.406\n1.668'      # 6/16A/6, 0.02 on surface 2

LC_ALL=C.UTF-8 LANG=C.UTF-8 "$binary" &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Lumvara by Pellomar$' | head -n 1) ||
    fail "no window titled 'Lumvara by Pellomar' appeared"
expect_clipboard "$default_values" "the default unit after the start page"
xdotool windowfocus --sync "$window"

# 1. The checked "Low-E Film", clicked and then given Space, stays checked.
click "${main_pane1_emissivity[@]}"
click "${low_e_film[@]}"
key space
shot emissivity_after_clicking_low_e_film
click "${triple_silver[@]}"
key Return
expect_clipboard "$triple_silver_values" "Triple Silver chosen after clicking the checked Low-E Film"

# 2. A double-click on the gas bar: the second click falls on "Ar100%" of the page it opened.
printf 'not recalculated' | xclip -selection clipboard
xdotool mousemove --window "$window" "${main_gap1_bar[@]}" click --repeat 2 --delay 120 1
sleep 0.6
shot gas_page_after_double_click
key Return
expect_clipboard "$triple_silver_values" "OK after a double-click on the gas bar kept air"

# 3. A pane of 200 mm cannot be computed by the detailed standards: refused at OK.
click "${main_pane2_thickness[@]}"
click "${glass_other[@]}"
click "${glass_edit[@]}"
key ctrl+a
xdotool type --delay 50 200
key Return
box=$(wait_for_box) || fail "no error box titled 'Tavrilo' appeared for a pane of 200 mm"
shot refused_pane_of_200_mm
xdotool windowfocus --sync "$box"
key Return
box_closed
expect_clipboard "$triple_silver_values" "the clipboard after the refused 200 mm"
xdotool windowfocus --sync "$window"
key Escape
echo "ok: 200 mm refused, the page left with Escape"

# 4. Keys alone: back on "Main" the focus is on pane 2's thickness; Shift+Tab reaches the width
#    of gas space 1, Enter opens its page on "12mm", Down chooses "16mm", Enter stores it.
key shift+Tab
key Return
key Down
key Return
expect_clipboard "$wider_gap_values" "gas space 1 of 16 mm chosen by keys alone"
shot main_after_keyboard_edit
stop_window

# 5. At twice the scale the window has twice the pixels each way.
QT_SCALE_FACTOR=2 LC_ALL=C.UTF-8 LANG=C.UTF-8 "$binary" &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Lumvara by Pellomar$' | head -n 1) ||
    fail "no window appeared at QT_SCALE_FACTOR=2"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "1088x1310" ] || fail "at QT_SCALE_FACTOR=2 the window is $geometry, not 1088x1310"
expect_clipboard "$default_values" "the default unit at QT_SCALE_FACTOR=2"
sleep 0.5
import -window "$window" "$out/main_page_scale_2.png"
echo "Screenshot: $out/main_page_scale_2.png"
