# SPDX-License-Identifier: GPL-3.0-or-later
# The real window under three of the translated interfaces: titled "Zelmora", its Game popup
# opened by that language's access key, and the About box chosen from it titled in that
# language, by the titles X reports.
. "$(dirname "$0")/common.bash"

for case in "de_DE.UTF-8|s|Über Zelmora" "fr_FR.UTF-8|p|À propos de Zelmora" "es_ES.UTF-8|j|Acerca de Zelmora"; do
    IFS='|' read -r GAME_LOCALE key about <<<"$case"
    start_game
    title=$(xdotool getwindowname "$WINDOW")
    [ "$title" = "Zelmora" ] || fail "under $GAME_LOCALE the window is titled \"$title\""
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    # The popup opens on its first item; the About item is two further down, past a separator.
    xdotool key "alt+$key"
    sleep 0.3
    xdotool key Down Down Return
    seen=$(await_title "$about") || fail "under $GAME_LOCALE Alt+${key^^} and the About item gave no box \"$about\", only: $seen"
    xdotool key Return
    sleep 0.3
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    xdotool key ctrl+q
    await_exit
    [ "$status" = 0 ] || fail "under $GAME_LOCALE Ctrl+Q ended the program with status $status"
done
echo "PASS"
