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
trap '[ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null; rm -rf "$PLAY"' EXIT
cp "$ASSETS"/*.BMP "$ASSETS"/*.WAV "$ASSETS"/qelvant_sc.dat "$PLAY"/
# The window's place and size are kept in the config folder: each test starts afresh.
export XDG_CONFIG_HOME="$PLAY/config"

fail() { echo "FAIL: $*"; exit 1; }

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

# Waits up to 10 s for such a window; prints its id.
await_window() {
    timeout 10 xdotool search --sync --all --pid "$GAME_PID" --name "$1" 2>/dev/null | head -n 1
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

# Waits up to 10 s for the program to end and leaves its exit status in $status. Called
# directly, not in $( ), since only this shell can wait for its own child.
await_exit() {
    for _ in $(seq 100); do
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
