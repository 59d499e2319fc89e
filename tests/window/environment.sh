# SPDX-License-Identifier: GPL-3.0-or-later
# Settings of the environment that the rules for them call invalid are ignored: a scale factor
# that is no positive number, with one line saying so, and relative XDG base folders, which
# would lead into the play folder, silently. The window opens as with none of them.
. "$(dirname "$0")/common.bash"

export HOME="$PLAY/home"
mkdir "$HOME"
# Starts the game with the setting $1 and ends it as the session does; leaves the window's
# geometry in $shown.
run_with() {
    local name=${1%%=*}
    rm -rf "$XDG_CONFIG_HOME" "$HOME/.config"
    export "$1"
    start_game
    shown=$(frame_geometry)
    kill -TERM "$GAME_PID"
    await_exit
    [ "$status" = 0 ] || fail "$1: ended with status $status"
    export XDG_CONFIG_HOME="$PLAY/config"
    [ "$name" = XDG_CONFIG_HOME ] || unset "$name"
}

run_with ZELMORA_NOTHING=
first_shown=$shown

# The setting | the line on standard error
cases=(
    "QT_SCALE_FACTOR=0|zelmora: QT_SCALE_FACTOR=0 is not a positive number; it is ignored"
    "QT_SCALE_FACTOR=nan|zelmora: QT_SCALE_FACTOR=nan is not a positive number; it is ignored"
    "QT_SCALE_FACTOR=-3|zelmora: QT_SCALE_FACTOR=-3 is not a positive number; it is ignored"
    "QT_SCALE_FACTOR=inf|zelmora: QT_SCALE_FACTOR=inf is not a positive number; it is ignored"
    "QT_SCALE_FACTOR=1.5x|zelmora: QT_SCALE_FACTOR=1.5x is not a positive number; it is ignored"
    "XDG_CONFIG_HOME=cfgrel|"
    "XDG_RUNTIME_DIR=rel|"
)
for c in "${cases[@]}"; do
    IFS='|' read -r setting line <<<"$c"
    run_with "$setting"
    [ "$shown" = "$first_shown" ] || fail "$setting: the window opened at $shown, not at $first_shown"
    [ "$(cat "$PLAY/stdout.log")" = "$line" ] || fail "$setting: the output was: $(cat "$PLAY/stdout.log")"
    [ -z "$(find "$PLAY" -name 'cfgrel' -o -name rel)" ] || fail "$setting: a folder was made in the play folder"
    # Not taken, the relative config folder leaves the window state in the default one.
    [ "$setting" != XDG_CONFIG_HOME=cfgrel ] || [ -f "$HOME/.config/zelmora/window.conf" ] ||
        fail "$setting: the window state is not in ~/.config"
done

# Qt's minimal platform has no fonts at all: the line says what the text then looks like.
(cd "$PLAY" && exec env QT_QPA_PLATFORM=minimal "$ZELMORA" >"$PLAY/stdout.log" 2>&1) &
GAME_PID=$!
line='zelmora: font IPAMincho is missing: the platform "minimal" has no fonts, so each character shows as a box'
wait_until "under minimal no line about the font" grep -q '^zelmora: font' "$PLAY/stdout.log"
kill -TERM "$GAME_PID"
await_exit
[ "$(grep '^zelmora:' "$PLAY/stdout.log")" = "$line" ] || fail "under minimal the output was: $(cat "$PLAY/stdout.log")"
echo "PASS"
