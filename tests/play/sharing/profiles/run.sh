#!/bin/sh
# Two players on one machine share through the village service run on its own, which restarts between them.
# usage: run.sh BIN_FOLDER
set -eu
bin=$1
steps=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
service=
trap 'if [ -n "$service" ]; then kill "$service"; wait "$service" || true; fi; rm -rf "$work"' EXIT

# Starts the service on a free port, and sets `address` to where it listens.
# Each start has a log of its own: the shell opens a background command's log only once that command is under way,
# so a shared one could still show the last service's address.
starts=0
start() {
    starts=$((starts + 1))
    log="$work/service-$starts.log"
    : >"$log"
    "$bin/brickmoor-village" "$work/service" 0 >"$log" 2>&1 &
    service=$!
    for _ in $(seq 100); do
        address=$(sed -n 's/.*Serving at \(http[^ ]*\).*/\1/p' "$log")
        if [ -n "$address" ]; then return; fi
        sleep 0.1
    done
    cat "$log" >&2
    exit 1
}

stop() {
    kill "$service"
    wait "$service" || true
    service=
}

# Plays the steps with the player's data, against the service at that address.
play() {
    printf 'device addresses.villageService "%s"\ninclude %s/%s.steps\n' "$3" "$steps" "$2" >"$work/$2.play"
    "$bin/brickmoor-drive-test" --data "$work/$1" --picture "$bin/../failures/play/sharing/$2.png" "$work/$2.play"
}

start
play first sharer "$address"
stop
start
play second visitor "$address"
play first owner "$address"
