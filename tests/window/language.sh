# SPDX-License-Identifier: GPL-3.0-or-later
# The real window under a Japanese, an English and the plain C locale: the About box and the
# how-to-play box on F1 with their titles as X reports them, and in English the Hi-Scores
# popup on its access key Alt+H; the English catalogue found
# beside an installed program; and the error box, whose title stays "error" in English too.
. "$(dirname "$0")/common.bash"

# Installed, the program lies in libexec/zelmora and its catalogue in share/zelmora.
INSTALLED="$PLAY/prefix/libexec/zelmora/zelmora"
mkdir -p "$(dirname "$INSTALLED")" "$PLAY/prefix/share/zelmora/translations"
cp "$ZELMORA" "$INSTALLED"
cp "$(dirname "$ZELMORA")/translations/zelmora_en.qm" "$PLAY/prefix/share/zelmora/translations/"

BUILT=$ZELMORA
for case in "ja_JP.UTF-8|ﾊﾞｰｼﾞｮﾝ情報|遊び方|$BUILT" "en_US.UTF-8|About Zelmora|How to Play|$BUILT" \
            "C|ﾊﾞｰｼﾞｮﾝ情報|遊び方|$BUILT" "en_US.UTF-8|About Zelmora|How to Play|$INSTALLED"; do
    IFS='|' read -r GAME_LOCALE about howto ZELMORA <<<"$case"
    start_game
    choose_game_item 2   # the About item
    wait_until "$ZELMORA under $GAME_LOCALE: no About box titled \"$about\", only" title_shown "$about"
    xdotool key Return
    wait_until "$ZELMORA under $GAME_LOCALE: the About box stayed open" no_title_shown "$about"
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    xdotool key F1
    wait_until "$ZELMORA under $GAME_LOCALE: no box titled \"$howto\", only" title_shown "$howto"
    xdotool key Return
    wait_until "$ZELMORA under $GAME_LOCALE: the box \"$howto\" stayed open" no_title_shown "$howto"
    if [ "$about" = "About Zelmora" ]; then
        # Alt+H opens the English Hi-Scores popup; its first item shows the table's grey panel.
        open_popup_on alt+h
        choose_item 0
        eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
        wait_until "$ZELMORA under $GAME_LOCALE: Alt+H did not show the hi-scores" \
            output_is "192,192,192" screen_pixel $((X + 100)) $((Y + HEIGHT - 544 + 300))
    fi
    choose_game_item -1  # the quit item
    await_exit
    [ "$status" = 0 ] || fail "$ZELMORA under $GAME_LOCALE: quit ended with status $status"
done

rm "$PLAY/MAJ8B.BMP"
GAME_LOCALE=en_US.UTF-8
(cd "$PLAY" && in_game_locale exec "$BUILT" >"$PLAY/stdout.log" 2>&1) &
GAME_PID=$!
wait_until "no error box under $GAME_LOCALE, only" title_shown "error"
xdotool key Return
await_exit
[ "$status" != 0 ] || fail "the error ended with status 0"
echo "PASS"
