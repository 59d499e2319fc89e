# SPDX-License-Identifier: GPL-3.0-or-later
# Under a Wayland compositor of its own (a weston in a window of the X display, so that
# xdotool types into the game through it), the waiting game's time field reaches the screen
# at each step. Qt's check that a frame came back, which runs its loop 100 ms after each
# frame, is turned off: what the program shows must go out without it.
. "$(dirname "$0")/common.bash"
command -v weston >/dev/null || { echo "no weston: skipped"; exit 77; }

mkdir -m 700 "$PLAY/wayland"
XDG_RUNTIME_DIR="$PLAY/wayland" weston --backend=x11-backend.so --use-pixman --no-config --socket=zelmora-test \
    --width=800 --height=700 --idle-time=0 >"$PLAY/weston.log" 2>&1 &
OTHER_PID=$!
wait_until "weston did not start" test -S "$PLAY/wayland/zelmora-test"
OUTPUT=$(timeout "$WAIT_SECONDS" xdotool search --sync --class weston | head -n 1)
[ -n "$OUTPUT" ] || fail "weston shows no window"

(cd "$PLAY" && XDG_RUNTIME_DIR="$PLAY/wayland" WAYLAND_DISPLAY=zelmora-test QT_QPA_PLATFORM=wayland \
    QT_WAYLAND_FRAME_CALLBACK_TIMEOUT=0 in_game_locale exec "$ZELMORA" >"$PLAY/stdout.log" 2>&1) &
GAME_PID=$!
# The compositor hands the keys to the window under its pointer.
eval "$(xdotool getwindowgeometry --shell "$OUTPUT")"
xdotool mousemove $((X + 20)) $((Y + HEIGHT - 20))
dealt() { read_screen && [ "${BOARD[0,9]}" -ge 1 ] 2>/dev/null && [ "${BOARD[0,9]}" -le 35 ]; }
repeat_until "Ctrl+N dealt no tile at the bottom left" "xdotool key ctrl+n" dealt

steps=()
for _ in 1 2 3; do
    at=$(await_step "$(time_sum)")
    [ "$at" != never ] || fail "the time field did not step within 5 s"
    steps+=("$at")
done
check_step_intervals "${steps[@]}"
echo "PASS"
