# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game from the keyboard in the real window, without a click: Ctrl+N starts it, the
# arrows with Space, Return and the keypad's Enter remove three pairs, Ctrl+G gives up and
# the menus come back. Then F1, after a menu opened with the mouse and closed with one
# Escape, still reaches the game.
. "$(dirname "$0")/common.bash"

key() { xdotool key --delay 60 "$@"; }
CURSOR="255,214,0"

# The cell the board cursor is drawn on, as "column row", from its outline 2 pixels inside
# the cell; nothing when no cursor is drawn.
cursor_cell() {
    import -window root "$PLAY/cursor.png"
    local box
    box=$(convert "$PLAY/cursor.png" -fill black +opaque "rgb($CURSOR)" -format "%@" info: 2>/dev/null)
    [[ $box =~ ^[1-9][0-9]*x[0-9]+\+([0-9]+)\+([0-9]+)$ ]] || return 0
    echo "$(((BASH_REMATCH[1] - OX - 12) / 38)) $(((BASH_REMATCH[2] - OY - 12) / 47))"
}
no_cursor() { SAW=$(cursor_cell); [ -z "$SAW" ]; }

# The arrows from the cursor to cell ($1, $2), unless it is there. The cursor is read off the
# screen each time, so arrows the program dropped while the pick sound played are made again.
cursor_moved_to() {
    local at c r keys=()
    at=$(cursor_cell)
    SAW="the cursor is at ${at:-no cell}"
    [ "$at" = "$1 $2" ] && return 0
    [ -n "$at" ] || return 1
    read -r c r <<<"$at"
    for ((; c < $1; c++)); do keys+=(Right); done
    for ((; c > $1; c--)); do keys+=(Left); done
    for ((; r < $2; r++)); do keys+=(Down); done
    for ((; r > $2; r--)); do keys+=(Up); done
    key "${keys[@]}"
    return 1
}

# A checksum of the pixels of cell ($1, $2) on the screen.
cell_sum() { import -window root -crop "37x47+$((OX + 10 + 38 * $1))+$((OY + 10 + 47 * $2))" -depth 8 rgb:- | md5sum; }
# A pick key picked the tile under the cursor at ($2, $3), whose cell showed $1: the cell
# changes with the cursor still on it, or its column drops.
pick_taken() {
    column_top_bare "$2" || { output_is "$2 $3" cursor_cell && output_differs "$1" cell_sum "$2" "$3"; }
}
# The key $1 is pressed until the tile at ($2, $3) is taken. Pressed again on a first pick it
# only beeps; a second pick, once taken, holds the program in its pauses until its column
# dropped.
pick_with() {
    local shown
    shown=$(cell_sum "$2" "$3")
    repeat_until "pair $pair: $1 did not pick $2 $3" "key $1" pick_taken "$shown" "$2" "$3"
}

# Closes the box titled $1 with Return once it is shown, again until it is gone.
close_box() {
    wait_until "no box $1" window_shown "$1"
    repeat_until "the box $1 did not close" "xdotool key Return" no_window_shown "$1"
}

start_game
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
key ctrl+n
wait_until "Ctrl+N dealt no board" board_full

# The first arrow shows the cursor on the top-left cell.
key Right
wait_until "the first arrow did not show the cursor on the top-left cell" output_is "0 0" cursor_cell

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
    wait_until "pair $pair: the cursor did not reach $c1 $r1" cursor_moved_to "$c1" "$r1"
    pick_with "$pick" "$c1" "$r1"
    wait_until "pair $pair: the cursor did not reach $c2 $r2" cursor_moved_to "$c2" "$r2"
    pick_with "$pick" "$c2" "$r2"
    for c in "$c1" "$c2"; do
        wait_until "pair $pair: the top of column $c is not felt: the pair was not removed" column_top_bare "$c"
    done
done

key ctrl+g
wait_until "the cursor is still drawn after Ctrl+G" no_cursor
choose_game_item 2
about=$(await_window "^ﾊﾞｰｼﾞｮﾝ情報$")
[ -n "$about" ] || fail "the menus did not come back after Ctrl+G"
close_box "^ﾊﾞｰｼﾞｮﾝ情報$"

# The game popup opened with the mouse on its title and closed with one Escape: the menu bar
# keeps the keyboard, and F1 still shows how to play.
xdotool mousemove $((OX + 20)) $((OY - 10)) click 1
wait_until "a click on the game menu opened no popup" popup_open
xdotool key Escape
wait_until "Escape did not close the popup" no_popup_open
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
