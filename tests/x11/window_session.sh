#!/bin/bash
# Uses the real window on a private X server as a user would, with the mouse
# and the keyboard: first with no window manager at all, then under openbox
# with a tray host (trayer).
#   window_session.sh BUILD_DIR
# Skipped (exit 77) when the X tools are not installed.
set -u
build=$(cd "$1" && pwd)
for tool in Xvfb xdotool xprop xwininfo xmessage openbox trayer xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
tmp=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    [ -n "${KEEP:-}" ] && cat "$tmp/quillon.log" >&2
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

. "$(dirname "$0")/private_display.sh"
start_private_display "$tmp" || fail "the X server did not start"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER
mkdir -p "$HOME"
cd "$HOME"

# Waits up to two seconds for a shell condition.
eventually() {
    for _ in $(seq 20); do eval "$1" && return 0; sleep 0.1; done
    return 1
}
mapped() { xwininfo -id "$1" | grep -q "Map State: IsViewable"; }
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# The root's child that holds a window.
toplevel() {
    local w=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    while parent=$(xwininfo -tree -id "$w" | awk '/Parent window id:/ {print $4}') && [ "$parent" != "$root" ]; do
        w=$parent
    done
    echo $((w))
}
# xwininfo lists the root's children from the top of the stack down.
stacked_above() {
    local order
    order=$(xwininfo -root -children | awk '/^ +0x/ {print $1}')
    local a b
    a=$(printf '0x%x' "$1"); b=$(printf '0x%x' "$2")
    [ "$(echo "$order" | grep -n -x "$a" | cut -d: -f1)" -lt "$(echo "$order" | grep -n -x "$b" | cut -d: -f1)" ]
}
start_quillon() {
    "$build/quillon" >>"$tmp/quillon.log" 2>&1 &
    quillon=$!
    pids+=($quillon)
    window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$quillon" | head -1)
    [ -n "$window" ] || fail "no window appeared"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    wx=$X wy=$Y ww=$WIDTH
}
ended() { ! kill -0 "$quillon" 2>/dev/null; }

# --- No window manager -----------------------------------------------------
start_quillon
eventually "focused $window" || fail "with no window manager the shown window does not take the keyboard"

xmessage -geometry "+$((wx + 120))+$((wy + 40))" "over the window" &
pids+=($!)
cover=$(timeout 10 xdotool search --sync --onlyvisible --class Xmessage | head -1)
[ -n "$cover" ] || fail "the other window did not appear"
cover=$(toplevel "$cover")
eventually "stacked_above $cover $window" || fail "the other window is not over ours"
xdotool mousemove $((wx + 60)) $((wy + 10)) click 1
eventually "stacked_above $window $cover" || fail "a click on the caption does not raise the window"

xdotool key alt+a
eventually "! focused $window" || fail "Add File did not open its dialog"
xdotool key Escape
eventually "focused $window" || fail "after a cancelled Add File the keyboard is not back on the window"

xdotool key alt+F4
eventually ended || fail "Alt+F4 does not close the window"

# --- Starts that overlap -----------------------------------------------------
# Four at once, each with a file: one window comes up, the other three hand
# their files to it and end.
ffmpeg -nostdin -v error -f lavfi -i testsrc=size=64x48:rate=5:duration=1 -f lavfi -i sine=duration=1 \
    -c:v mpeg4 -c:a aac "$tmp/clip.mp4" || fail "no clip"
starters=()
for n in 1 2 3 4; do
    cp "$tmp/clip.mp4" "$tmp/$n.mp4"
    "$build/quillon" "$tmp/$n.mp4" >>"$tmp/quillon.log" 2>&1 &
    starters+=($!)
    pids+=($!)
done
live() { local n=0 p; for p in "${starters[@]}"; do kill -0 "$p" 2>/dev/null && n=$((n + 1)); done; echo $n; }
for _ in $(seq 100); do [ "$(live)" = 1 ] && break; sleep 0.1; done
[ "$(live)" = 1 ] || fail "overlapping starts left $(live) programs running"
for p in "${starters[@]}"; do
    if kill -0 "$p" 2>/dev/null; then quillon=$p; else wait "$p" || fail "a start that handed its files over ended with $?"; fi
done
window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$quillon" | head -1)
[ -n "$window" ] || fail "the one window did not appear"
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key alt+F4
eventually ended || fail "Alt+F4 does not close the window that took the files"

# --- openbox with a tray ---------------------------------------------------
openbox >/dev/null 2>&1 &
pids+=($!)
eventually 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"
trayer --edge bottom --align right --widthtype pixel --width 100 --heighttype pixel --height 24 >/dev/null 2>&1 &
pids+=($!)
sleep 1
start_quillon

to_tray() {
    # The caption icon opens the window's own system menu; "t" is Minimize to Tray.
    xdotool mousemove $((wx + 12)) $((wy + 10)) click 1
    sleep 0.5
    xdotool key t
    eventually "! mapped $window" || fail "$1: Minimize to Tray leaves the window shown"
}
# from_tray WHEN [CLICKS]: a double click (or CLICKS) on the tray icon.
from_tray() {
    local icon="" w clicks=${2:-2}
    for w in $(xdotool search --pid "$quillon"); do
        [ "$w" = "$window" ] && continue
        mapped "$w" && { icon=$w; break; }
    done
    [ -n "$icon" ] || fail "$1: no tray icon is shown"
    eval "$(xdotool getwindowgeometry --shell "$icon")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click --repeat "$clicks" --delay 80 1
    eventually "mapped $window" || fail "$1: $clicks click(s) on the tray icon do not bring the window back"
    xprop -id "$window" WM_STATE | grep -q "window state: Normal" || fail "$1: the window is back but iconic"
}

to_tray "from a fresh start"
from_tray "from a fresh start"
# Minimised and restored by the desktop (as a task bar does), then to the tray.
xdotool windowminimize "$window"
eventually "! mapped $window" || fail "the window manager could not minimise the window"
xdotool windowactivate "$window"
eventually "mapped $window" || fail "the window manager could not restore the window"
to_tray "after a minimise by the desktop"
from_tray "after a minimise by the desktop"
eventually "focused $window" || fail "back from the tray, the window does not take the keyboard"
# The same with the window's own minimise button.
xdotool mousemove $((wx + ww - 69)) $((wy + 16)) click 1
eventually "! mapped $window" || fail "the minimise button does not minimise"
xdotool windowactivate "$window"
eventually "mapped $window" || fail "the window manager could not restore the window"
to_tray "after the minimise button"
from_tray "after the minimise button"

# A message box that comes while the window is in the tray (a second start
# hands over a file without sound) is the only window shown: closing it must
# not end the program, and the tray icon still brings the window back, at a
# single click too.
to_tray "before a message box"
head -c 4000 /dev/urandom >"$tmp/no sound.avi"
"$build/quillon" "$tmp/no sound.avi" >>"$tmp/quillon.log" 2>&1 &
box=""
for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --pid "$quillon" 2>/dev/null); do
        [ "$w" = "$window" ] && continue
        xwininfo -id "$w" | grep -q "Width: [0-9][0-9][0-9]" && box=$w
    done
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no message box for the file without sound"
xdotool windowactivate --sync "$box" 2>/dev/null || true
eventually "focused $box" || fail "the message box does not take the keyboard"
xdotool key Return
eventually "! mapped $box" || fail "the message box did not close"
sleep 0.5
ended && fail "closing a message box while the window is in the tray ended the program"
from_tray "after the message box" 1

xdotool windowactivate --sync "$window" 2>/dev/null || true
eventually "focused $window" || fail "back from the tray after the box, the window does not take the keyboard"
xdotool key alt+F4
eventually ended || fail "under openbox, Alt+F4 does not close the window"
echo "PASSED"
