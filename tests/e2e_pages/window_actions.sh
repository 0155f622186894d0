# The user's hands on the window, for the scripts that drive it under Xvfb: they act on the
# script's $window and save screenshots in its $out.

# A click, then a pause longer than the double-click interval, so that the next click is a
# click of its own on whatever page this one opened.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.6
}

key() {
    xdotool key --clearmodifiers "$@"
    sleep 0.3
}

shot() {
    sleep 0.3
    import -window root "$out/$1.png"
    echo "Screenshot: $out/$1.png"
}
