# SPDX-License-Identifier: GPL-3.0-or-later
# A normal and an easy game in the real window: the menus grey while each runs, two open
# tiles of one kind clicked as a person clicks are removed and their columns drop, Give Up
# ends the game and the menus work again. The easy game has no clock, so nothing but the
# clicks themselves gives its waits a reason to look at the window.
. "$(dirname "$0")/common.bash"

# A press held for 60 ms at canvas point ($1, $2), as a person clicks.
click_canvas() {
    xdotool mousemove $((OX + $1)) $((OY + $2)) mousedown 1
    sleep 0.06
    xdotool mouseup 1
}

# A checksum of the menu bar on the screen: the window's top above the canvas.
menu_bar_sum() {
    local X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    import -window root -crop "${WIDTH}x$((HEIGHT - 544))+$X+$Y" -depth 8 rgb:- | md5sum
}

# In each column of a removed pick every open tile above it lies one row lower than on the
# board BEFORE, and the top cell is bare felt.
dropped() {
    read_screen || return 1
    local pick c r row above
    for pick in "$@"; do
        read -r c r <<<"$pick"
        for ((row = 1; row <= r; row++)); do
            above=${BEFORE[$c,$((row - 1))]}
            if [ "$above" -ge 1 ] && [ "$above" -le 34 ] && [ "${BOARD[$c,$row]}" != "$above" ]; then
                SAW="column $c row $row shows ${BOARD[$c,$row]}, not $above"
                return 1
            fi
        done
        column_top_bare "$c" || { SAW="the top of column $c is not felt"; return 1; }
    done
}

# $1: the game popup's item that starts the game; $2: its name in messages.
play_game() {
    choose_game_item "$1"
    wait_until "$2: no tiles dealt" board_full

    # During the game the game popup is grey: its access key only marks its title in the
    # menu bar, which Qt draws after it would have opened the popup; and the keys that would
    # choose the About box choose nothing, which is looked at once the picks below have
    # shown, since the program handles them after these keys.
    bar=$(menu_bar_sum)
    xdotool key alt+g
    wait_until "$2: Alt+G did not reach the menu bar" output_differs "$bar" menu_bar_sum
    popup_open && fail "$2: the game popup opened during the game"
    xdotool key Down Down Return Escape
    wait_until "$2: Escape did not leave the menu bar" output_is "$bar" menu_bar_sum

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
    declare -gA BEFORE=()
    for key in "${!BOARD[@]}"; do BEFORE[$key]=${BOARD[$key]}; done

    read -r c1 r1 <<<"$first"
    read -r c2 r2 <<<"$second"
    # A click while the pick sound plays is not seen: each click is made again until it
    # shows. Again on the first pick it only beeps; the second, once taken, holds the
    # program in its pauses until its column has dropped.
    repeat_until "$2: the first pick at $c1 $r1 is not marked" \
        "click_canvas $((10 + 38 * c1 + 18)) $((10 + 47 * r1 + 22))" taken "$c1" "$r1"
    repeat_until "$2: the second pick at $c2 $r2 is not taken" \
        "click_canvas $((10 + 38 * c2 + 18)) $((10 + 47 * r2 + 22))" taken "$c2" "$r2"
    wait_until "$2: the pair did not drop" dropped "$first" "$second"
    window_shown "^ﾊﾞｰｼﾞｮﾝ情報$" && fail "$2: a menu item was chosen during the game"

    click_canvas 50 518  # Give Up
    choose_game_item 2
    about=$(await_window "^ﾊﾞｰｼﾞｮﾝ情報$")
    [ -n "$about" ] || fail "$2: the menus did not come back after Give Up"
    xdotool key Return
    wait_until "$2: the About box stayed open" no_window_shown "^ﾊﾞｰｼﾞｮﾝ情報$"
}

start_game
play_game 0 "normal game"   # ﾌﾟﾚｲ
play_game 1 "easy game"     # ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ
choose_game_item -1
await_exit
[ "$status" = 0 ] || fail "quit ended with status $status"
echo "PASS"
