# SPDX-License-Identifier: GPL-3.0-or-later
# The waiting game in the real window: untouched, its time field steps once a clock unit
# (1.01 s) and the game wakes about once a step, not on every 10-ms pass; then a quick tap
# still picks the tile under it. Every wait here waits for what it looks at, within a bound.
. "$(dirname "$0")/common.bash"

# Every thread's switches off its core, voluntary and not: each wake of the game is one.
switches() { cat /proc/"$GAME_PID"/task/*/status | awk '/ctxt_switches/ { s += $2 } END { print s }'; }

start_game
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
xdotool key ctrl+n
for _ in $(seq 50); do
    read_screen
    [ "${BOARD[0,9]}" -ge 1 ] 2>/dev/null && [ "${BOARD[0,9]}" -le 35 ] && break
done
[ "${BOARD[0,9]}" -ge 1 ] && [ "${BOARD[0,9]}" -le 35 ] || fail "Ctrl+N dealt no tile at the bottom left"

first=$(await_step "$(time_sum)")
[ "$first" != never ] || fail "the time field did not step within 5 s"
woken=$(switches)
steps=("$first")
for _ in 1 2; do
    at=$(await_step "$(time_sum)")
    [ "$at" != never ] || fail "the time field stopped stepping"
    steps+=("$at")
done
woken=$(($(switches) - woken))
check_step_intervals "${steps[@]}"
# Pass by pass the game would wake 202 times in two units.
[ "$woken" -le 40 ] || fail "the waiting game woke $woken times in two clock units"

# Press and release with nothing between them, quicker than a pass of the game.
xdotool mousemove $((OX + 10 + 18)) $((OY + 10 + 47 * 9 + 22)) click 1
for _ in $(seq 50); do
    read_screen
    [ "${BOARD[0,9]}" = 0 ] && break
done
[ "${BOARD[0,9]}" = 0 ] || fail "a quick tap did not pick the tile"

xdotool key ctrl+q
await_exit
[ "$status" = 0 ] || fail "quit ended with status $status"
echo "PASS"
