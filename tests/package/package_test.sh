#!/usr/bin/env bash
# Checks the Debian packages as a user gets them: lintian and the desktop validators find no
# error, apt would pull in what they need on a machine with nothing installed, the installed
# programs, manual page, icons, menu entry and browser page work, the installed Python module
# imports from outside the source tree and answers as the installed tavrilo-calc, and removing
# them leaves none of their files behind. It installs the packages on this machine, so it
# refuses to run where tavrilo is installed already.
#     tests/package/package_test.sh dist/tavrilo_<version>_<arch>.deb \
#         dist/python3-tavrilo_<version>_<arch>.deb
set -euo pipefail
# A user's Python writes byte code where it may; a machine that tells it not to would hide a
# package that leaves its byte code behind.
unset PYTHONDONTWRITEBYTECODE

deb=$(realpath "$1")
python_deb=$(realpath "$2")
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
[ "$(dpkg-deb -f "$python_deb" Version)" = "$version" ] || fail "the packages' versions differ"
python_version=$(/usr/bin/python3 -c 'import sys; print("%d.%d" % sys.version_info[:2])')
dpkg-deb -f "$python_deb" Depends | grep -q "python3 (>= $python_version~)" ||
    fail "python3-tavrilo does not depend on Python $python_version"
dpkg-deb -f "$python_deb" Depends | grep -q libstdc++6 ||
    fail "python3-tavrilo's Depends lacks the C++ runtime"

echo "== lintian"
lintian --allow-root --fail-on error,warning "$deb" "$python_deb"

echo "== validators on the packaged files"
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml"
grep -q "<release version=\"$version\"" "$work/root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metadata's release is not $version"

echo "== the browser page, whole"
for file in index.html validation.html tavrilo.js style.css print.css; do
    [ -s "$work/root/usr/share/tavrilo/web/$file" ] || fail "/usr/share/tavrilo/web/$file is missing"
done

echo "== icons: each PNG as large as its folder says"
for png in "$work"/root/usr/share/icons/hicolor/*x*/apps/"$app_id".png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    [ "$(identify -format '%wx%h' "$png")" = "$size" ] || fail "$png is not $size"
done

echo "== what apt would install on a machine with nothing installed"
: > "$work/empty-status"
apt-get install -s -o Dir::State::status="$work/empty-status" "$deb" "$python_deb" \
    > "$work/plan" 2>&1 || {
    cat "$work/plan" >&2
    fail "apt cannot resolve the dependencies on an empty machine"
}
for needed in tavrilo libqt6widgets6 qt6-qpa-plugins fonts-wqy-microhei python3-tavrilo python3; do
    grep -q "^Inst $needed " "$work/plan" || fail "apt would not install $needed"
done

echo "== install"
for package in tavrilo python3-tavrilo; do
    dpkg-query -W -f='${Status}' $package 2>/dev/null | grep -q "install ok installed" &&
        fail "$package is installed on this machine already; remove it before this test"
done
for package_file in "$deb" "$python_deb"; do
    dpkg-deb --fsys-tarfile "$package_file" | tar -t | sed -n 's|^\./|/|p' | grep -v '/$'
done > "$work/files"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 \
    "$deb" "$python_deb" > "$work/apt.log" || {
    cat "$work/apt.log" >&2
    fail "apt-get install failed"
}
removed=false
remove() {
    $removed && return
    removed=true
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq -o DPkg::Lock::Timeout=600 \
        tavrilo python3-tavrilo > /dev/null
}
trap 'remove; rm -rf "$work"' EXIT

echo "== the installed tavrilo-calc"
[ "$(command -v tavrilo-calc)" = /usr/bin/tavrilo-calc ] || fail "tavrilo-calc is not on the path"
[ "$(tavrilo-calc --version)" = "tavrilo-calc $version" ] || fail "--version is not $version"
tavrilo-calc | grep -q "K = 1.65" || fail "the default unit's K-value is missing"
echo '{"panes":[6,6],"gaps":[{"width":12,"gas":"air"}],"emissivity":[0.837,0.04,0.837,0.837]}' |
    tavrilo-calc --batch - | grep -q '"clipboard"' || fail "a batch line gave no result"

echo "== the installed Python module, imported from outside the source tree"
(cd "$work" && env -u PYTHONPATH /usr/bin/python3 -c '
import json, os, subprocess, sys, tavrilo
assert tavrilo.__file__.startswith("/usr/lib/python3/dist-packages/tavrilo/"), tavrilo.__file__
assert tavrilo.__version__ == sys.argv[1], tavrilo.__version__
unit = {"panes": [6, 6], "gaps": [{"width": 12, "gas": "air"}], "emissivity": [0.837, 0.04, 0.837, 0.837]}
line = subprocess.run(["tavrilo-calc", "--batch", "-"], input=json.dumps(unit), text=True,
                      capture_output=True, env=dict(os.environ, LC_ALL="C"), check=True).stdout
assert tavrilo.evaluate(unit) == json.loads(line)
' "$version") || fail "the installed module does not answer as tavrilo-calc"
[ -n "$(find /usr/lib/python3/dist-packages/tavrilo -name '*.pyc')" ] ||
    fail "the module was not byte-compiled on installation"
for package_file in __init__.py __init__.pyi _shapes.py py.typed; do
    [ -f "/usr/lib/python3/dist-packages/tavrilo/$package_file" ] || fail "$package_file is missing"
done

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
for package in tavrilo python3-tavrilo; do
    dpkg-query -W -f='${Status}' $package 2>/dev/null | grep -q "installed" &&
        fail "$package is still installed"
done
while read -r file; do
    [ ! -e "$file" ] || fail "$file was left behind"
done < "$work/files"
for folder in /usr/share/doc/tavrilo /usr/share/doc/python3-tavrilo \
    /usr/lib/python3/dist-packages/tavrilo; do
    [ ! -e "$folder" ] || fail "$folder was left behind"
done
echo "package test: all passed"
