#!/bin/bash
# Starts the real Korvel on an X server of its own, checks the main window as the X server sees
# it, and quits through the File menu with the keyboard.
# Usage: window_test.sh KORVEL_EXECUTABLE SCREENSHOT_FOLDER
set -u

korvel=$1
shots=$2

work=$(mktemp -d)
xvfbPid=
korvelPid=

cleanup() {
    if [ -n "$korvelPid" ]; then
        kill -KILL "$korvelPid" 2>/dev/null
        wait "$korvelPid" 2>/dev/null
    fi
    if [ -n "$xvfbPid" ]; then
        kill "$xvfbPid" 2>/dev/null
        wait "$xvfbPid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/korvel.log" ]; then
        echo "--- Korvel's output:" >&2
        cat "$work/korvel.log" >&2
    fi
    exit 1
}

korvelRunning() { [ -n "$korvelPid" ] && kill -0 "$korvelPid" 2>/dev/null; }

for tool in Xvfb xdotool xwininfo xprop import; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/test installs it)"
done
[ -x "$korvel" ] || fail "no Korvel program at $korvel"

# -displayfd lets Xvfb pick a free display and tells us which once it accepts connections;
# -noreset keeps it from resetting, and dropping its clients, whenever the last of the
# short-lived xdotool clients that poll it leaves.
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfbPid=$!
for _ in $(seq 300); do
    grep -q '^[0-9]' "$work/display" 2>/dev/null && break
    kill -0 "$xvfbPid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
grep -q '^[0-9]' "$work/display" || fail "Xvfb gave no display number within 30 s"
export DISPLAY=:$(head -n 1 "$work/display")
xAnswers() { timeout 10 xdotool getdisplaygeometry >/dev/null 2>&1; }
for _ in $(seq 100); do
    xAnswers && break
    sleep 0.1
done
xAnswers || fail "the X server at $DISPLAY answers no client: $(cat "$work/xvfb.log")"

# A copy in a folder of its own, so Korvel reads no player path file left beside the build
# and anything it writes beside itself is seen and removed.
mkdir "$work/program" "$work/runtime"
chmod 700 "$work/runtime"
cp "$korvel" "$work/program/korvel"
# A config folder of its own, where the first start's player dialog has been met already, so
# that it does not stand in front of the window this test drives.
mkdir -p "$work/config/korvel"
: >"$work/config/korvel/told-what-a-player-is"

startKorvel() {
    env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
        PULSE_SERVER="unix:$work/no-sound-server" \
        "$work/program/korvel" >>"$work/korvel.log" 2>&1 &
    korvelPid=$!
}

# A Korvel that the X server turned away while a fresh client still gets through met a fault of
# the test machine's X server, not of Korvel: that is said, and the start is tried once more.
window=
for attempt in 1 2; do
    startKorvel
    for _ in $(seq 600); do
        korvelRunning && window=$(xdotool search --onlyvisible --name '^Korvel$' 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        korvelRunning || break
        sleep 0.1
    done
    [ -n "$window" ] && break
    korvelRunning && fail "no visible window named Korvel within 60 s"
    wait "$korvelPid"
    korvelPid=
    if [ "$attempt" = 1 ] && grep -q 'could not connect to display' "$work/korvel.log" && xAnswers; then
        echo "NOTE: Korvel could not connect to the X server at $DISPLAY, which answers other clients; starting it once more"
        continue
    fi
    fail "Korvel ended before its window appeared; the X server's log: $(cat "$work/xvfb.log")"
done

info=$(xwininfo -id "$window")
field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
left=$(field 'Absolute upper-left X')
top=$(field 'Absolute upper-left Y')
width=$(field 'Width')
height=$(field 'Height')
echo "window $window: ${width}x${height} at $left,$top"

# With no window manager the X window is the client area: the menu bar above 230 x 268.
[ "$width" = 230 ] || fail "client width is $width, not 230"
menuBar=$((height - 268))
[ "$menuBar" -ge 15 ] && [ "$menuBar" -le 40 ] ||
    fail "client height $height leaves $menuBar px for the menu bar, not 15 to 40 (client 230 x 268 below it)"
[ "$left,$top" = "229,110" ] || fail "window at $left,$top, not 229,110"

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "minimum size: $width by $height" <<<"$hints" &&
    grep -q "maximum size: $width by $height" <<<"$hints" ||
    fail "window is resizable: $hints"

xprop -id "$window" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = ' ||
    fail "the window has no icon"

mkdir -p "$shots"
import -window "$window" "$shots/korvel-window.png" || fail "could not take a screenshot"

# With no window manager nobody hands out the keyboard, and Qt's own request for it may lose
# to the server's pointer-root default, so the test gives the window the focus.
focused=
for _ in $(seq 50); do
    xdotool windowfocus "$window" 2>/dev/null
    sleep 0.2
    if [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; then
        focused=yes
        break
    fi
done
[ -n "$focused" ] || fail "the Korvel window did not take the keyboard focus"

xdotool key alt+f
menu=
for _ in $(seq 200); do
    korvelRunning || fail "Korvel ended on Alt+F"
    menu=$(xdotool search --onlyvisible --classname '^korvel$' 2>/dev/null | grep -vx "$window" | head -n 1)
    [ -n "$menu" ] && break
    sleep 0.1
done
[ -n "$menu" ] || fail "Alt+F opened no File menu within 20 s"
import -window root -crop "${width}x${height}+${left}+${top}" +repage "$shots/korvel-file-menu.png" ||
    fail "could not take a screenshot"

xdotool key q
for _ in $(seq 300); do
    korvelRunning || break
    sleep 0.1
done
korvelRunning && fail "Korvel still runs 30 s after File > Quit"
wait "$korvelPid"
status=$?
korvelPid=
[ "$status" = 0 ] || fail "Korvel exited with status $status"

left=$(ls -A "$work/program" | grep -vx korvel)
[ -z "$left" ] || fail "Korvel left files beside itself: $left"

if [ -s "$work/korvel.log" ]; then
    echo "--- Korvel's output:"
    cat "$work/korvel.log"
fi
echo "Korvel opened its window, quit through File > Quit and exited with 0"
