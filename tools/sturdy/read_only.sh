#!/bin/bash
# read_only.sh BRICKMOOR-DRIVE-TEST: a data folder that cannot be written, left by a game that was killed after it had
# stored a balance. The game starts on it, says that it will keep nothing, shows what was saved last, also when the index
# of the settings' log is missing, and once the folder can be written again, everything that was saved before is there. Root may write
# anywhere, so root plays the middle part without the capabilities that let it pass over a file's modes. (Playing it
# as another user would fail wherever the checkout lies in a private home, as /root is.)
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
mkdir "$work/data"

# The last balance is committed at the end of a frame, to the log beside the settings, and never reaches their file:
# the game and its driver are killed once both lines have been answered, before either closes the settings.
kill_after_a_balance() {
    mkfifo "$work/lines"
    setsid "$program" --data "$work/data" - <"$work/lines" >"$work/answers" 2>&1 &
    local driver=$!
    exec 3>"$work/lines"
    printf '%s\n' "include $here/saved_world.steps" "own gold 4321" "wait 1" >&3
    for _ in $(seq 300); do
        [ "$(grep -cx ok "$work/answers")" -lt 2 ] || break
        sleep 0.1
    done
    kill -KILL -- -$driver
    { wait $driver; } 2>/dev/null || true
    exec 3>&-
    grep -q '^failed' "$work/answers" && cat "$work/answers" && exit 1
    [ "$(grep -cx ok "$work/answers")" -ge 2 ] || { cat "$work/answers" && exit 1; }
}
cat >"$work/unwritable.play" <<'END'
launch
wait 5
expect running
expect log "Settings will not be kept"
expect balance gold 4321
END
cat >"$work/after.play" <<END
standin consent accept
include $here/saved_world.steps
expect balance gold 4321
END

"$program" --data "$work/data" --picture "$work/before.png" "$here/saved_life.play"
kill_after_a_balance
[ -s "$work/data/settings.db-wal" ] || { echo "the kill left no log beside the settings" && exit 1; }
without_override=()
[ "$(id -u)" != 0 ] || without_override=(setpriv --bounding-set=-dac_override,-dac_read_search --)
# With the log's index, and without it, as a life on a full disk leaves them.
for index in kept removed; do
    [ $index = kept ] || rm -f "$work/data/settings.db-shm"
    chmod -R a-w,a+rX "$work/data"
    "${without_override[@]}" "$program" --data "$work/data" --picture "$work/unwritable.png" "$work/unwritable.play"
    chmod -R u+w "$work/data"
done
"$program" --data "$work/data" --picture "$work/after.png" "$work/after.play"
if find "$work/data" -name '*.damaged' | grep -q .; then
    echo "a file was set aside as damaged" && exit 1
fi
