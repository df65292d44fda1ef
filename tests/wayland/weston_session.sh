#!/bin/bash
# Runs the window tests under weston's headless backend, which this script
# starts on a private socket: those written for Wayland and the others.
#   weston_session.sh BUILD_DIR [window|wayland]
# window (the default): the Wayland tests and the window's own; wayland:
# the Wayland tests alone.
# Skipped (exit 77) when weston or the toolkit's Wayland platform is missing.
set -u
build=$(cd "$1" && pwd)
command -v weston >/dev/null || { echo "SKIPPED: weston is not installed"; exit 77; }
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    { echo "SKIPPED: the toolkit's Wayland platform (qt6-wayland) is not installed"; exit 77; }
tmp=$(mktemp -d)
chmod 700 "$tmp"
export XDG_RUNTIME_DIR=$tmp WAYLAND_DISPLAY=quillon-test QT_QPA_PLATFORM=wayland
# The headless backend has no seat, and the toolkit's Wayland text input
# then fails on the first edit that draws its cursor: the plain compose
# input context stands in (a desktop session has a seat and is not
# affected).
export QT_IM_MODULE=compose
unset DISPLAY
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 \
    --idle-time=0 >"$tmp/weston.log" 2>&1 &
weston_pid=$!
trap 'kill $weston_pid 2>/dev/null; wait 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 50); do [ -S "$tmp/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$tmp/$WAYLAND_DISPLAY" ] || { cat "$tmp/weston.log" >&2; echo "FAILED: weston did not start" >&2; exit 1; }
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The window tests too, but those that need the window active: a headless
# compositor has no keyboard, so it activates no window (shortcuts and the
# keyboard's focus wait for that).
needs_activation=Window.AltSIsSaveListWhenIdleAndStopDuringABatch:Window.EnterPressesTheFocusedButtonAndAcceleratorsReachTheirControls
needs_activation=$needs_activation:Window.HelpOpensTheManualAndTheLinkTheHomepage:Window.StopAndTheFocusFollowTheBatch
filter="Wayland.*:Window.*-$needs_activation"
[ "${2:-window}" = wayland ] && filter="Wayland.*"
"$build/tests/gui_tests" --gtest_brief=1 --gtest_filter="$filter"
