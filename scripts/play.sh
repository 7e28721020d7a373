#!/usr/bin/env bash
# play.sh GAME [ARGUMENT...]: plays GAME against a local server, which stops once the game has
# ended, however this script ends. With KVR_SERVER_URL set, the game uses that server instead.
source "$(dirname "$0")/common.sh"
source scripts/server.sh

[[ ! -v KVR_SERVER_URL ]] || exec "$@"

data=${KVR_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/Karvu Vellomar}
mkdir -p "$data/server"
exec {lock}<"$data/server"
if ! flock --nonblock "$lock"; then
    echo "Karvu Vellomar is already running." >&2
    exit 1
fi

# The game's own process starts the server and then becomes the game; the server serves for as
# long as its parent runs. So it ends with the game, whether this script is still there or not,
# and never waits for a browser that the game opened, as it would for anything held open that the
# game hands on to its children. Started in the background, the game would read nothing and ignore
# the interrupt.
#
# An interrupt from the terminal is the game's to take, as it would be were the game in front: the
# game quits in its own time, and this waits for it.
trap '' INT
(
    trap - INT QUIT
    # The packaged address first, since the web pages are linked there; any port if it is taken.
    start_server --parent "$BASHPID" --data "$data/server" --port "$DEFAULT_PORT" ||
        start_server --parent "$BASHPID" --data "$data/server" --port 0
    # The server keeps the lock. A browser that the game opens would hold it long after the game.
    exec {lock}<&-
    exec "$@"
) 0<&0 &
game=$!
exec {lock}<&-
ended=0
wait "$game" || ended=$?
trap - INT
# The next game may start as soon as this one's server has let go of the folder.
exec {lock}<"$data/server"
flock --timeout 10 "$lock" || true
exit "$ended"
