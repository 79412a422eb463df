#!/bin/bash
# read_only.sh BRICKMOOR-DRIVE-TEST: a data folder that cannot be written. The game starts on it, says that it will keep
# nothing, shows what was saved, and once the folder can be written again, everything that was saved before is there. Root may write
# anywhere, so root plays the middle part without the capabilities that let it pass over a file's modes. (Playing it
# as another user would fail wherever the checkout lies in a private home, as /root is.)
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
mkdir "$work/data"

cat >"$work/unwritable.play" <<'END'
launch
wait 5
expect running
expect log "Settings will not be kept"
expect balance gold 1234
END
cat >"$work/after.play" <<END
standin consent accept
include $here/saved_world.steps
expect balance gold 1234
END

"$program" --data "$work/data" --picture "$work/before.png" "$here/saved_life.play"
chmod -R a-w,a+rX "$work/data"
without_override=()
[ "$(id -u)" != 0 ] || without_override=(setpriv --bounding-set=-dac_override,-dac_read_search --)
"${without_override[@]}" "$program" --data "$work/data" --picture "$work/unwritable.png" "$work/unwritable.play"
chmod -R u+w "$work/data"
"$program" --data "$work/data" --picture "$work/after.png" "$work/after.play"
if find "$work/data" -name '*.damaged' | grep -q .; then
    echo "a file was set aside as damaged" && exit 1
fi
