#!/bin/bash
# full_disk.sh BRICKMOOR-DRIVE-TEST: a data folder on a disk that is full, with a little room left or none. The game
# starts on it, shows what was saved, plays on while it says what it could not write, and once there is room again,
# everything that was saved before is there and no file was set aside. The disk is a small memory one, mounted in a
# mount namespace of the test's own; where that may not be made, the test is skipped.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ "${FULL_DISK_INSIDE:-}" != 1 ]; then
    unshare --mount --propagation private true 2>/dev/null || {
        echo "no mount namespace can be made here"
        exit 77
    }
    exec env FULL_DISK_INSIDE=1 unshare --mount --propagation private "$here/full_disk.sh" "$program"
fi

work=$(mktemp -d)
trap 'umount "$work/disk" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/saved" "$work/disk"

cat >"$work/full.play" <<END
include $here/saved_world.steps
expect balance gold 1234
fill 501,61,500 508,61,507 6
own gold 99
stand 700,70,700
wait 3
expect running
expect log "No space left on device"
END
cat >"$work/after.play" <<END
standin consent accept
include $here/saved_world.steps
END

"$program" --data "$work/saved" --picture "$work/before.png" "$here/saved_life.play"
size=$(($(du -sk "$work/saved" | cut -f1) + 512))
# With no room at all, and with less than the settings' log needs for its index.
for room in 0 24; do
    mount -t tmpfs -o "size=${size}k" tmpfs "$work/disk"
    cp -a "$work/saved/." "$work/disk/"
    free=$(df -k --output=avail "$work/disk" | tail -1)
    dd if=/dev/zero of="$work/disk/filler" bs=1k count=$((free - room)) status=none 2>/dev/null || true
    "$program" --data "$work/disk" --picture "$work/full.png" "$work/full.play"
    rm "$work/disk/filler"
    rm -rf "$work/after"
    cp -a "$work/disk/." "$work/after/"
    umount "$work/disk"
    "$program" --data "$work/after" --picture "$work/after.png" "$work/after.play"
    if find "$work/after" -name '*.damaged*' | grep -q .; then
        echo "with $room KiB left, a file was set aside as damaged" && exit 1
    fi
done
