# SPDX-License-Identifier: GPL-3.0-or-later
# Input in the real window: Ctrl+N starts a game, a quick `xdotool click` picks a tile, P
# hides the board under a line that says how to go on, the Pause key brings back exactly the
# screen there was, the line gone, and Ctrl+Q during a game ends the program like closing
# the window.
. "$(dirname "$0")/common.bash"

# A checksum of the pixels of the felt, or of the time field.
felt_sum() { import -window root -crop "647x479+$((OX + 9))+$((OY + 9))" -depth 8 rgb:- | md5sum; }
time_sum() { import -window root -crop "56x19+$((OX + 370))+$((OY + 509))" -depth 8 rgb:- | md5sum; }
press() {
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    xdotool key "$1"
    sleep 0.5
}

start_game
press ctrl+n
read_screen
# The bottom left cell always holds a tile, open or face down (35).
[ "${BOARD[0,9]}" -ge 1 ] && [ "${BOARD[0,9]}" -le 35 ] || fail "Ctrl+N dealt no tile at the bottom left"

# Press and release with nothing between them, quicker than a pass of the game.
xdotool mousemove $((OX + 10 + 18)) $((OY + 10 + 47 * 9 + 22)) click 1
sleep 0.5
read_screen
[ "${BOARD[0,9]}" = 0 ] || fail "a quick click did not pick the tile"
before=$(felt_sum)

press p
read_screen
for key in "${!BOARD[@]}"; do [ "${BOARD[$key]}" = 0 ] || fail "cell $key shows a tile while paused"; done
[ "$(screen_pixel $((OX + 28)) $((OY + 450)))" = "0,130,0" ] || fail "the paused screen is not the felt"
# Under "PAUSE" the window writes how to go on, in white over the felt.
line=$(count_colour "645x20+$((OX + 10))+$((OY + 282))" "#FFFFFF")
[ "$line" -gt 20 ] || fail "no line under PAUSE ($line white pixels)"
# Longer than a clock unit, and the time shown stands still.
time=$(time_sum)
sleep 2
[ "$(time_sum)" = "$time" ] || fail "the clock ran while paused"
press Pause
[ "$(felt_sum)" = "$before" ] || fail "the board after the pause differs from the board before it"

press ctrl+q
await_exit
[ "$status" = 0 ] || fail "Ctrl+Q during a game ended with status $status"
echo "PASS"
