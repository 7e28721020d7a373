#!/usr/bin/env bash
# Runs one QA tool on throw-away data, and fails if it exits with an error or logs one.
# docs/qa.md lists the switches.
caller=$PWD
source "$(dirname "$0")/common.sh"
source scripts/server.sh

usage() {
    cat >&2 <<'TEXT'
usage: scripts/qa.sh [OPTION...] SWITCH... [OPTION...], options anywhere among the switches
  --data FOLDER      keep the data, with any trace, in this new folder
  --fast             run on a virtual clock, and without a window
  --output FOLDER    where shots go, in place of docs/capturas
  --preset NAME      release (the default) or sanitize
  --timeout SECONDS  3600 by default
KVR_BIN names a folder of programs that are already built; KVR_SERVER_URL, a server to use.
TEXT
    exit 64
}

data=
fast=false
preset=release
limit=3600
# The options may stand anywhere among the switches, which begin with a single dash.
switches=()
while (($# > 0)); do
    case $1 in
        --fast) fast=true; shift; continue ;;
        --data | --output | --preset | --timeout) (($# >= 2)) || usage ;;
        --*) usage ;;
        *) switches+=("$1"); shift; continue ;;
    esac
    case $1 in
        --data) data=$2 ;;
        --output) export KVR_CAPTURE_DIR=$2 ;;
        --preset) preset=$2 ;;
        --timeout) limit=$2 ;;
    esac
    shift 2
done
((${#switches[@]} > 0)) || usage

if [[ ! -v KVR_BIN ]]; then
    build "$preset" karvu-qa karvu-server
    KVR_BIN=$PWD/build/$preset/bin
fi
terms=$(sed -n 's/.*TermsVersion = "\(.*\)";/\1/p' client/core/stores/privacy_store.h)
cd "$caller"

scratch=$(mktemp -d)
clean_up() {
    stop_server
    rm -rf "$scratch"
}
trap clean_up EXIT

# The program never accepts the terms by itself, so every tool would stop at the consent page.
slots=("")
needs_server=false
server_options=()
for switch in "${switches[@]}"; do
    case $switch in
        -qa-capture-suffix=*) slots+=(".${switch#*=}") ;;
        -capturar-busca* | -qa-online | -qa-online-human | -qa-profile-opening)
            needs_server=true ;;
        # The audit judges the replay of a match that the server plays: the same one every time.
        -qa-layout-audit) needs_server=true; server_options+=(--seed 6) ;;
    esac
done
consent=
for slot in "${slots[@]}"; do
    slot=${slot//[\"\\]/}
    consent+="\"kvr.privacy.terms$slot\": \"$terms\", \"kvr.privacy.age$slot\": \"adult\", "
done
export KVR_DATA_DIR=${data:-$scratch/data}
mkdir "$KVR_DATA_DIR"
echo "{${consent%, }}" >"$KVR_DATA_DIR/preferences.json"
unset DBUS_SESSION_BUS_ADDRESS # keeps the throw-away account out of the keyring

if ! $needs_server; then
    export KVR_SERVER_URL=
elif [[ -z ${KVR_SERVER_URL:-} ]]; then
    # Long enough a wait for a search to be seen and cancelled.
    options=(--data "$scratch/server" --port 0 --bot-wait 3 "${server_options[@]}")
    if $fast; then options+=(--release-all); fi
    start_server "${options[@]}"
    trap clean_up EXIT
fi

if $fast; then switches+=(-qa-virtual-clock); fi
if $fast || [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then export SDL_VIDEODRIVER=offscreen; fi

status=0
timeout --foreground --kill-after 10 "$limit" "$KVR_BIN/karvu-qa" "${switches[@]}" 2>&1 |
    tee "$scratch/log" || status=$?
if ((status != 0)); then
    echo "FAILED: exit code $status (124 is the time-out)." >&2
    exit "$status"
fi

# The online tour always looks for a fight in vain, and says so.
if grep -a '^error: ' "$scratch/log" | grep -av 'replay sem lançamento aliado para captura' >&2; then
    echo "FAILED: errors in the log." >&2
    exit 1
fi
