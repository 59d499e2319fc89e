# SPDX-License-Identifier: GPL-3.0-or-later
# A running game pauses when another program's window takes the keyboard focus, exactly as
# P pauses: the board hidden; the focus back leaves it paused, and P resumes with the same
# board. That the clock stands still meanwhile is tested on the headless host.
. "$(dirname "$0")/common.bash"

felt_sum() { canvas_sum 9 9 655 487; }

start_window_manager
start_game
find_felt
xdotool windowactivate --sync "$WINDOW"
xdotool key ctrl+n
wait_until "Ctrl+N dealt no board" board_full
before=$(felt_sum)

xmessage -geometry +900+700 "elsewhere" >/dev/null 2>&1 &
OTHER_PID=$!
other_window=$(timeout "$WAIT_SECONDS" xdotool search --sync --pid "$OTHER_PID" --class xmessage 2>/dev/null | head -n 1)
[ -n "$other_window" ] || fail "the other window did not appear"
xdotool windowactivate --sync "$other_window"
wait_until "the board shows while the focus is away" board_empty

# The program has the focus change before the P that follows it: had the focus resumed
# the game, that P would pause it again.
xdotool windowactivate --sync "$WINDOW"
board_empty || fail "the focus coming back resumed the game"
xdotool key p
wait_until "P did not bring back the board there was" output_is "$before" felt_sum
xdotool key ctrl+q
await_exit
[ "$status" = 0 ] || fail "Ctrl+Q ended with status $status"
echo "PASS"
