# SPDX-License-Identifier: GPL-3.0-or-later
# Another program holds the score file's lock when a game is given up: the real window
# stays alive while the game waits for it, Ctrl+Q ends the program at once, and the score
# file is left as it was.
. "$(dirname "$0")/common.bash"

press() {
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    xdotool key "$1"
}

cp "$PLAY/qelvant_sc.dat" "$PLAY/expected.dat"
start_game
find_felt
press ctrl+n
wait_until "Ctrl+N dealt no board" board_full
playing=$(canvas_sum 10 10 654 486)
# This shell is the other program: it holds the lock until it ends.
exec 9<>"$PLAY/qelvant_sc.dat"
flock 9 || fail "cannot lock the score file"
xdotool mousemove $((OX + 50)) $((OY + 518)) click 1  # the Give Up button
wait_until "the Give Up button did not end the game" output_differs "$playing" canvas_sum 10 10 654 486
import -window root "$PLAY/waiting.png"
[ -n "${SCREENSHOTS:-}" ] && cp "$PLAY/waiting.png" "$SCREENSHOTS/lock-wait.png"
kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended on its own while the lock was held"
started=$(date +%s%N)
press ctrl+q
await_exit
took=$(( ($(date +%s%N) - started) / 1000000 ))
[ "$status" = 0 ] || fail "Ctrl+Q during the wait ended with status $status"
[ "$took" -lt 3000 ] || fail "Ctrl+Q took $took ms to end the program"
cmp "$PLAY/qelvant_sc.dat" "$PLAY/expected.dat" || fail "the score file changed"
echo "PASS"
