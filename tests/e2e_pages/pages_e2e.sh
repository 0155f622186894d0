#!/usr/bin/env bash
# End to end through the edit pages: the real `tavrilo` under a virtual X display, driven with
# mouse clicks and keys by xdotool as a user drives it, its clipboard read from outside the
# process with xclip. Pane 2 becomes 10 mm; then "abc" typed as the width of gas space 1 is
# refused in an error box titled "Tavrilo", which Enter closes, leaving the page open and the
# clipboard as it was; the corrected width is then taken. A width with two decimals and an
# emissivity with four are typed, their pages opened again and confirmed untouched: the
# clipboard keeps their values. The conditions table, all of it in view, is a Tab stop.
# A screenshot of every edit page and of the table before and after scrolling is kept in the
# given folder for people to look at.
# Usage: pages_e2e.sh <tavrilo binary> <folder for the screenshots>
set -euo pipefail

binary=$(realpath "$1")
out=$(realpath "$2")

source "$(dirname "$0")/../e2e/xvfb_session.sh" "$0" "$binary" "$out"

# A left click at a point of the window's client area, as pixels from its top-left corner.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.3
}

# Places of the controls the test uses (left + half the width, top + half the height).
main_pane2_thickness=(289 135)  # LabelThickG2, 249,127 80x16
main_gap1_thickness=(289 106)   # LabelThickA1, 249,98 80x16
main_structure=(102 16)         # PanelStructure, 8,3 188x27
main_gap1_bar=(102 108)         # PanelA1, 8,93 188x30
main_pane1_emissivity=(440 78)  # LabelE1, 411,70 58x16
main_result_151=(417 311)       # LabelU151, 377,303 80x16
coating_other=(155 271)         # RadioButton31 "Other", 13,142 126x17 in Panel1 at 79,121
coating_edit=(275 273)          # Edit4, 152,139 88x26 in Panel1
glass_10mm=(100 233)            # RadioButton10 "10mm", 73,225
gap_other=(120 231)             # RadioButton18 "Other", 91,221
gap_edit=(236 231)              # Edit2, 192,218 88x26
ok=(194 404)                    # OK, 145,388 98x32
cancel=(324 404)                # Cancel, 275,388 98x32

shot() {
    sleep 0.3
    import -window root "$out/$1.png"
    echo "Screenshot: $out/$1.png"
}

LC_ALL=C.UTF-8 LANG=C.UTF-8 "$binary" &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Lumvara by Pellomar$' | head -n 1) ||
    fail "no window titled 'Lumvara by Pellomar' appeared"
expect_clipboard '1.654\n1.614\n1.626\n1.663' "the default unit after the start page"

# The pages that this run does not change, opened and left with Cancel.
for page in main_structure main_gap1_bar main_pane1_emissivity; do
    declare -n place=$page
    click "${place[@]}"
    shot "page_${page#main_}"
    click "${cancel[@]}"
done

# Pane 2 becomes 10 mm: the clipboard holds the four values of 6 / 12 air / 10 with the coating.
click "${main_pane2_thickness[@]}"
shot page_glass_thickness
click "${glass_10mm[@]}"
click "${ok[@]}"
expect_clipboard '1.642\n1.603\n1.615\n1.651' "pane 2 of 10 mm"

# "abc" as the width of gas space 1: an error box titled "Tavrilo".
click "${main_gap1_thickness[@]}"
click "${gap_other[@]}"
click "${gap_edit[@]}"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 abc
click "${ok[@]}"
box=$(timeout 5 xdotool search --sync --onlyvisible --name '^Tavrilo$' | head -n 1) ||
    fail "no error box titled 'Tavrilo' appeared for 'abc'"
shot page_gas_thickness_refused
xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Return
tries=0
while xdotool search --onlyvisible --name '^Tavrilo$' >/dev/null; do
    [ $tries -lt 50 ] || fail "Enter did not close the error box"
    sleep 0.1
    tries=$((tries + 1))
done
echo "ok: 'abc' raised the error box and Enter closed it"
sleep 0.5
expect_clipboard '1.642\n1.603\n1.615\n1.651' "the clipboard after the refused text"

# The page is still open with "Other" and the typed text: correcting it and pressing Enter (the
# page's default button) stores the width.
click "${gap_edit[@]}"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 16
xdotool key --clearmodifiers Return
expect_clipboard '1.687\n1.359\n1.448\n1.692' "gas space 1 of 16 mm after the correction"

# Typed, opened again and confirmed untouched: the value stays exactly what was typed, so the
# clipboard keeps its values (the page once showed 14.3 and stored that).
type_into() {
    click "$1" "$2"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 50 "$3"
    xdotool key --clearmodifiers Return
}
reopen_and_confirm() {
    sleep 0.6  # past the double-click interval of the click that closed the page
    printf 'not recalculated' | xclip -selection clipboard
    click "$1" "$2"
    shot "$3"
    xdotool key --clearmodifiers Return
}
click "${main_gap1_thickness[@]}"
click "${gap_other[@]}"
type_into "${gap_edit[@]}" 14.25
expect_clipboard '1.661\n1.434\n1.488\n1.666' "gas space 1 of 14.25 mm"
reopen_and_confirm "${main_gap1_thickness[@]}" page_gas_thickness_reopened
expect_clipboard '1.661\n1.434\n1.488\n1.666' "OK on the reopened width of 14.25 mm"

sleep 0.6
click "${main_pane1_emissivity[@]}"
click "${coating_other[@]}"
type_into "${coating_edit[@]}" 0.0375
expect_clipboard '1.657\n1.427\n1.481\n1.661' "an emissivity of 0.0375"
reopen_and_confirm "${main_pane1_emissivity[@]}" page_emissivity_reopened
expect_clipboard '1.657\n1.427\n1.481\n1.661' "OK on the reopened emissivity of 0.0375"

# The conditions table by keys: Tab leaves the table for OK and Shift+Tab comes back to it; the
# arrow keys have nothing to scroll, as every column shows, and Enter still presses OK (the
# screenshots show the ring on the table).
sleep 0.6
click "${main_result_151[@]}"
xdotool key --clearmodifiers Tab
xdotool key --clearmodifiers shift+Tab
shot conditions_table_focused
for _ in 1 2 3; do xdotool key --clearmodifiers Right; done
shot conditions_table_scrolled
xdotool key --clearmodifiers Return
shot main_after_conditions
echo "ok: the conditions table by keys"
