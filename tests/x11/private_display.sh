# Sourced by the X tests: starts a private X server and exports DISPLAY.
# The server is given a number of its own choosing and takes it with its
# lock file (-displayfd takes none: two servers started at the same moment
# could both be told one number, and the loser took the winner's socket
# with it as it died). It is used once it answers and the lock is its own;
# it does not reset when its last client leaves (a client that connects
# during the reset is refused).
#   start_private_display TMPDIR   (appends the server's pid to pids)
start_private_display() {
    local dir=$1 attempt number server
    for attempt in $(seq 20); do
        number=$((100 + RANDOM % 800))
        [ -e "/tmp/.X$number-lock" ] && continue
        Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        server=$!
        export DISPLAY=":$number"
        for _ in $(seq 50); do
            kill -0 "$server" 2>/dev/null || break
            if [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$number-lock")" = "$server" ] &&
                xdpyinfo >/dev/null 2>&1; then
                pids+=("$server")
                return 0
            fi
            sleep 0.1
        done
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    done
    return 1
}
