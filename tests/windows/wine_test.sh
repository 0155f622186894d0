#!/usr/bin/env bash
# Runs the Windows build of tavrilo-calc under wine and compares what it writes, byte for byte,
# with the Linux build: the default unit, a table of units, a refused unit's message, the
# varied batch sets as JSON and with --detail, a batch file with CR LF line ends in a folder
# with spaces, standard input, and the decimal comma of a Windows locale name and of the
# user's regional settings.
#     tests/windows/wine_test.sh build/src/cli/tavrilo-calc dist/tavrilo-calc.exe
set -euo pipefail

varied_batch=$(realpath "$(dirname "$0")/../../bench/varied_batch.py")
linux_calc=$(realpath "$1")
windows_calc=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# A prefix of our own next to the program, without the .NET and browser add-ons.
export WINEPREFIX="${WINEPREFIX:-$(dirname "$windows_calc")/../build-windows/wine-prefix}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The user's regional settings that wine hands on to the program: a full stop.
export LC_ALL=C.UTF-8
failures=0

windows() { wine "$windows_calc" "$@"; }
linux() { "$linux_calc" "$@"; }

# Runs one command on both builds and compares standard output, standard error (line feeds
# only on both) and exit status.
same() {
    local name=$1
    shift
    local linux_status=0 windows_status=0
    linux "$@" < "$work/stdin" > "$work/linux.out" 2> "$work/linux.err" || linux_status=$?
    windows "$@" < "$work/stdin" > "$work/windows.out" 2> "$work/windows.err" ||
        windows_status=$?
    if [ "$linux_status" != "$windows_status" ] || ! cmp -s "$work/linux.out" "$work/windows.out" ||
        ! cmp -s "$work/linux.err" "$work/windows.err"; then
        echo "FAIL $name: exit $linux_status on Linux, $windows_status on Windows" >&2
        diff <(od -c "$work/linux.out") <(od -c "$work/windows.out") | head -n 10 >&2 || true
        diff <(od -c "$work/linux.err") <(od -c "$work/windows.err") | head -n 10 >&2 || true
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}
: > stdin

echo "== first start (creates the wine prefix)"
[ "$(windows --version 2> /dev/null)" = "$(linux --version)" ] ||
    { echo "FAIL --version differs, or the Windows build does not start under wine" >&2; exit 1; }

same "default unit"
same "default unit as CSV" --csv
units=(
    "6/12A/6 --coat 2=0.04"
    "4/16Ar90/4 --coat 3=0.02"
    "8.76"
    "6/12Ar90/6/12Ar90/6 --coat 2=0.04 --coat 5=0.04"
    "4/12A/4/12Kr/4 --coat 2=0.04 --coat 5=0.02"
    "6/10Xe/6/10SF6/6/10A/6 --coat 2=0.1"
    "3/6A/3/6A/3/6A/3/6A/3"
    "6/1A/6"
    "6/400A/6 --coat 2=0.04"
    # Tilted, under own conditions: a last bit of a power apart while each C library had its own.
    "5/13Ar/2.29 --coat 2=0.03 --coat 4=0.04 --tilt 60 --conditions 24.3,-31.2,9.84,3.2,0.837"
)
for unit in "${units[@]}"; do
    # shellcheck disable=SC2086 # the unit's words are separate arguments
    same "JSON of $unit" $unit --json
done
same "a refused unit" "6/12Q/6"

# The message of a refused unit, whose bound is searched through the laws. Line ends aside:
# standard error is compared with its carriage returns taken out.
same_message() {
    local name=$1
    shift
    linux "$@" < /dev/null 2> linux.err > /dev/null || true
    windows "$@" < /dev/null 2> windows.err > /dev/null || true
    if [ -s linux.err ] && cmp -s linux.err <(tr -d '\r' < windows.err); then
        echo "ok   $name"
    else
        echo "FAIL $name" >&2
        diff linux.err <(tr -d '\r' < windows.err) | head -n 4 >&2 || true
        failures=$((failures + 1))
    fi
}
same_message "message of a refused unit with a bound" \
    12/0.01Ar2Xe30.1/5/10Ar47Xe5/10 --coat 2=0.01 --coat 3=0.16

echo "== the varied batch sets, 20,000 lines each"
python3 "$varied_batch" --units 20000 > plain.jsonl
python3 "$varied_batch" --units 20000 --mixed > mixed.jsonl
for set in plain mixed; do
    cp "$set.jsonl" stdin
    same "$set set as JSON" --batch - --json
    same "$set set with --detail" --batch - --json --detail
done

echo "== batch file with CR LF line ends, in a folder with spaces"
mkdir "units folder"
batch_lf="$work/units folder/units lf.jsonl"
for width in 6 9 12 16 20; do
    printf '{"panes":[6,6],"gaps":[{"width":%s,"gas":"argon","fraction":90}],"emissivity":[0.837,0.04,0.837,0.837]}\n' "$width"
done > "$batch_lf"
echo '{"panes":[6,6],"gaps":[{"width":12,"gas":"air","fracton":90}],"emissivity":[0.837,0.04,0.837,0.837]}' >> "$batch_lf"
sed 's/$/\r/' "$batch_lf" > "units folder/units crlf.jsonl"
windows_path="Z:$(echo "$work/units folder/units crlf.jsonl" | tr / '\\')"
linux --batch "$batch_lf" > linux.out || true
windows --batch "$windows_path" > windows.out 2> /dev/null || true
if cmp -s linux.out windows.out && [ "$(wc -l < windows.out)" = 6 ]; then
    echo "ok   batch file"
else
    echo "FAIL batch file '$windows_path'" >&2
    failures=$((failures + 1))
fi
cp "$batch_lf" stdin
same "batch from standard input" --batch -
same "batch from standard input as CSV" --batch - --csv --jobs 2

echo "== decimal comma of a Windows locale name"
: > stdin
mkdir locales
localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" 2> /dev/null || true
LOCPATH="$work/locales" linux --locale de_DE.UTF-8 --json > linux.out
grep -q '"K = 1,65"' linux.out || { echo "FAIL the Linux build shows no decimal comma" >&2; exit 1; }
for name in de-DE de_DE.UTF-8 German_Germany.1252; do
    if windows --locale "$name" --json 2> /dev/null | cmp -s - linux.out; then
        echo "ok   --locale $name"
    else
        echo "FAIL --locale $name" >&2
        failures=$((failures + 1))
    fi
done
if env LC_ALL=de_DE.UTF-8 wine "$windows_calc" --json 2> /dev/null | cmp -s - linux.out; then
    echo "ok   German regional settings"
else
    echo "FAIL German regional settings give no decimal comma" >&2
    failures=$((failures + 1))
fi
status=0
windows --locale xx-XX > /dev/null 2> windows.err || status=$?
if [ "$status" = 2 ] && grep -q "locale 'xx-XX' is not installed" windows.err; then
    echo "ok   unknown locale refused"
else
    echo "FAIL unknown locale: exit $status" >&2
    failures=$((failures + 1))
fi

[ "$failures" = 0 ] || { echo "wine test: $failures failed" >&2; exit 1; }
echo "wine test: all passed"
