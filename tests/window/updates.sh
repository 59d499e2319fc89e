# SPDX-License-Identifier: GPL-3.0-or-later
# What changes on the canvas reaches the screen at once and whole, at 1× and at 1.5×: after a
# pick and a change of the time, the pick's mark and the new time are both on the screen,
# pixel for pixel as a full repaint of the window then shows them.
. "$(dirname "$0")/common.bash"

for scale in 1 1.5; do
    export QT_SCALE_FACTOR=$scale
    start_game
    find_felt
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    xdotool key ctrl+n
    sleep 0.5
    time=$(canvas_sum 370 509 425 527)
    check_pick_lands
    sleep 1.3
    [ "$(canvas_sum 370 509 425 527)" != "$time" ] || fail "the time on the screen did not change at $scale"
    # Held down on the frame, the button stops the clock; the window is then made larger and
    # back, which repaints all of it from the canvas.
    read -r x y <<<"$(canvas_point 3 300)"
    xdotool mousemove "$x" "$y" mousedown 1
    sleep 0.3
    shown=$(canvas_sum 0 0 666 543)
    read -r w h <<<"$(xwininfo -id "$WINDOW" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }')"
    xdotool windowsize --sync "$WINDOW" $((w + 60)) $((h + 40))
    sleep 0.5
    xdotool windowsize --sync "$WINDOW" "$w" "$h"
    sleep 0.5
    [ "$(canvas_sum 0 0 666 543)" = "$shown" ] || fail "the screen before a full repaint differs from the canvas at $scale"
    xdotool mouseup 1
    xdotool key ctrl+q
    await_exit
    [ "$status" = 0 ] || fail "Ctrl+Q ended with status $status"
done
echo "PASS"
