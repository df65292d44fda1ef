#!/bin/bash
# Starts the window on a private X server and accessibility bus and reads it
# through AT-SPI (tests/x11/accessibility_tree.py).
#   accessibility.sh BUILD_DIR
# Skipped (exit 77) when the tools are not installed or no bus can be started.
set -u
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session ffmpeg "$python" "$launcher" xdpyinfo; do
    command -v "$tool" >/dev/null || [ -x "$tool" ] || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
"$python" -c "import pyatspi" 2>/dev/null || { echo "SKIPPED: python3-pyatspi is not installed"; exit 77; }
if [ -z "${QUILLON_ON_BUS:-}" ]; then
    QUILLON_ON_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
tmp=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

. "$(dirname "$0")/private_display.sh"
start_private_display "$tmp" || { echo "FAILED: the X server did not start"; exit 1; }
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$HOME"
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
# The program joins the accessibility bus only if it is there when it
# starts: on a loaded machine the launcher takes its time.
for _ in $(seq 100); do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
ffmpeg -nostdin -v error -f lavfi -i testsrc=size=64x48:rate=5:duration=1 -f lavfi -i sine=duration=1 \
    -c:v mpeg4 -c:a aac "$tmp/clip.mp4" || { echo "FAILED: no clip"; exit 1; }
"$build/quillon" "$tmp/clip.mp4" >"$tmp/quillon.log" 2>&1 &
pids+=($!)
"$python" "$here/accessibility_tree.py"
code=$?
[ $code -ne 0 ] && cat "$tmp/quillon.log" >&2
exit $code
