# SPDX-License-Identifier: GPL-3.0-or-later
# The moved installed tree started from / with a fresh HOME, as a launcher starts it: the
# game screen appears with its icon, the play folder gets the data files, a changed score
# file is kept, an empty one and a damaged bitmap are replaced, and the game's exit status
# is passed on.
# $1 is the build folder.
. "$(dirname "$0")/common.bash"
[ -n "${DISPLAY:-}" ] || { echo "no X display: skipped"; exit 77; }
. "$(dirname "$0")/../window/common.bash" "$ZELMORA" "$TREE/share/zelmora"
trap '[ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null; rm -rf "$PLAY" "$TMP"' EXIT
mkdir "$TMP/home"
FOLDER=$TMP/home/.local/share/zelmora

# Starts the command as a desktop launcher does; launch also waits for the main window.
run_command() {
    (cd / && exec env -u XDG_DATA_HOME HOME="$TMP/home" "$ZELMORA" >"$TMP/out.log" 2>&1) &
    GAME_PID=$!
}
launch() {
    run_command
    await_main_window
}
quit() {
    [ -n "$(find_window "^error$")" ] && fail "the game showed an error box"
    choose_game_item -1
    local status
    await_exit
    [ "$status" = 0 ] || fail "quit ended with status $status"
}

launch
for f in $DATA_FILES; do cmp -s "$TREE/share/zelmora/$f" "$FOLDER/$f" || fail "$f was not copied"; done
[ "$(stat -c %s "$FOLDER/qelvant_sc.dat")" = 120 ] || fail "the score file is not 120 bytes"
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
[ "$(screen_pixel $((X + 330)) $((Y + 250)))" = "0,130,0" ] || fail "no felt in the window"
# The icon is set once the first frame is on the screen.
has_icon() { xprop -id "$WINDOW" _NET_WM_ICON | grep -q "Icon ("; }
wait_until "the window has no icon" has_icon
quit

# The player's scores are kept from one start to the next.
printf '%-24s' " 5000" " 120" "" "" "" >"$FOLDER/qelvant_sc.dat"
cp "$FOLDER/qelvant_sc.dat" "$TMP/scores"
launch
quit
cmp -s "$TMP/scores" "$FOLDER/qelvant_sc.dat" || fail "the changed score file was not kept"

# An empty score file, as a start that failed half-way leaves, is replaced.
: >"$FOLDER/qelvant_sc.dat"
launch
cmp -s "$TREE/share/zelmora/qelvant_sc.dat" "$FOLDER/qelvant_sc.dat" || fail "the empty score file was not replaced"
quit

# A damaged bitmap in the play folder is replaced at start; a file of the player's that only
# looks like a bitmap is kept, and then the game shows its error box and the command ends
# with the game's status.
echo "not a bitmap" >"$FOLDER/Figure.BMP"
launch
cmp -s "$TREE/share/zelmora/Figure.BMP" "$FOLDER/Figure.BMP" || fail "the damaged Figure.BMP was not replaced"
quit
printf 'BM\0\0\0\0%060d' 0 >"$FOLDER/Figure.BMP"
run_command
box=$(await_window "^error$")
[ -n "$box" ] || fail "no error box"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
await_exit
[ "$status" = 1 ] || fail "the error ended with status $status"
echo "PASS"
