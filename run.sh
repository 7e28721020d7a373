#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it against a local server.
# With KVR_SERVER_URL set, the game uses that server instead. Arguments go to the game.
source "$(dirname "$0")/scripts/common.sh"
source scripts/server.sh

install_packages game
build release karvu-vellomar karvu-server

if [[ ! -v KVR_SERVER_URL ]]; then
    data=${KVR_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/Karvu Vellomar}
    mkdir -p "$data/server"
    exec {lock}<"$data/server"
    if ! flock --nonblock "$lock"; then
        echo "Karvu Vellomar is already running." >&2
        exit 1
    fi
    # The packaged address first, since the web pages are linked there; any port if it is taken.
    start_server --data "$data/server" --port "$DEFAULT_PORT" ||
        start_server --data "$data/server" --port 0
    # The server keeps the lock. A browser that the game opens would hold it long after the game.
    exec {lock}<&-
fi

build/release/bin/karvu-vellomar "$@"
