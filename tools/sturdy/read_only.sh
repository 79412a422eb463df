#!/bin/bash
# read_only.sh BRICKMOOR-DRIVE-TEST: a data folder that cannot be written. The game starts on it, says that it will keep
# nothing, shows what was saved, and once the folder can be written again, everything that was saved before is there. Root may write
# anywhere, so root plays the middle part without the capabilities that let it pass over a file's modes. (Playing it
# as another user would fail wherever the checkout lies in a private home, as /root is.)
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
mkdir "$work/data"

cat >"$work/before.play" <<'END'
standin consent accept
set FirstEnter 2
set total_day_login 7
set FirstGift 0
launch
until tappable @Mortarvale within 30
tap @Mortarvale
until world within 30
until no object RealLoading
fill 500,60,500 500,60,500 4
own gold 1234
wait 1
END
cat >"$work/unwritable.play" <<'END'
launch
wait 5
expect running
expect log "Settings will not be kept"
expect balance gold 1234
END
cat >"$work/after.play" <<'END'
standin consent accept
launch
until tappable @Mortarvale within 30
tap @Mortarvale
tap @UIListSaveGame/Play
until world within 30
until no object RealLoading
expect block 500,60,500 4
expect balance gold 1234
END

"$program" --data "$work/data" --picture "$work/before.png" "$work/before.play"
chmod -R a-w,a+rX "$work/data"
without_override=()
[ "$(id -u)" != 0 ] || without_override=(setpriv --bounding-set=-dac_override,-dac_read_search --)
"${without_override[@]}" "$program" --data "$work/data" --picture "$work/unwritable.png" "$work/unwritable.play"
chmod -R u+w "$work/data"
"$program" --data "$work/data" --picture "$work/after.png" "$work/after.play"
if find "$work/data" -name '*.damaged' | grep -q .; then
    echo "a file was set aside as damaged" && exit 1
fi
