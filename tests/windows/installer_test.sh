#!/usr/bin/env bash
# Installs the Windows installer silently into a fresh wine prefix, for a user who has a PATH of
# their own, with the command line added to it; checks the files, the Start-menu entry, the
# Apps & features entry and the PATH; runs the installed tavrilo-calc.exe against the Linux build
# (tests/windows/wine_test.sh); then uninstalls silently, as Apps & features would, and checks
# that the prefix is as it was before. Last, installs and uninstalls once more with an Edge in
# its usual place, for the Start-menu entry that opens the page in Edge's app window; and once
# through the installer's pages by keyboard, as a user would, up to its last page's
# "Open Tavrilo". With INSTALLER_PAGES set to a folder, a picture of each page goes there.
#     tests/windows/installer_test.sh build/src/cli/tavrilo-calc dist/tavrilo-setup-0.2.0.exe build/web
set -euo pipefail

linux_calc=$(realpath "$1")
setup=$(realpath "$2")
site=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^project(Tavrilo VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
trap 'wineserver -k 2> /dev/null || true; rm -rf "$work"' EXIT
failures=0

drive_c=$WINEPREFIX/drive_c
program="$drive_c/Program Files/Tavrilo"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tavrilo.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrilo'
user_path='C:\tools'

check() {
    local name=$1
    shift
    if "$@"; then
        echo "ok   $name"
    else
        echo "FAIL $name" >&2
        failures=$((failures + 1))
    fi
}
# A registry value as text, without the line's name and type.
registry_value() {
    wine reg query "$1" /v "$2" 2> /dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
# Everything an install may change: the files and folders of drive C, the programs listed in
# Apps & features and the user's environment. The uninstaller runs as a copy of itself in the
# user's temporary folder (~nsu*.tmp), which it cannot delete while it runs; Windows removes it
# with the rest of that folder.
footprint() {
    (cd "$drive_c" && find . -path './users/*/Temp/~nsu*.tmp' -prune -o -print | sort)
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s | tr -d '\r'
    wine reg query 'HKCU\Environment' /s | tr -d '\r'
}

echo "== a fresh prefix, for a user with a PATH of their own"
wineboot --init 2> /dev/null
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$user_path" /f > /dev/null
wineserver -w
footprint > "$work/before"

echo "== silent install, with the command line on the PATH"
wine "$setup" /S /PATH
wineserver -w
check "tavrilo-calc.exe installed" test -f "$program/tavrilo-calc.exe"
check "the page installed, file for file" diff -r "$site" "$program/web"
check "the validation report beside it" test -s "$program/web/validation.html"
check "uninstaller installed" test -f "$program/uninstall.exe"
# Without Edge (as under wine) the entry opens the page itself, in the default browser.
check "Start-menu entry Tavrilo opens the page" grep -aq 'Tavrilo\\web\\index.html' "$shortcut"
check "Apps & features entry" test "$(registry_value "$uninstall_key" DisplayName)" = Tavrilo
check "the application's icon installed" test -f "$program/tavrilo.ico"
check "Apps & features shows the application's icon" \
    test "$(registry_value "$uninstall_key" DisplayIcon)" = 'C:\Program Files\Tavrilo\tavrilo.ico'
check "the Start-menu entry shows the application's icon" \
    grep -q 'Tavrilo\\tavrilo.ico' <(strings -el "$shortcut")
check "its version is the project's" \
    test "$(registry_value "$uninstall_key" DisplayVersion)" = "$version"
check "the user's PATH gains the program, keeping its own" \
    test "$(registry_value 'HKCU\Environment' Path)" = "$user_path;C:\\Program Files\\Tavrilo"
check "tavrilo-calc runs from the PATH" \
    test "$(wine cmd /c tavrilo-calc --version 2> /dev/null | tr -d '\r')" = "$("$linux_calc" --version)"

echo "== the installed tavrilo-calc.exe against the Linux build"
check "wine test of the installed program" bash "$here/wine_test.sh" "$linux_calc" "$program/tavrilo-calc.exe"

echo "== silent uninstall, as Apps & features starts it"
quiet=$(registry_value "$uninstall_key" QuietUninstallString)
uninstaller=$(echo "$quiet" | sed -n 's/^"\(.*\)" \/S$/\1/p')
check "quiet uninstall command" test -n "$uninstaller"
wine "$uninstaller" /S
wineserver -w
footprint > "$work/after"
check "nothing left behind" diff "$work/before" "$work/after"

echo "== where Edge is installed, the Start-menu entry opens the page in its app window"
edge="$drive_c/Program Files (x86)/Microsoft/Edge/Application/msedge.exe"
mkdir -p "$(dirname "$edge")"
x86_64-w64-mingw32-gcc -O2 -Wall -Werror -o "$edge" "$here/stand_in_browser.c"
wine "$setup" /S
wineserver -w
check "Start-menu entry starts Edge with the page as an app" \
    grep -q -- '--app=file:///C:/Program%20Files/Tavrilo/web/index.html$' \
    <(strings -el "$shortcut")
wine "$uninstaller" /S
wineserver -w
check "uninstalled again" test ! -e "$program" -a ! -e "$shortcut"

echo "== through the pages by keyboard: welcome, folder, components, progress, finish"
started="$(dirname "$edge")/started.txt"
pages=${INSTALLER_PAGES:-$work/pages}
mkdir -p "$pages"
Xvfb -displayfd 3 -screen 0 1024x768x24 3> "$work/display" 2> /dev/null &
xvfb=$!
for attempt in $(seq 1 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
wine "$setup" 2> /dev/null &
setup_process=$!
window=""
for attempt in $(seq 1 100); do
    window=$(xdotool search --name "^Tavrilo $version Setup\$" 2> /dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.2
done
# Enter presses each page's default button: Next, Next, Install, then Finish, the progress page
# going on by itself once the files are in.
for page in welcome folder components finish; do
    sleep 2
    import -window root "$pages/$page.png" 2> /dev/null || true
    xdotool key --window "$window" Return 2> /dev/null
done
wait "$setup_process" || true
wineserver -w
kill "$xvfb" 2> /dev/null || true
unset DISPLAY
check "a setup window showed its pages" test -n "$window"
check "installed through the pages" test -f "$program/tavrilo-calc.exe"
check "the last page's Open Tavrilo opened the page in Edge's app window" \
    grep -q -- '--app=file:///C:/Program%20Files/Tavrilo/web/index.html' "$started"
wine "$uninstaller" /S
wineserver -w
check "uninstalled once more" test ! -e "$program" -a ! -e "$shortcut"

[ "$failures" = 0 ] || { echo "installer test: $failures failed" >&2; exit 1; }
echo "installer test: all passed"
