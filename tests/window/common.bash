# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the real-window tests: a play directory, the program in it, and the
# window found by its title. Sourced by the tests; $1 is the binary, $2 the assets folder.
set -u
[ -n "${DISPLAY:-}" ] || { echo "no X display: skipped"; exit 77; }
unset QT_QPA_PLATFORM  # a real window, whatever the other tests run on
# The program shows its original texts whatever the developer's locale, unless a test sets
# GAME_LOCALE. The C locale with UTF-8 text: under plain C, Qt writes the old title property
# of a Japanese title in Latin-1, where xdotool's search by name cannot find it.
GAME_LOCALE=C.UTF-8
in_game_locale() { LANGUAGE=$GAME_LOCALE LC_ALL=$GAME_LOCALE LC_MESSAGES=$GAME_LOCALE LANG=$GAME_LOCALE "$@"; }
ZELMORA=$1
ASSETS=$2
PLAY=$(mktemp -d)
GAME_PID=""
WM_PID=""
OTHER_PID=""  # another program a test starts beside the game
trap '[ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null; [ -n "$OTHER_PID" ] && kill "$OTHER_PID" 2>/dev/null
      stop_window_manager; rm -rf "$PLAY"' EXIT
cp "$ASSETS"/*.BMP "$ASSETS"/*.WAV "$ASSETS"/qelvant_sc.dat "$PLAY"/
# The window's place and size are kept in the config folder: each test starts afresh.
export XDG_CONFIG_HOME="$PLAY/config"

fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "${BASH_SOURCE[0]}")/wait.bash"

# Starts the program in the play directory and waits until its main window shows the felt.
start_game() {
    (cd "$PLAY" && in_game_locale exec "$ZELMORA" >"$PLAY/stdout.log" 2>&1) &
    GAME_PID=$!
    await_main_window
}
await_main_window() {
    # "Zelmora" under the translations, the original title under Japanese and C.
    WINDOW=$(await_window "^Zelmora( for Windows)?$")
    [ -n "$WINDOW" ] || fail "the main window did not appear"
    wait_until "the main window shows no felt" window_painted
}

# The middle of the main window shows the felt: the window is mapped and drawn.
window_painted() {
    local X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WINDOW" 2>/dev/null)" || return 1
    output_is "0,130,0" screen_pixel $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
}

# The program's own window whose title matches $1, if there is one; prints its id. Only
# windows of our process count, since the display may be shared.
find_window() {
    xdotool search --all --pid "$GAME_PID" --name "$1" 2>/dev/null | head -n 1
}

# Waits up to WAIT_SECONDS for such a window; prints its id.
await_window() {
    timeout "$WAIT_SECONDS" xdotool search --sync --all --pid "$GAME_PID" --name "$1" 2>/dev/null | head -n 1
}

# Whether a window of the program titled $1 is on the screen, or none is.
window_shown() { [ -n "$(xdotool search --onlyvisible --all --pid "$GAME_PID" --name "$1" 2>/dev/null)" ]; }
no_window_shown() { ! window_shown "$1"; }

# A window of the program titled $1 is shown, by the title that X reports (xdotool
# getwindowname; its search by name misses titles such as "Über Zelmora"); if not, SAW holds
# the titles there are.
title_shown() {
    SAW=$(for w in $(xdotool search --all --onlyvisible --pid "$GAME_PID" --name '' 2>/dev/null); do
        xdotool getwindowname "$w"
    done | paste -sd '|')
    grep -qxF "$1" <<<"${SAW//|/$'\n'}"
}
no_title_shown() { ! title_shown "$1"; }

# The id of the open popup menu: the program's one window that the window manager does not
# frame. Popups carry no process id, so they are found by the program's class.
open_popup() {
    local w
    for w in $(xdotool search --onlyvisible --class '^zelmora$' 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$w"
    done
}
popup_open() { POPUP=$(open_popup); [ -n "$POPUP" ]; }
popup_other_than() { popup_open && [ "$POPUP" != "$1" ]; }
no_popup_open() { [ -z "$(open_popup)" ]; }

# Gives the main window the keyboard and opens a popup with its access key $1 (alt+g: the
# game popup). Right after a game the menus may still be grey for a moment, and the key then
# opens nothing but the menu bar, which Escape leaves before the key is pressed again.
open_popup_on() {
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    repeat_until "${1^} opened no popup" "xdotool key Escape $1" popup_open
}

# Walks $1 items down the open popup (negative: up) and chooses the item there.
choose_item() {
    local n=$1 key=Down
    [ "$n" -lt 0 ] && { key=Up; n=$(( -n )); }
    for ((i = 0; i < n; i++)); do xdotool key $key; done
    xdotool key Return
    wait_until "the popup stayed open after Return" no_popup_open
}

# Opens the game popup and chooses the item $1 down (negative: up). Menu items are chosen
# the way a person does with the keyboard.
choose_game_item() {
    open_popup_on alt+g
    choose_item "$1"
}

# The hi-score popup: the game popup, then one to the right.
choose_hiscore_item() {
    open_popup_on alt+g
    local game=$POPUP
    xdotool key Right
    wait_until "Right did not open the hi-score popup" popup_other_than "$game"
    choose_item "$1"
}

# Waits up to WAIT_SECONDS for the program to end and leaves its exit status in $status.
# Called directly, not in $( ), since only this shell can wait for its own child.
await_exit() {
    wait_until "the program did not end" process_gone
    status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=""
}
process_gone() { ! kill -0 "$GAME_PID" 2>/dev/null; }

# The time field's pixels on the screen, once read_screen found the canvas.
time_sum() { import -window root -crop "56x19+$((OX + 370))+$((OY + 509))" -depth 8 rgb:- | md5sum; }
# Waits up to 5 s for the time field to differ from $1 and prints when it was seen to, or
# "never".
await_step() {
    local until=$((SECONDS + 5)) at
    while [ $SECONDS -lt $until ]; do
        at=$EPOCHREALTIME
        [ "$(time_sum)" != "$1" ] && { echo "$at"; return; }
    done
    echo "never"
}
# Fails unless the steps seen at the times "$@" came a clock unit (1.01 s) apart. A step is
# seen at most one screenshot after it came; the bounds allow for that.
check_step_intervals() {
    local steps=("$@") i
    for ((i = 1; i < ${#steps[@]}; i++)); do
        awk -v a="${steps[i - 1]}" -v b="${steps[i]}" 'BEGIN { exit !(b - a > 0.8 && b - a < 1.25) }' ||
            fail "the time field stepped $(awk -v a="${steps[i - 1]}" -v b="${steps[i]}" 'BEGIN { print b - a }') s after the step before"
    done
}

# Reads the board off the screen into BOARD[column,row] and the canvas origin OX, OY; false
# when the screen shows no board.
declare -A BOARD
read_screen() {
    import -window root "$PLAY/screen.png"
    local out
    out=$("$READ_BOARD" "$PLAY/screen.png" "$PLAY/MAJ8B.BMP" 2>/dev/null) || { SAW="no board on the screen"; return 1; }
    read -r OX OY <<<"$(head -n 1 <<<"$out")"
    while read -r c r k; do BOARD[$c,$r]=$k; done < <(tail -n +2 <<<"$out")
}

# Whether every cell on the screen holds a tile, as after a deal, or none does, as when the
# board is hidden or gone.
board_full() { board_shows 0; }
board_empty() { board_shows 170; }
# The board on the screen has $1 cells that show no tile.
board_shows() {
    read_screen || return 1
    output_is "$1" empty_cells || { SAW="$SAW of 170 cells show no tile"; return 1; }
}
# How many cells of the board last read show no tile.
empty_cells() {
    local n=0 key
    for key in "${!BOARD[@]}"; do [ "${BOARD[$key]}" != 0 ] || n=$((n + 1)); done
    echo "$n"
}

# The tile at cell ($1, $2) of the board read is marked, or gone with its column dropped:
# the top of the column bare felt.
taken() { read_screen && { [ "${BOARD[$1,$2]}" = 0 ] || column_top_bare "$1"; }; }
column_top_bare() { output_is "0,130,0" screen_pixel $((OX + 10 + 38 * $1 + 18)) $((OY + 30)); }

# Screen pixel at (x, y) of the root window as "r,g,b".
screen_pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# A window manager for the tests that need one, on the display the other tests share without
# one: openbox, with Super+M to maximise. Stopped when the test ends.
start_window_manager() {
    cat >"$PLAY/openbox.xml" <<'EOF'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard><keybind key="W-m"><action name="ToggleMaximize"/></keybind></keyboard>
</openbox_config>
EOF
    # Right after the clients of the test before went away, the display may refuse the
    # window manager now and then ("Failed to open the display"): it is started again.
    wait_until "the window manager did not start" window_manager_running
}
window_manager_running() {
    if [ -z "$WM_PID" ] || ! kill -0 "$WM_PID" 2>/dev/null; then
        openbox --sm-disable --config-file "$PLAY/openbox.xml" >>"$PLAY/openbox.log" 2>&1 &
        WM_PID=$!
    fi
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*')
    SAW=$(tail -n 1 "$PLAY/openbox.log")
    [ -n "$check" ] && xwininfo -id "$check" >/dev/null 2>&1
}
stop_window_manager() {
    [ -n "$WM_PID" ] || return 0
    kill "$WM_PID" 2>/dev/null
    wait "$WM_PID" 2>/dev/null
    WM_PID=""
}

# The inside of the felt on the screen, found by its colour on a screen without tiles: FX, FY
# its top-left device pixel and FS the device pixels per canvas pixel (its width is 645).
find_felt() { wait_until "no felt on the screen" felt_found; }
felt_found() {
    import -window root "$PLAY/screen.png"
    local box
    box=$(convert "$PLAY/screen.png" -fill black +opaque "rgb(0,130,0)" -format "%@" info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    FW=${BASH_REMATCH[1]} FH=${BASH_REMATCH[2]} FX=${BASH_REMATCH[3]} FY=${BASH_REMATCH[4]}
    FS=$(awk -v w="$FW" 'BEGIN { print w / 645 }')
}

# The canvas on the screen is shown above $1 times its size, from a new find_felt.
shown_above() { felt_found && SAW="shown at $FS" && awk -v s="$FS" -v m="$1" 'BEGIN { exit !(s > m) }'; }

# A checksum of the time field on the screen, from find_felt.
time_field() { canvas_sum 370 509 425 527; }

# Ctrl+N, and then the new game's deal done: the time field shows a time, and then another
# once the game waits for a pick, the only place the clock runs. At any scale, from find_felt.
# Right after a game the menus may still be grey for a moment, and take no Ctrl+N; one more
# during the new game is ignored.
start_round() {
    local before
    before=$(time_field)
    repeat_until "Ctrl+N showed no time" "xdotool key ctrl+n" output_differs "$before" time_field
    wait_until "the clock of the new game does not run" output_differs "$SAW" time_field
}

# The screen point at the centre of canvas pixel ($1, $2), from find_felt.
canvas_point() {
    awk -v fx="$FX" -v fy="$FY" -v s="$FS" -v x="$1" -v y="$2" \
        'BEGIN { printf "%d %d\n", fx + (x + 0.5 - 10) * s, fy + (y + 0.5 - 10) * s }'
}

# A checksum of the screen's pixels that show the canvas area ($1, $2)-($3, $4), from find_felt.
canvas_sum() {
    local x1 y1 x2 y2
    read -r x1 y1 <<<"$(canvas_point "$1" "$2")"
    read -r x2 y2 <<<"$(canvas_point "$3" "$4")"
    import -window root -crop "$((x2 - x1 + 1))x$((y2 - y1 + 1))+$x1+$y1" -depth 8 rgb:- | md5sum
}

# The window's frame on the screen as "x y width height", the window manager's border included.
frame_geometry() {
    local x y w h left right top bottom extents
    read -r x y w h <<<"$(window_origin) $(window_size)"
    extents=$(xprop -id "$WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*' | tr -d ,)
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
# The window's frame has its top-left corner at ($1, $2).
framed_at() { SAW=$(frame_geometry); [[ $SAW == "$1 $2 "* ]]; }
# The window's inside on the screen: "x y" of its top-left pixel, and "width height".
window_origin() { xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'; }
window_size() { xwininfo -id "$WINDOW" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }'; }

# The window's frame lies inside the 1280 × 1024 screen.
frame_inside_screen() {
    local x y w h
    read -r x y w h <<<"$(frame_geometry)"
    SAW="$w x $h at $x, $y"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ]
}

# Checksums of the insides of three cells on the screen, from find_felt: the bottom-left cell
# (column 0, row 9), the one beside it and the one above it.
cell_sums() {
    canvas_sum 11 434 45 478
    canvas_sum 49 434 83 478
    canvas_sum 11 387 45 431
}

# A click at the mapped middle of the bottom-left cell picks that cell: its picture on the
# screen changes (the mark, or its face turned up), the cells beside and above it stay.
check_pick_lands() {
    local before after x y
    mapfile -t before < <(cell_sums)
    read -r x y <<<"$(canvas_point 28 456)"
    xdotool mousemove "$x" "$y" click 1
    wait_until "a click at the middle of the cell did not pick it (at $FS)" output_differs "${before[0]}" canvas_sum 11 434 45 478
    mapfile -t after < <(cell_sums)
    [ "${after[1]}" = "${before[1]}" ] && [ "${after[2]}" = "${before[2]}" ] || fail "the click changed another cell"
}

# Opens the options popup with its access key and chooses its item $1 (0: Sound, 1: Clear
# Pick Mark).
choose_option_item() {
    open_popup_on alt+o
    choose_item "$1"
}

# How many device pixels of the screen area $1 (an import geometry) have the colour $2 (#RRGGBB).
count_colour() {
    import -window root -crop "$1" -depth 8 txt:- | grep -c "$2"
}
