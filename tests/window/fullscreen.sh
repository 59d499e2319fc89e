# SPDX-License-Identifier: GPL-3.0-or-later
# F11 toggles full screen, the canvas filling it; the window's place, size and full-screen
# state come back at the next start, but never larger than the screen.
. "$(dirname "$0")/common.bash"

start_window_manager
start_game
sleep 1
normal=$(frame_geometry)
xdotool windowactivate --sync "$WINDOW"
xdotool key F11
sleep 1
[ "$(frame_geometry)" = "0 0 1280 1024" ] || fail "F11 did not fill the screen: $(frame_geometry)"
find_felt
awk -v s="$FS" 'BEGIN { exit !(s > 1.7) }' || fail "the canvas does not fill the full screen: shown at $FS"
xdotool key F11
sleep 1
[ "$(frame_geometry)" = "$normal" ] || fail "F11 again did not bring back the window: $(frame_geometry), not $normal"

# Moved and made larger, then quit in full screen: the next start is in full screen, and F11
# there brings back the moved and larger window.
xdotool windowmove "$WINDOW" 200 150 windowsize "$WINDOW" 800 700
sleep 1
moved=$(frame_geometry)
xdotool key F11
sleep 1
xdotool key ctrl+q
await_exit
start_game
sleep 1
[ "$(frame_geometry)" = "0 0 1280 1024" ] || fail "the start was not in full screen: $(frame_geometry)"
xdotool windowactivate --sync "$WINDOW"
xdotool key F11
sleep 1
[ "$(frame_geometry)" = "$moved" ] || fail "the window came back at $(frame_geometry), not $moved"
xdotool key ctrl+q
await_exit

# Kept from a larger screen: opened inside this one.
sed -i 's/^place=.*/place=@Rect(600 500 2400 2000)/; s/^fullScreen=.*/fullScreen=false/' "$XDG_CONFIG_HOME/zelmora/window.conf"
start_game
sleep 1
read -r x y w h <<<"$(frame_geometry)"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ] ||
    fail "the window kept from a larger screen ($w x $h at $x, $y) is not inside this one"
xdotool key ctrl+q
await_exit
[ "$status" = 0 ] || fail "Ctrl+Q ended with status $status"
echo "PASS"
