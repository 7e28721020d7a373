#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it against a local server.
# With KVR_SERVER_URL set, the game uses that server instead. Arguments go to the game.
source "$(dirname "$0")/scripts/common.sh"

install_packages game
build release karvu-vellomar karvu-server
exec scripts/play.sh build/release/bin/karvu-vellomar "$@"
