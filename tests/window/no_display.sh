# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display to open (DISPLAY unset, naming no server, or garbage) or a platform plugin
# of the name given, the program says so in one line on standard error and ends with status 1.
set -u
ZELMORA=$1
ASSETS=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp "$ASSETS"/*.BMP "$ASSETS"/*.WAV "$ASSETS"/qelvant_sc.dat "$WORK"/
fail() { echo "FAIL: $*"; exit 1; }
# The settings given to env | the one line on standard error. A platform that Qt lacks is
# named as such, even with a display to open.
cases=(
    "-u DISPLAY|zelmora: cannot open the display (DISPLAY is not set)"
    "DISPLAY=garbage|zelmora: cannot open the display \"garbage\""
    "DISPLAY=:65000|zelmora: cannot open the display \":65000\""
    "QT_QPA_PLATFORM=garbage|zelmora: there is no Qt platform plugin \"garbage\" (QT_QPA_PLATFORM)"
)
for c in "${cases[@]}"; do
    IFS='|' read -r setting want <<<"$c"
    status=0
    # shellcheck disable=SC2086  # the setting may be two words
    (cd "$WORK" && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $setting XDG_RUNTIME_DIR="$WORK" timeout 20 "$ZELMORA" \
        >"$WORK/out" 2>"$WORK/err") || status=$?
    [ "$status" = 1 ] || fail "$setting: status $status"
    [ "$(cat "$WORK/err")" = "$want" ] || fail "$setting: standard error was: $(cat "$WORK/err")"
    [ -s "$WORK/out" ] && fail "$setting: standard output was: $(cat "$WORK/out")"
done
echo "PASS"
