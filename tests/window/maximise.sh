# SPDX-License-Identifier: GPL-3.0-or-later
# Maximised at a device scale of 1.8 on a 1280 × 1024 screen, the canvas is shown above
# 1.6 times its size, centred, and a pick and a Give Up click land at the mapped places.
. "$(dirname "$0")/common.bash"

felt_sum() { canvas_sum 10 10 654 486; }

start_window_manager
export QT_SCALE_FACTOR=1.8
start_game
xdotool windowactivate --sync "$WINDOW"
xdotool key super+m
maximised() {
    local x y w h
    read -r x y w h <<<"$(frame_geometry)"
    SAW="$w x $h"
    [ "$w" -ge 1270 ] && [ "$h" -ge 1000 ]
}
wait_until "the window was not maximised" maximised
wait_until "the canvas is not shown above 1.6 times its size" shown_above 1.6
# The canvas's middle (333.5, 272) lies in the middle of the window's width.
read -r cx cy <<<"$(canvas_point 333 272)"
read -r wx ww <<<"$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ { x = $NF } /Width:/ { w = $NF } END { print x, w }')"
middle=$((wx + ww / 2))
[ $((cx - middle)) -le 2 ] && [ $((middle - cx)) -le 2 ] || fail "the canvas's middle is at x $cx, the window's at $middle"

start_round
check_pick_lands
before=$(felt_sum)
read -r gx gy <<<"$(canvas_point 57 518)"
xdotool mousemove "$gx" "$gy" click 1
wait_until "the click on Give Up wrote nothing" output_differs "$before" felt_sum
# The game is over: the menus take Ctrl+N again, and a new board is dealt.
start_round
xdotool key ctrl+q
await_exit
[ "$status" = 0 ] || fail "Ctrl+Q ended with status $status"
echo "PASS"
