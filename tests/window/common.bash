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

# How long the waits below allow: a start-up or an exit takes well under a second on an idle
# machine, but many times that on two cores busy with a build beside the tests.
WAIT_SECONDS=60

# Starts the program in the play directory and waits for its main window.
start_game() {
    (cd "$PLAY" && in_game_locale exec "$ZELMORA" >"$PLAY/stdout.log" 2>&1) &
    GAME_PID=$!
    WINDOW=$(await_window "^Zelmora for Windows$")
    [ -n "$WINDOW" ] || fail "the main window did not appear"
    sleep 0.3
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

# Opens the game popup with its access key and walks $1 items down (negative: up) to
# choose one. Menu items are chosen the way a person does with the keyboard.
choose_game_item() {
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    xdotool key alt+g
    sleep 0.3
    local n=$1 key=Down
    [ "$n" -lt 0 ] && { key=Up; n=$(( -n )); }
    for ((i = 0; i < n; i++)); do xdotool key $key; done
    xdotool key Return
    sleep 0.3
}

# The hi-score popup: the game popup, then one to the right.
choose_hiscore_item() {
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    xdotool key alt+g
    sleep 0.3
    xdotool key Right
    sleep 0.2
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
    sleep 0.3
}

# Waits up to WAIT_SECONDS for the program to end and leaves its exit status in $status.
# Called directly, not in $( ), since only this shell can wait for its own child.
await_exit() {
    for _ in $(seq $((WAIT_SECONDS * 10))); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$GAME_PID" 2>/dev/null && fail "the program did not end"
    status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=""
}

# Reads the board off the screen into BOARD[column,row] and the canvas origin OX, OY.
declare -A BOARD
read_screen() {
    import -window root "$PLAY/screen.png"
    local out
    out=$("$READ_BOARD" "$PLAY/screen.png" "$PLAY/MAJ8B.BMP") || fail "no board on the screen"
    read -r OX OY <<<"$(head -n 1 <<<"$out")"
    while read -r c r k; do BOARD[$c,$r]=$k; done < <(tail -n +2 <<<"$out")
}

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
    local check
    for _ in $(seq 100); do
        if [ -z "$WM_PID" ] || ! kill -0 "$WM_PID" 2>/dev/null; then
            openbox --sm-disable --config-file "$PLAY/openbox.xml" >>"$PLAY/openbox.log" 2>&1 &
            WM_PID=$!
        fi
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*')
        [ -n "$check" ] && xwininfo -id "$check" >/dev/null 2>&1 && return
        sleep 0.1
    done
    cat "$PLAY/openbox.log"
    fail "the window manager did not start"
}
stop_window_manager() {
    [ -n "$WM_PID" ] || return 0
    kill "$WM_PID" 2>/dev/null
    wait "$WM_PID" 2>/dev/null
    WM_PID=""
}

# The inside of the felt on the screen, found by its colour on a screen without tiles: FX, FY
# its top-left device pixel and FS the device pixels per canvas pixel (its width is 645).
find_felt() {
    import -window root "$PLAY/screen.png"
    local box
    box=$(convert "$PLAY/screen.png" -fill black +opaque "rgb(0,130,0)" -format "%@" info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no felt on the screen"
    FW=${BASH_REMATCH[1]} FH=${BASH_REMATCH[2]} FX=${BASH_REMATCH[3]} FY=${BASH_REMATCH[4]}
    FS=$(awk -v w="$FW" 'BEGIN { print w / 645 }')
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
    read -r x y w h <<<"$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')"
    extents=$(xprop -id "$WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*' | tr -d ,)
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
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
    sleep 0.5
    mapfile -t after < <(cell_sums)
    [ "${after[0]}" != "${before[0]}" ] || fail "a click at the middle of the cell did not pick it (at $FS)"
    [ "${after[1]}" = "${before[1]}" ] && [ "${after[2]}" = "${before[2]}" ] || fail "the click changed another cell"
}

# Opens the options popup with its access key and chooses its item $1 (0: Sound, 1: Clear
# Pick Mark).
choose_option_item() {
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    xdotool key alt+o
    sleep 0.3
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
}

# Waits up to WAIT_SECONDS until the command $* succeeds; fails with the message in $MESSAGE.
await_true() {
    for _ in $(seq $((WAIT_SECONDS * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    fail "${MESSAGE:-waited in vain for: $*}"
}

# How many device pixels of the screen area $1 (an import geometry) have the colour $2 (#RRGGBB).
count_colour() {
    import -window root -crop "$1" -depth 8 txt:- | grep -c "$2"
}
