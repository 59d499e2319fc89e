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
    start_round
    check_pick_lands
    time=$(time_field)
    wait_until "the time on the screen did not change at $scale" output_differs "$time" time_field
    # Held down on the frame at once after the change of the time, the button stops the
    # clock well before its next unit; the window is then made larger and back, which
    # repaints all of it from the canvas.
    read -r x y <<<"$(canvas_point 3 300)"
    xdotool mousemove "$x" "$y" mousedown 1
    shown=$(canvas_sum 0 0 666 543)
    read -r w h <<<"$(window_size)"
    xdotool windowsize --sync "$WINDOW" $((w + 60)) $((h + 40))
    wait_until "the larger window was not drawn at $scale" output_differs "$shown" canvas_sum 0 0 666 543
    xdotool windowsize --sync "$WINDOW" "$w" "$h"
    wait_until "the screen before a full repaint differs from the canvas at $scale" output_is "$shown" canvas_sum 0 0 666 543
    xdotool mouseup 1
    xdotool key ctrl+q
    await_exit
    [ "$status" = 0 ] || fail "Ctrl+Q ended with status $status"
done
echo "PASS"
