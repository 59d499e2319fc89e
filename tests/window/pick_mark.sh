# SPDX-License-Identifier: GPL-3.0-or-later
# The clear pick mark, at device scales 1 and 1.5: off, a picked tile shows the dotted mark
# alone; on (options popup), the window rings it with two device pixels of magenta on each of
# its four sides, one outside the mark and one on it, while at scale 1 the rest of the
# design's mark and the face inside it show as they do without the ring.
. "$(dirname "$0")/common.bash"

RING="#FF00FF"
key() {
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    xdotool key "$1"
}
# The screen area of the canvas rectangle ($1, $2)-($3, $4), from find_felt, as an import
# geometry.
area() {
    local x1 y1 x2 y2
    read -r x1 y1 <<<"$(canvas_point "$1" "$2")"
    read -r x2 y2 <<<"$(canvas_point "$3" "$4")"
    echo "$((x2 - x1 + 1))x$((y2 - y1 + 1))+$x1+$y1"
}
# Ring pixels on lines across the four sides of the mark of the tile whose origin is ($1, $2):
# "left right top bottom".
ring_counts() {
    local x=$1 y=$2
    echo "$(count_colour "$(area $((x - 4)) $((y + 22)) $((x + 4)) $((y + 22)))" $RING)" \
         "$(count_colour "$(area $((x + 32)) $((y + 22)) $((x + 40)) $((y + 22)))" $RING)" \
         "$(count_colour "$(area $((x + 18)) $((y - 4)) $((x + 18)) $((y + 4)))" $RING)" \
         "$(count_colour "$(area $((x + 18)) $((y + 41)) $((x + 18)) $((y + 49)))" $RING)"
}
ring_shown() { [ "$(ring_counts "$X0" "$Y0")" != "0 0 0 0" ]; }
check_ring() {
    wait_until "no ring at scale $1" ring_shown
    local counts
    counts=$(ring_counts "$X0" "$Y0")
    [ "$counts" = "2 2 2 2" ] || fail "the ring at scale $1 is not two device pixels on each side: $counts"
}
pick() {
    local x y
    read -r x y <<<"$(canvas_point $((X0 + 18)) $((Y0 + 22)))"
    xdotool mousemove "$x" "$y" click 1
}

# The first open tile of the bottom row on the screen, whose origin goes to X0, Y0; false
# while the screen shows none, as before a deal is drawn.
open_tile_found() {
    read_screen || return 1
    local c k
    for c in $(seq 0 16); do
        k=${BOARD[$c,9]}
        [ "$k" -ge 1 ] && [ "$k" -le 34 ] && { X0=$((10 + 38 * c)) Y0=433; return 0; }
    done
    SAW="no open tile in the bottom row"
    return 1
}

# Scale 1: an open tile of the bottom row, picked without and then, in a new deal, with the
# ring.
start_game
find_felt
key ctrl+n
wait_until "the deal shows no open tile in the bottom row" open_tile_found
inside() { canvas_sum $((X0 + 2)) $((Y0 + 2)) $((X0 + 34)) $((Y0 + 43)); }
inner() { canvas_sum $((X0 + 1)) $((Y0 + 2)) $((X0 + 1)) $((Y0 + 43)); }
unmarked=$(inner)
marked() { [ "$(inner)" != "$unmarked" ]; }
pick
wait_until "the pick showed no mark" marked
[ "$(ring_counts "$X0" "$Y0")" = "0 0 0 0" ] || fail "a ring without the option: $(ring_counts "$X0" "$Y0")"
key ctrl+g
choose_option_item 1
start_round
wait_until "the new deal shows no open tile in the bottom row" open_tile_found
face=$(inside)
unmarked=$(inner)
pick
check_ring 1
[ "$(inside)" = "$face" ] || fail "the ring changed the inside of the tile"
marked || fail "the ring hides the inner outline of the dotted mark"
key ctrl+q
await_exit
[ "$status" = 0 ] || fail "Ctrl+Q ended with status $status"

# Scale 1.5, the option kept from the run before.
export QT_SCALE_FACTOR=1.5
start_game
find_felt
key ctrl+n
X0=10 Y0=433
pick
check_ring 1.5
key ctrl+q
await_exit
[ "$status" = 0 ] || fail "Ctrl+Q ended with status $status"
echo "PASS"
