# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game from the keyboard in the real window, without a click: Ctrl+N starts it, the
# arrows with Space, Return and the keypad's Enter remove three pairs, Ctrl+G gives up and
# the menus come back. Then F1, after a menu opened with the mouse and closed with one
# Escape, still reaches the game.
. "$(dirname "$0")/common.bash"

key() {
    xdotool key --delay 60 "$@"
    sleep 0.1
}
# The cursor on the screen: the pixel of its outline at the left side of cell ($1, $2).
cursor_pixel() { screen_pixel $((OX + 10 + 38 * $1 + 2)) $((OY + 10 + 47 * $2 + 20)); }
CURSOR="255,214,0"

# Closes the box titled $1 with Return once it is shown, again until it is gone (10 s each).
close_box() {
    shown() { [ -n "$(xdotool search --onlyvisible --all --pid "$GAME_PID" --name "$1" 2>/dev/null)" ]; }
    for _ in $(seq 50); do shown "$1" && break; sleep 0.2; done
    for _ in $(seq 50); do
        shown "$1" || return 0
        xdotool key Return
        sleep 0.2
    done
    fail "the box $1 did not close"
}

# Moves the cursor from (COL, ROW) to ($1, $2).
cursor_to() {
    local keys=()
    while [ "$COL" -lt "$1" ]; do keys+=(Right); COL=$((COL + 1)); done
    while [ "$COL" -gt "$1" ]; do keys+=(Left); COL=$((COL - 1)); done
    while [ "$ROW" -lt "$2" ]; do keys+=(Down); ROW=$((ROW + 1)); done
    while [ "$ROW" -gt "$2" ]; do keys+=(Up); ROW=$((ROW - 1)); done
    [ ${#keys[@]} -gt 0 ] && key "${keys[@]}"
}

start_game
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
key ctrl+n
sleep 0.5
read_screen
[ "${BOARD[0,9]}" -ge 1 ] && [ "${BOARD[0,9]}" -le 35 ] || fail "Ctrl+N dealt no tile at the bottom left"

# The first arrow shows the cursor on the top-left cell.
COL=0 ROW=0
key Right
sleep 0.2
import -window root "$PLAY/screen.png"
[ "$(cursor_pixel 0 0)" = "$CURSOR" ] || fail "the first arrow did not show the cursor on the top-left cell"

used=" "
# The key that picks both tiles of each pair.
pick_keys=(space Return KP_Enter)
for pair in 1 2 3; do
    pick=${pick_keys[pair - 1]}
    read_screen
    # Two open tiles of one kind in columns not used yet, neither in the top row.
    first="" second=""
    for r1 in $(seq 1 9); do
        for c1 in $(seq 0 16); do
            [[ "$used" == *" $c1 "* ]] && continue
            k=${BOARD[$c1,$r1]}
            [ "$k" -ge 1 ] && [ "$k" -le 34 ] || continue
            for r2 in $(seq 1 9); do
                for c2 in $(seq 0 16); do
                    [ "$c2" != "$c1" ] || continue
                    [[ "$used" == *" $c2 "* ]] && continue
                    [ "${BOARD[$c2,$r2]}" = "$k" ] && { first="$c1 $r1"; second="$c2 $r2"; break 4; }
                done
            done
        done
    done
    [ -n "$first" ] || fail "pair $pair: no open pair on the board"
    read -r c1 r1 <<<"$first"
    read -r c2 r2 <<<"$second"
    used+="$c1 $c2 "
    cursor_to "$c1" "$r1"
    key "$pick"
    sleep 0.5
    cursor_to "$c2" "$r2"
    key "$pick"
    sleep 1
    for c in "$c1" "$c2"; do
        [ "$(screen_pixel $((OX + 10 + 38 * c + 18)) $((OY + 30)))" = "0,130,0" ] ||
            fail "pair $pair: the top of column $c is not felt: $pick did not remove the pair"
    done
done

key ctrl+g
sleep 0.5
import -window root "$PLAY/screen.png"
[ "$(cursor_pixel "$COL" "$ROW")" = "$CURSOR" ] && fail "the cursor is still drawn after Ctrl+G"
choose_game_item 2
about=$(await_window "^ﾊﾞｰｼﾞｮﾝ情報$")
[ -n "$about" ] || fail "the menus did not come back after Ctrl+G"
close_box "^ﾊﾞｰｼﾞｮﾝ情報$"

# The game popup opened with the mouse on its title and closed with one Escape: the menu bar
# keeps the keyboard, and F1 still shows how to play.
xdotool mousemove $((OX + 20)) $((OY - 10)) click 1
sleep 0.5
xdotool key Escape
sleep 0.3
xdotool key F1
box=$(await_window "^遊び方$")
[ -n "$box" ] || fail "F1 after a menu closed with Escape showed no box"
close_box "^遊び方$"

xdotool mousemove 0 0
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
xdotool key ctrl+q
await_exit
[ "$status" = 0 ] || fail "quit ended with status $status"
echo "PASS"
