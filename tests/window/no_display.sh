# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display to open (DISPLAY unset, naming no server, or garbage) the program says so
# in one line on standard error and ends with status 1.
set -u
ZELMORA=$1
ASSETS=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp "$ASSETS"/*.BMP "$ASSETS"/*.WAV "$ASSETS"/qelvant_sc.dat "$WORK"/
fail() { echo "FAIL: $*"; exit 1; }
# "-" leaves DISPLAY unset.
for display in - garbage :65000; do
    if [ "$display" = - ]; then
        set -- -u DISPLAY
        want='zelmora: cannot open the display (DISPLAY is not set)'
    else
        set -- DISPLAY="$display"
        want="zelmora: cannot open the display \"$display\""
    fi
    status=0
    (cd "$WORK" && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" XDG_RUNTIME_DIR="$WORK" timeout 20 "$ZELMORA" \
        >"$WORK/out" 2>"$WORK/err") || status=$?
    [ "$status" = 1 ] || fail "DISPLAY $display: status $status"
    [ "$(cat "$WORK/err")" = "$want" ] || fail "DISPLAY $display: standard error was: $(cat "$WORK/err")"
    [ -s "$WORK/out" ] && fail "DISPLAY $display: standard output was: $(cat "$WORK/out")"
done
echo "PASS"
