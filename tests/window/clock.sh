# SPDX-License-Identifier: GPL-3.0-or-later
# The waiting game in the real window: untouched, its time field steps once a clock unit
# (1.01 s) and the game wakes about once a step, not on every 10-ms pass; then a quick tap
# still picks the tile under it. Every wait here waits for what it looks at, within a bound.
. "$(dirname "$0")/common.bash"

time_sum() { import -window root -crop "56x19+$((OX + 370))+$((OY + 509))" -depth 8 rgb:- | md5sum; }
# Every thread's switches off its core, voluntary and not: each wake of the game is one.
switches() { cat /proc/"$GAME_PID"/task/*/status | awk '/ctxt_switches/ { s += $2 } END { print s }'; }
# Waits up to 5 s for the time field to differ from $1 and prints when it was seen to.
await_step() {
    local until=$((SECONDS + 5)) at
    while [ $SECONDS -lt $until ]; do
        at=$EPOCHREALTIME
        [ "$(time_sum)" != "$1" ] && { echo "$at"; return; }
    done
    echo "never"
}

start_game
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
xdotool key ctrl+n
for _ in $(seq 50); do
    read_screen
    [ "${BOARD[0,9]}" -ge 1 ] 2>/dev/null && [ "${BOARD[0,9]}" -le 35 ] && break
done
[ "${BOARD[0,9]}" -ge 1 ] && [ "${BOARD[0,9]}" -le 35 ] || fail "Ctrl+N dealt no tile at the bottom left"

# A step is seen at most one screenshot after it came; the bounds allow for that.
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
for i in 1 2; do
    awk -v a="${steps[i - 1]}" -v b="${steps[i]}" 'BEGIN { exit !(b - a > 0.8 && b - a < 1.25) }' ||
        fail "the time field stepped $(awk -v a="${steps[i - 1]}" -v b="${steps[i]}" 'BEGIN { print b - a }') s after the step before"
done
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
