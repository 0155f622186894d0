# Sourced by the end-to-end scripts as
#     source xvfb_session.sh "$0" <arguments of the script>
# Outside a virtual display it checks the tools and runs the script again inside a fresh Xvfb;
# inside, it gives the helpers every script uses and stops the window when the script ends.
# TAVRILO_E2E_SCREEN sets the virtual screen (default 1024x768x24).

if [ -z "${TAVRILO_E2E_INSIDE:-}" ]; then
    for tool in xvfb-run xclip xdotool import; do
        command -v "$tool" >/dev/null ||
            { echo "FAIL: $tool is missing (bash scripts/install-deps.sh installs it)"; exit 1; }
    done
    TAVRILO_E2E_INSIDE=1 exec xvfb-run -a -s "-screen 0 ${TAVRILO_E2E_SCREEN:-1024x768x24}" bash "$@"
fi

fail() { echo "FAIL: $*"; exit 1; }

pid=""
stop_window() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        pid=""
    fi
}
trap stop_window EXIT

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

# Waits up to 5 s for the clipboard to hold the expected text.
expect_clipboard() {
    local expected what=$2 text="" tries=0
    expected=$(printf '%b' "$1")
    while [ $tries -lt 50 ]; do
        text=$(clipboard)
        [ "$text" = "$expected" ] && { echo "ok: $what"; return; }
        sleep 0.1
        tries=$((tries + 1))
    done
    fail "$what: the clipboard holds '$text', expected '$expected'"
}
