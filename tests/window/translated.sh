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
    open_popup_on "alt+$key"
    choose_item 2  # the About item, past a separator
    wait_until "under $GAME_LOCALE Alt+${key^^} and the About item gave no box \"$about\", only" title_shown "$about"
    xdotool key Return
    wait_until "under $GAME_LOCALE the About box stayed open" no_title_shown "$about"
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    xdotool key ctrl+q
    await_exit
    [ "$status" = 0 ] || fail "under $GAME_LOCALE Ctrl+Q ended the program with status $status"
done
echo "PASS"
