# SPDX-License-Identifier: GPL-3.0-or-later
# Started without a runtime folder from the session, the program warns of nothing and keeps
# what Qt and the sound libraries put there in a private folder of its own, removed when it
# ends, also by SIGTERM: no folders of theirs in the config or the temp folder.
. "$(dirname "$0")/common.bash"

unset XDG_RUNTIME_DIR
export HOME="$PLAY/home" TMPDIR="$PLAY/tmp"
mkdir "$HOME" "$TMPDIR"
start_game
find_felt
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
# A pick plays its sound to the end before the clock runs on: the sound device was opened.
start_round
check_pick_lands
time=$(time_field)
wait_until "the clock did not run on after the pick sound" output_differs "$time" time_field
folders=$(ls "$TMPDIR")
[[ $folders =~ ^zelmora-runtime-[A-Za-z0-9]{6}$ ]] || fail "the temp folder holds: $folders"
[ "$(stat -c '%a %u' "$TMPDIR/$folders")" = "700 $(id -u)" ] || fail "the runtime folder is not private"
xdotool key ctrl+q
await_exit
[ "$status" = 0 ] || fail "Ctrl+Q ended with status $status"
grep -q XDG_RUNTIME_DIR "$PLAY/stdout.log" && fail "a warning: $(cat "$PLAY/stdout.log")"
[ -z "$(ls "$TMPDIR")" ] || fail "left in the temp folder: $(ls "$TMPDIR")"
[ -e "$XDG_CONFIG_HOME/pulse" ] || [ -e "$HOME/.config/pulse" ] && fail "a pulse folder in the config folder"

# Ended from outside during a game, as when the session ends: ended as by closing the window.
start_game
find_felt
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
start_round
kill -TERM "$GAME_PID"
await_exit
[ "$status" = 0 ] || fail "SIGTERM ended the program with status $status"
[ -z "$(ls "$TMPDIR")" ] || fail "left in the temp folder after SIGTERM: $(ls "$TMPDIR")"
echo "PASS"
