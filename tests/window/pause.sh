# SPDX-License-Identifier: GPL-3.0-or-later
# Input in the real window: Ctrl+N starts a game, a quick `xdotool click` picks a tile, P
# hides the board under a line that says how to go on, the Pause key brings back exactly the
# screen there was, the line gone, and Ctrl+Q during a game ends the program like closing
# the window.
. "$(dirname "$0")/common.bash"

felt_sum() { canvas_sum 9 9 655 487; }
press() {
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    xdotool key "$1"
}

start_game
find_felt
press ctrl+n
wait_until "Ctrl+N dealt no board" board_full

# Press and release with nothing between them, quicker than a pass of the game.
xdotool mousemove $((OX + 10 + 18)) $((OY + 10 + 47 * 9 + 22)) click 1
wait_until "a quick click did not pick the tile" taken 0 9
before=$(felt_sum)

press p
wait_until "the board shows while paused" board_empty
[ "$(screen_pixel $((OX + 28)) $((OY + 450)))" = "0,130,0" ] || fail "the paused screen is not the felt"
# Under "PAUSE" the window writes how to go on, in white over the felt.
line=$(count_colour "645x20+$((OX + 10))+$((OY + 282))" "#FFFFFF")
[ "$line" -gt 20 ] || fail "no line under PAUSE ($line white pixels)"
# That the clock stands still however long the pause lasts is tested on the headless host.
press Pause
wait_until "the board after the pause differs from the board before it" output_is "$before" felt_sum

press ctrl+q
await_exit
[ "$status" = 0 ] || fail "Ctrl+Q during a game ended with status $status"
echo "PASS"
