#!/usr/bin/env bash
# Checks the Debian package as a user gets it: lintian and the desktop validators find no
# error, apt would pull in what it needs on a machine with nothing installed, the installed programs, manual page,
# icons, menu entry and browser page work, and removing it leaves none of its files behind. It installs the
# package on this machine, so it refuses to run where tavrilo is installed already.
#     tests/package/package_test.sh dist/tavrilo_<version>_<arch>.deb
set -euo pipefail

deb=$(realpath "$1")
app_id=example.tavrilo.Tavrilo
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "package test: $*" >&2
    exit 1
}

version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "Depends lacks the Qt libraries"

echo "== lintian"
lintian --allow-root --fail-on error,warning "$deb"

echo "== validators on the packaged files"
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml"
grep -q "<release version=\"$version\"" "$work/root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metadata's release is not $version"

echo "== the browser page, whole"
for file in index.html tavrilo.js style.css print.css; do
    [ -s "$work/root/usr/share/tavrilo/web/$file" ] || fail "/usr/share/tavrilo/web/$file is missing"
done

echo "== icons: each PNG as large as its folder says"
for png in "$work"/root/usr/share/icons/hicolor/*x*/apps/"$app_id".png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    [ "$(identify -format '%wx%h' "$png")" = "$size" ] || fail "$png is not $size"
done

echo "== what apt would install on a machine with nothing installed"
: > "$work/empty-status"
apt-get install -s -o Dir::State::status="$work/empty-status" "$deb" > "$work/plan" 2>&1 || {
    cat "$work/plan" >&2
    fail "apt cannot resolve the dependencies on an empty machine"
}
for needed in tavrilo libqt6widgets6 qt6-qpa-plugins fonts-wqy-microhei; do
    grep -q "^Inst $needed " "$work/plan" || fail "apt would not install $needed"
done

echo "== install"
dpkg-query -W -f='${Status}' tavrilo 2>/dev/null | grep -q "install ok installed" &&
    fail "tavrilo is installed on this machine already; remove it before this test"
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./|/|p' | grep -v '/$' > "$work/files"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 \
    "$deb" > "$work/apt.log" || {
    cat "$work/apt.log" >&2
    fail "apt-get install failed"
}
removed=false
remove() {
    $removed && return
    removed=true
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq -o DPkg::Lock::Timeout=600 \
        tavrilo > /dev/null
}
trap 'remove; rm -rf "$work"' EXIT

echo "== the installed tavrilo-calc"
[ "$(command -v tavrilo-calc)" = /usr/bin/tavrilo-calc ] || fail "tavrilo-calc is not on the path"
[ "$(tavrilo-calc --version)" = "tavrilo-calc $version" ] || fail "--version is not $version"
tavrilo-calc | grep -q "K = 1.65" || fail "the default unit's K-value is missing"
echo '{"panes":[6,6],"gaps":[{"width":12,"gas":"air"}],"emissivity":[0.837,0.04,0.837,0.837]}' |
    tavrilo-calc --batch - | grep -q '"clipboard"' || fail "a batch line gave no result"

echo "== the installed browser page gives the installed calculator's results"
browser_tests=$(cd "$(dirname "$0")/../web/browser" && pwd)
[ -d "$browser_tests/node_modules" ] || fail "the page tests' driver is missing: npm ci in $browser_tests"
(cd "$browser_tests" && TAVRILO_SITE=/usr/share/tavrilo/web TAVRILO_CALC=/usr/bin/tavrilo-calc \
    node --test --test-name-pattern="opens with the default unit|exactly as the batch does" page.test.mjs) \
    > "$work/page.log" 2>&1 || {
    cat "$work/page.log" >&2
    fail "the installed page did not give the installed calculator's results"
}

echo "== the manual page says what --help says"
MANWIDTH=200 man -l /usr/share/man/man1/tavrilo-calc.1.gz 2> "$work/man.err" > "$work/man.txt"
[ ! -s "$work/man.err" ] || fail "man reported: $(cat "$work/man.err")"
for option in $(tavrilo-calc --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "$option" "$work/man.txt" || fail "the manual page lacks $option"
done
for heading in "BATCH FORMAT" "EXIT STATUS" "tavrilo-calc $version"; do
    grep -q "$heading" "$work/man.txt" || fail "the manual page lacks '$heading'"
done
MANWIDTH=100 man -l /usr/share/man/man1/tavrilo.1.gz > /dev/null

echo "== the menu entry starts the window, which the desktop can match with the entry"
entry="/usr/share/applications/$app_id.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
window_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
LC_ALL=C.UTF-8 xvfb-run -a sh -c "$exec_line & pid=\$!
    for attempt in \$(seq 1 40); do
        xdotool search --all --onlyvisible --pid \$pid --class '^$window_class\$' > /dev/null 2>&1 &&
            kill \$pid && exit 0
        sleep 0.25
    done
    kill \$pid; exit 1" || fail "'$exec_line' showed no window of class $window_class"

echo "== remove"
remove
dpkg-query -W -f='${Status}' tavrilo 2>/dev/null | grep -q "installed" &&
    fail "tavrilo is still installed"
while read -r file; do
    [ ! -e "$file" ] || fail "$file was left behind"
done < "$work/files"
[ ! -e /usr/share/doc/tavrilo ] || fail "/usr/share/doc/tavrilo was left behind"
echo "package test: all passed"
