# SPDX-License-Identifier: GPL-3.0-or-later
# Under a Wayland compositor of its own (a headless weston with its own runtime folder and
# socket), the program shows its start screen through Qt's Wayland platform: on the
# compositor's own screenshot the canvas is there and every one of its pixels is opaque.
set -u
ZELMORA=$1
ASSETS=$2
command -v weston >/dev/null && command -v weston-screenshooter >/dev/null || { echo "no weston: skipped"; exit 77; }
WORK=$(mktemp -d)
WESTON_PID="" GAME_PID=""
trap '[ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null; [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null
      wait 2>/dev/null; rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; [ -f "$WORK/weston.log" ] && tail -n 20 "$WORK/weston.log"; exit 1; }
. "$(dirname "$0")/wait.bash"
mkdir -m 700 "$WORK/runtime"
mkdir "$WORK/play" "$WORK/shots"
cp "$ASSETS"/*.BMP "$ASSETS"/*.WAV "$ASSETS"/qelvant_sc.dat "$WORK/play"/
export XDG_RUNTIME_DIR="$WORK/runtime" WAYLAND_DISPLAY=zelmora-test XDG_CONFIG_HOME="$WORK/config"
unset DISPLAY

# The screenshot protocol is offered only with --debug.
weston --backend=headless-backend.so --use-pixman --no-config --socket="$WAYLAND_DISPLAY" --width=1280 \
    --height=1024 --idle-time=0 --debug >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
wait_until "weston did not start" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"

(cd "$WORK/play" && QT_QPA_PLATFORM=wayland LC_ALL=C.UTF-8 exec "$ZELMORA" >"$WORK/game.log" 2>&1) &
GAME_PID=$!
# The compositor's screenshot shows the start screen: its canvas's origin in origin.
start_screen_shot() {
    kill -0 "$GAME_PID" 2>/dev/null || { cat "$WORK/game.log"; fail "the program ended"; }
    rm -f "$WORK/shots"/*
    (cd "$WORK/shots" && weston-screenshooter >/dev/null 2>&1)
    shot=$(ls "$WORK/shots"/*.png 2>/dev/null | head -n 1)
    [ -n "$shot" ] && origin=$("$READ_BOARD" "$shot" "$WORK/play/MAJ8B.BMP" 2>/dev/null | head -n 1) && [ -n "$origin" ]
}
wait_until "no start screen on the compositor's screenshot" start_screen_shot
read -r ox oy <<<"$origin"
# The felt in its colour and, all over the canvas, alpha at its full value.
felt=$(convert "$shot" -format "%[pixel:p{$((ox + 300)),$((oy + 200))}]" info:)
[[ $felt =~ ^srgba?\(0,130,0(,1)?\)$ ]] || fail "the felt shows as $felt"
alpha=$(convert "$shot" -crop "667x544+$ox+$oy" -alpha extract -format "%[fx:minima]" info:)
[ "$alpha" = 1 ] || fail "canvas pixels are not opaque: the least alpha is $alpha"
echo "PASS"
