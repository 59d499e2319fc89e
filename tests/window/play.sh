# SPDX-License-Identifier: GPL-3.0-or-later
# A normal and an easy game in the real window: the menus grey while each runs, two open
# tiles of one kind clicked as a person clicks are removed and their columns drop, Give Up
# ends the game and the menus work again. The easy game has no clock, so nothing but the
# clicks themselves gives its waits a reason to look at the window.
. "$(dirname "$0")/common.bash"

# A press held for 60 ms at canvas point ($1, $2), then time for the pick sound.
click_canvas() {
    xdotool mousemove $((OX + $1)) $((OY + $2)) mousedown 1
    sleep 0.06
    xdotool mouseup 1
    sleep 0.4
}

# $1: the game popup's item that starts the game; $2: its name in messages.
play_game() {
    choose_game_item "$1"
    sleep 0.5
    read_screen
    [ "${BOARD[0,0]}" != 0 ] || fail "$2: no tiles dealt"

    # During the game the game popup is grey: the About box cannot be reached.
    choose_game_item 2
    sleep 0.5
    [ -n "$(find_window "^ﾊﾞｰｼﾞｮﾝ情報$")" ] && fail "$2: a menu item was chosen during the game"
    xdotool key Escape

    # Two open tiles of one kind in different columns, neither in the top row.
    first="" second=""
    for r1 in $(seq 1 9); do
        for c1 in $(seq 0 16); do
            k=${BOARD[$c1,$r1]}
            [ "$k" -ge 1 ] && [ "$k" -le 34 ] || continue
            for r2 in $(seq 1 9); do
                for c2 in $(seq 0 16); do
                    [ "$c2" != "$c1" ] && [ "${BOARD[$c2,$r2]}" = "$k" ] && { first="$c1 $r1"; second="$c2 $r2"; break 4; }
                done
            done
        done
    done
    [ -n "$first" ] || fail "$2: no open pair on the board"
    declare -A BEFORE
    for key in "${!BOARD[@]}"; do BEFORE[$key]=${BOARD[$key]}; done

    read -r c1 r1 <<<"$first"
    read -r c2 r2 <<<"$second"
    click_canvas $((10 + 38 * c1 + 18)) $((10 + 47 * r1 + 22))
    click_canvas $((10 + 38 * c2 + 18)) $((10 + 47 * r2 + 22))
    sleep 0.5
    read_screen

    # In each column every open tile above the removed one now lies one row lower, and the
    # top cell is bare felt.
    for pick in "$c1 $r1" "$c2 $r2"; do
        read -r c r <<<"$pick"
        for ((row = 1; row <= r; row++)); do
            above=${BEFORE[$c,$((row - 1))]}
            if [ "$above" -ge 1 ] && [ "$above" -le 34 ]; then
                [ "${BOARD[$c,$row]}" = "$above" ] || fail "$2: column $c row $row shows ${BOARD[$c,$row]}, not $above"
            fi
        done
        [ "$(screen_pixel $((OX + 10 + 38 * c + 18)) $((OY + 30)))" = "0,130,0" ] || fail "$2: the top of column $c is not felt"
    done

    click_canvas 50 518  # Give Up
    choose_game_item 2
    about=$(await_window "^ﾊﾞｰｼﾞｮﾝ情報$")
    [ -n "$about" ] || fail "$2: the menus did not come back after Give Up"
    xdotool key Return
    sleep 0.3
}

start_game
play_game 0 "normal game"   # ﾌﾟﾚｲ
play_game 1 "easy game"     # ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ
choose_game_item -1
await_exit
[ "$status" = 0 ] || fail "quit ended with status $status"
echo "PASS"
