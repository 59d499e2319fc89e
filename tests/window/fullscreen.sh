# SPDX-License-Identifier: GPL-3.0-or-later
# F11 toggles full screen, the canvas filling it; the window's place, size and full-screen
# state are kept in window.conf and come back at the next start, but never larger than the
# screen.
. "$(dirname "$0")/common.bash"

CONF=$XDG_CONFIG_HOME/zelmora/window.conf

start_window_manager
start_game
# The window manager frames and places the window; the program then moves it to (37, 44).
wait_until "the window did not come to its place" framed_at 37 44
normal=$(frame_geometry)
xdotool windowactivate --sync "$WINDOW"
xdotool key F11
wait_until "F11 did not fill the screen" output_is "0 0 1280 1024" frame_geometry
wait_until "the canvas does not fill the full screen" shown_above 1.7
xdotool key F11
wait_until "F11 again did not bring back the window $normal" output_is "$normal" frame_geometry

# Moved and made larger, then quit in full screen: the next start is in full screen, and F11
# there brings back the moved and larger window.
xdotool windowmove "$WINDOW" 200 150 windowsize "$WINDOW" 800 700
wait_until "the window was not moved" framed_at 200 150
wait_until "the window was not made larger" output_is "800 700" window_size
moved=$(frame_geometry)
xdotool key F11
wait_until "F11 did not fill the screen" output_is "0 0 1280 1024" frame_geometry
xdotool key ctrl+q
await_exit
[ -f "$CONF" ] || fail "no window state in $CONF: $(find "$XDG_CONFIG_HOME" -type f)"
grep -qx 'fullScreen=true' "$CONF" || fail "the window state does not keep the full screen: $(cat "$CONF")"
start_game
wait_until "the start was not in full screen" output_is "0 0 1280 1024" frame_geometry
xdotool windowactivate --sync "$WINDOW"
xdotool key F11
wait_until "the window did not come back at $moved" output_is "$moved" frame_geometry
xdotool key ctrl+q
await_exit

# Kept from a larger screen: opened inside this one.
sed -i 's/^place=.*/place=@Rect(600 500 2400 2000)/; s/^fullScreen=.*/fullScreen=false/' "$CONF"
grep -qx 'place=@Rect(600 500 2400 2000)' "$CONF" && grep -qx 'fullScreen=false' "$CONF" ||
    fail "the edit of the window state did not take: $(cat "$CONF")"
start_game
wait_until "the window kept from a larger screen is not inside this one" frame_inside_screen
xdotool key ctrl+q
await_exit
[ "$status" = 0 ] || fail "Ctrl+Q ended with status $status"
echo "PASS"
