# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts in a real window, shows its About box, quits with status 0, and with
# a bitmap file missing shows the error box and ends after OK.
. "$(dirname "$0")/common.bash"

start_game
choose_game_item 2   # ﾊﾞｰｼﾞｮﾝ情報
about=$(await_window "^ﾊﾞｰｼﾞｮﾝ情報$")
[ -n "$about" ] || fail "no About box"
xdotool key Return
wait_until "the About box stayed open" no_window_shown "^ﾊﾞｰｼﾞｮﾝ情報$"
kill -0 "$GAME_PID" || fail "the program ended after the About box"

choose_game_item -1  # Zelmoraの終了
await_exit
[ "$status" = 0 ] || fail "quit ended with status $status"

rm "$PLAY/Figure.BMP"
(cd "$PLAY" && exec "$ZELMORA" >"$PLAY/stdout.log" 2>&1) &
GAME_PID=$!
box=$(await_window "^error$")
[ -n "$box" ] || fail "no error box"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
await_exit
[ "$status" != 0 ] || fail "the error ended with status 0"
echo "PASS"
