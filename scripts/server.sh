# Runs the local game server for as long as the sourcing script runs.

DEFAULT_PORT=47615  # as in KVR_SERVER_URL of client/CMakeLists.txt

# start_server OPTION...: returns once it listens, with its address in KVR_SERVER_URL.
start_server() {
    local output greeting
    exec {output}< <(exec "${KVR_BIN:-build/release/bin}/karvu-server" "$@")
    server_pid=$!
    read -r -u "$output" greeting || greeting=
    exec {output}<&-
    [[ -n $greeting ]] || return 1
    export KVR_SERVER_URL=${greeting#listening on }
    trap stop_server EXIT
}

stop_server() {
    [[ -v server_pid ]] || return 0
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
}
