# SPDX-License-Identifier: GPL-3.0-or-later
# At a device scale of 2 on a 1280 × 1024 screen, where twice the canvas does not fit, the
# window opens smaller, inside the screen, with the whole canvas inside it; a click at the
# mapped middle of a cell picks that cell.
. "$(dirname "$0")/common.bash"

start_window_manager
export QT_SCALE_FACTOR=2
start_game
# The window inside the screen, and the canvas's corners (0, 0) and (667, 544) inside the
# window, read at one moment: the window manager frames and places the window, and the
# program may then move it.
fits() {
    frame_inside_screen && felt_found || return 1
    local x y w h left top right bottom
    read -r x y w h <<<"$(frame_geometry)"
    read -r left top <<<"$(canvas_point -0.5 -0.5)"
    read -r right bottom <<<"$(canvas_point 666.5 543.5)"
    SAW="the canvas ($left, $top)-($right, $bottom), the window $w x $h at $x, $y"
    [ "$left" -ge "$x" ] && [ "$top" -ge "$y" ] && [ "$right" -le $((x + w)) ] && [ "$bottom" -le $((y + h)) ]
}
wait_until "the window is not inside the screen, or the canvas not inside the window" fits
awk -v s="$FS" 'BEGIN { exit !(s > 1.5 && s < 2) }' || fail "the canvas is shown at $FS, not as large as the screen allows"

xdotool windowactivate --sync "$WINDOW"
start_round
check_pick_lands
xdotool key ctrl+q
await_exit
[ "$status" = 0 ] || fail "Ctrl+Q ended with status $status"
echo "PASS"
