# SPDX-License-Identifier: GPL-3.0-or-later
# A running game pauses when another program's window takes the keyboard focus, exactly as
# P pauses: the board hidden within a second and the clock still; the focus back leaves it
# paused, and P resumes with the same board.
. "$(dirname "$0")/common.bash"

felt_sum() { import -window root -crop "647x479+$((OX + 9))+$((OY + 9))" -depth 8 rgb:- | md5sum; }
time_sum() { import -window root -crop "56x19+$((OX + 370))+$((OY + 509))" -depth 8 rgb:- | md5sum; }

start_window_manager
start_game
xdotool windowactivate --sync "$WINDOW"
xdotool key ctrl+n
sleep 0.5
read_screen
before=$(felt_sum)

xmessage -geometry +900+700 "elsewhere" >/dev/null 2>&1 &
OTHER_PID=$!
other_window=$(timeout 10 xdotool search --sync --pid "$OTHER_PID" --class xmessage 2>/dev/null | head -n 1)
[ -n "$other_window" ] || fail "the other window did not appear"
xdotool windowactivate --sync "$other_window"
sleep 1
read_screen
for key in "${!BOARD[@]}"; do [ "${BOARD[$key]}" = 0 ] || fail "cell $key shows a tile a second after the focus went away"; done
time=$(time_sum)
sleep 1.5
[ "$(time_sum)" = "$time" ] || fail "the clock ran while the focus was away"

xdotool windowactivate --sync "$WINDOW"
sleep 1
read_screen
for key in "${!BOARD[@]}"; do [ "${BOARD[$key]}" = 0 ] || fail "the focus coming back resumed the game"; done
xdotool key p
sleep 0.5
[ "$(felt_sum)" = "$before" ] || fail "P did not bring back the board there was"
xdotool key ctrl+q
await_exit
[ "$status" = 0 ] || fail "Ctrl+Q ended with status $status"
echo "PASS"
