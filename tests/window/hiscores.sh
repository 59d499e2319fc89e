# SPDX-License-Identifier: GPL-3.0-or-later
# The hi-score menu in a real window: "ﾊｲ ｽｺｱｰの消去" blanks every score in the file,
# keeps the reserved bytes of every record and the bytes after them, and shows the panel.
. "$(dirname "$0")/common.bash"

# Five records of a score padded to 8 bytes and 16 reserved bytes (zero bytes and bytes
# that are not text among them), then a tail.
reserved() { printf 'rsv%d\000\377\001\177\n\t\000\376ABCD' "$1"; }
{
    for k in 1 2 3 4 5; do
        printf '%-8s' " $((600 - 100 * k))"
        reserved "$k"
    done
    printf 'tail kept\n'
} >"$PLAY/qelvant_sc.dat"
{
    for k in 1 2 3 4 5; do
        printf '        '
        reserved "$k"
    done
    printf 'tail kept\n'
} >"$PLAY/expected.dat"
[ "$(stat -c %s "$PLAY/qelvant_sc.dat")" = 130 ] || fail "the prepared score file is not 130 bytes"

start_game
choose_hiscore_item 1   # ﾊｲ ｽｺｱｰの消去, one below ﾊｲ ｽｺｱｰの表示
within "$WAIT_SECONDS" cmp -s "$PLAY/qelvant_sc.dat" "$PLAY/expected.dat" || {
    od -c "$PLAY/qelvant_sc.dat"
    fail "the score file is not the erased table"
}

# The canvas fills the window below its menu bar.
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
originX=$X
originY=$((Y + HEIGHT - 544))
wait_until "no grey panel at canvas (100,300)" output_is "192,192,192" screen_pixel $((originX + 100)) $((originY + 300))
edge=$(screen_pixel $((originX + 300)) $((originY + 50)))
[ "$edge" = "255,255,255" ] || fail "no white top edge at canvas (300,50): $edge"

choose_game_item -1    # Zelmoraの終了
await_exit
[ "$status" = 0 ] || fail "quit ended with status $status"
echo "PASS"
