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
    seen=$(await_title "$about") || fail "$ZELMORA under $GAME_LOCALE: no About box titled \"$about\", only: $seen"
    xdotool key Return
    sleep 0.3
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    xdotool key F1
    seen=$(await_title "$howto") || fail "$ZELMORA under $GAME_LOCALE: no box titled \"$howto\", only: $seen"
    xdotool key Return
    sleep 0.3
    if [ "$about" = "About Zelmora" ]; then
        # Alt+H opens the English Hi-Scores popup; its first item shows the table's grey panel.
        xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
        xdotool key alt+h
        sleep 0.3
        xdotool key Return
        sleep 0.5
        eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
        panel=$(screen_pixel $((X + 100)) $((Y + HEIGHT - 544 + 300)))
        [ "$panel" = "192,192,192" ] || fail "$ZELMORA under $GAME_LOCALE: Alt+H did not show the hi-scores: $panel"
    fi
    choose_game_item -1  # the quit item
    await_exit
    [ "$status" = 0 ] || fail "$ZELMORA under $GAME_LOCALE: quit ended with status $status"
done

rm "$PLAY/MAJ8B.BMP"
GAME_LOCALE=en_US.UTF-8
(cd "$PLAY" && in_game_locale exec "$BUILT" >"$PLAY/stdout.log" 2>&1) &
GAME_PID=$!
seen=$(await_title "error") || fail "no error box under $GAME_LOCALE, only: $seen"
xdotool key Return
await_exit
[ "$status" != 0 ] || fail "the error ended with status 0"
echo "PASS"
