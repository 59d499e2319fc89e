# SPDX-License-Identifier: GPL-3.0-or-later
# What window.conf or its lock holds never holds the game up nor gives it a window it could
# not have had: a named pipe in its place, a lock that is never given back, and kept places
# that are no window's on a screen. The window then opens at the place and size of a first
# start, the program ends when told to, and such a place is not kept again.
. "$(dirname "$0")/common.bash"

conf=$XDG_CONFIG_HOME/zelmora/window.conf

# Starts the game with window.conf as the command $1 leaves it, and ends it as the session
# does; leaves the window's geometry in $shown and the kept place in $kept.
run_with() {
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_CONFIG_HOME/zelmora"
    eval "$1" || fail "$1 failed"
    start_game
    shown=$(frame_geometry)
    kill -TERM "$GAME_PID"
    WAIT_SECONDS=20 await_exit
    [ "$status" = 0 ] || fail "$1: ended with status $status"
    kept=""
    [ -f "$conf" ] && kept=$(grep -a '^place=' "$conf" | head -c 200)
}
keep() { printf '[General]\nplace=%s\n' "$1" >"$conf"; }
keep_huge() {  # a width of 50 million digits
    { printf '[General]\nplace=@Rect(20 20 '; head -c 50000000 /dev/zero | tr '\0' 7; printf ' 600)\n'; } >"$conf"
}

run_with :
first_shown=$shown
first_kept=$kept
[ -n "$first_kept" ] || fail "a first start kept no place"

# A place that fits: the positive case, so that the others cannot pass by reading nothing.
run_with "keep '@Rect(200 150 700 600)'"
[ "$shown" = "200 150 700 600" ] || fail "a kept place was not used: the window is at $shown"

# The lock of another program that is alive and does not give it back, which Qt's save
# would wait for until the lock is half a minute old.
hold_lock() {
    sleep 600 &
    OTHER_PID=$!
    printf '%s\nsleep\n%s\n' "$OTHER_PID" "$(hostname)" >"$conf.lock"
}

# What window.conf holds | the window.conf or lock left after the run
cases=(
    "keep hello|"
    "keep '@Rect(0 0 0 0)'|"
    "keep '@Rect(10 10 -500 -500)'|"
    "keep '@Rect(nan nan nan nan)'|"
    "keep '@Rect(inf -inf 1e999 inf)'|"
    "keep '@Rect(20 30 800)'|"
    "keep '@Rect(20 30 800 600 9)'|"
    "keep '@Size(800 600)'|"
    "keep '@Rect(40000 40000 800 600)'|"
    "keep '@Rect(-2147483648 -2147483648 2147483647 2147483647)'|"
    "keep '@Rect(2000 2000 800 600)'|"
    "keep '@Rect(20 20 100 100)'|"
    "keep_huge|"
    "mkfifo \$conf|pipe"
    "ln -s /dev/zero \$conf|link"
    "mkdir \$conf.lock|lock"
    "mkfifo \$conf.lock|lock"
    "hold_lock|lock"
)
for c in "${cases[@]}"; do
    IFS='|' read -r change left <<<"$c"
    run_with "$change"
    [ "$shown" = "$first_shown" ] || fail "$change: the window opened at $shown, not at $first_shown"
    case $left in
        "") [ "$kept" = "$first_kept" ] || fail "$change: kept $kept, not $first_kept" ;;
        pipe) [ -p "$conf" ] || fail "$change: the pipe was replaced" ;;
        link) [ "$(readlink "$conf")" = /dev/zero ] || fail "$change: the link was replaced" ;;
        lock) [ -e "$conf" ] && fail "$change: window.conf was written under another's lock" ;;
    esac
    [ -z "$left" ] || grep -q "^zelmora: the window's place and size are not kept: $conf" "$PLAY/stdout.log" ||
        fail "$change: no line says the place is not kept: $(cat "$PLAY/stdout.log")"
done

# The options are kept under the same guards: a pipe in place of options.conf is not read,
# and a lock that is no file does not hold up the choice of an option.
options=$XDG_CONFIG_HOME/zelmora/options.conf
run_with "mkfifo $options"
[ "$shown" = "$first_shown" ] || fail "with options.conf a pipe the window opened at $shown, not at $first_shown"
[ -p "$options" ] || fail "the pipe in place of options.conf was replaced"
rm -rf "$XDG_CONFIG_HOME"
mkdir -p "$options.lock"
start_game
choose_option_item 0
wait_until "no line says that the options are not kept" grep -q \
    "^zelmora: the options are not kept: $options.lock is not a regular file" "$PLAY/stdout.log"
kill -TERM "$GAME_PID"
WAIT_SECONDS=20 await_exit
[ "$status" = 0 ] || fail "with options.conf.lock a folder the game ended with status $status"
[ ! -e "$options" ] || fail "options.conf was written under a lock that is no file"
echo "PASS"
