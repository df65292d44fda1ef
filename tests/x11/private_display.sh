# Sourced by the X tests: starts a private X server and exports DISPLAY.
# Two tests that start one at the same moment can both be told the same
# free number, and one of the servers then dies: the server is asked to
# answer before it is used, and started afresh when it does not.
#   start_private_display TMPDIR   (appends the server's pid to pids)
start_private_display() {
    local dir=$1 attempt
    for attempt in 1 2 3 4 5; do
        exec 3>"$dir/display"
        Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        local server=$!
        for _ in $(seq 50); do [ -s "$dir/display" ] && break; sleep 0.1; done
        exec 3>&-
        if [ -s "$dir/display" ]; then
            export DISPLAY=":$(head -1 "$dir/display")"
            for _ in $(seq 30); do
                if kill -0 "$server" 2>/dev/null && xdpyinfo >/dev/null 2>&1; then
                    pids+=("$server")
                    return 0
                fi
                sleep 0.1
            done
        fi
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
        : >"$dir/display"
        sleep "0.$((RANDOM % 5 + 1))"
    done
    return 1
}
