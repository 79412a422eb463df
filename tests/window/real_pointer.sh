#!/bin/bash
# real_pointer.sh BRICKMOOR-SCENE: opens the real window on a virtual X display, and works it with the X pointer and keys.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

# await FILE TEXT
await() {
    for _ in $(seq 600); do
        grep -qF -- "$2" "$work/$1" 2>/dev/null && return
        sleep 0.1
    done
    echo "\"$2\" never appeared in:" && cat "$work/$1" && exit 1
}

Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb" &
await display ""
export DISPLAY=:$(cat "$work/display") SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null XDG_DATA_HOME=$work XDG_CONFIG_HOME=$work

"$program" Workbench 2>"$work/log" &
game=$!
await log "started, life 1"
window=$(xdotool search --sync --onlyvisible --name '^Brickmoor$')
xdotool windowfocus --sync "$window"

# The button lies above and to the right of the middle, so a flipped axis would miss it.
xdotool mousemove --window "$window" 940 160 click 1
await log "clicks: 1"
xdotool key w
await log "steering 0,1"

# A second copy says why it leaves. It has no display, where a message box would wait for a click.
if SDL_VIDEODRIVER=offscreen DISPLAY= "$program" Workbench 2>"$work/second"; then
    echo "a second copy ran" && exit 1
fi
await second "already running"

# On the display it says so in a box, shown by a child process and deaf to the game's quit. A signal to the second
# copy, or closing the box, still ends both, and leaves the first copy playing.
box_shown() {
    xwininfo -root -tree | awk '/"Brickmoor": \(\)/ {print $1}' | while read -r id; do
        xwininfo -id "$id" | grep -q IsViewable && echo "$id"
    done
}
show_second_box() {
    "$program" Workbench 2>"$work/second" &
    second=$!
    for _ in $(seq 100); do
        box=$(box_shown)
        [[ -n $box ]] && return
        sleep 0.1
    done
    echo "the second copy showed no box:" && cat "$work/second" && exit 1
}
# await_second_end WHAT-ENDED-IT
await_second_end() {
    for _ in $(seq 50); do
        kill -0 $second 2>/dev/null || [[ -n $(box_shown) ]] || break
        sleep 0.1
    done
    kill -0 $second 2>/dev/null && echo "the second copy stayed after $1" && exit 1
    [[ -n $(box_shown) ]] && echo "its box stayed after $1" && exit 1
    status=0
    wait $second || status=$?
    [[ $status == 1 ]] || { echo "the second copy ended with $status after $1" && exit 1; }
}
show_second_box
kill -TERM $second
await_second_end SIGTERM
show_second_box
xdotool windowfocus --sync "$box" key Escape
await_second_end "closing its box"

kill -TERM $game
wait $game
await log "quit hook"

"$program" Workbench 2>"$work/log" &
game=$!
await log "started, life 2 after 1 proper quits"
kill -INT $game
wait $game
