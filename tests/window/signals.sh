# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM, SIGINT and SIGHUP end the program within a second whatever it shows, as closing
# its window would then: with the start-up's error box open (status 1), with the About box
# open, in a held game and in a running one (status 0); the window's size is kept.
. "$(dirname "$0")/common.bash"

# Sends signal $1 and allows the program a second to end; leaves its status.
end_by() {
    kill -"$1" "$GAME_PID"
    within 1 process_gone || fail "SIG$1 $2: the program did not end within a second"
    status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=""
}
key() {
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    xdotool key "$1"
}

mv "$PLAY/MAJ8B.BMP" "$PLAY/tiles.keep"
(cd "$PLAY" && in_game_locale exec "$ZELMORA" >"$PLAY/stdout.log" 2>&1) &
GAME_PID=$!
[ -n "$(await_window "^error$")" ] || fail "no error box"
end_by TERM "with the error box"
[ "$status" = 1 ] || fail "SIGTERM with the error box ended with status $status, not 1 as its OK"
mv "$PLAY/tiles.keep" "$PLAY/MAJ8B.BMP"

start_game
xdotool windowsize --sync "$WINDOW" 900 760
choose_game_item 2  # ﾊﾞｰｼﾞｮﾝ情報
[ -n "$(await_window "^ﾊﾞｰｼﾞｮﾝ情報$")" ] || fail "no About box"
end_by TERM "with the About box"
[ "$status" = 0 ] || fail "SIGTERM with the About box ended with status $status"
grep -q "^place=@Rect([0-9]* [0-9]* 900 760)$" "$XDG_CONFIG_HOME/zelmora/window.conf" ||
    fail "the window's size was not kept: $(cat "$XDG_CONFIG_HOME/zelmora/window.conf")"

rm -r "$XDG_CONFIG_HOME"  # the board at its natural size, to be read off the screen
for case in "INT p held" "HUP - running"; do
    read -r signal hold name <<<"$case"
    start_game
    key ctrl+n
    read_screen
    [ "$hold" = - ] || key "$hold"
    end_by "$signal" "in a $name game"
    [ "$status" = 0 ] || fail "SIG$signal in a $name game ended with status $status"
done
echo "PASS"
