# SPDX-License-Identifier: GPL-3.0-or-later
# Sound off, chosen in the options popup, is kept for the next start, and a match then plays
# nothing: the audio device is not even opened. SDL's disk driver writes what the game plays
# to a file, which a pick with sound on fills and which stays absent with sound off.
. "$(dirname "$0")/common.bash"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$PLAY/audio.raw"
OPTIONS="$XDG_CONFIG_HOME/zelmora/options.conf"
key() {
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus --sync "$WINDOW"
    xdotool key "$1"
}
click_cell() { xdotool mousemove $((OX + 10 + 38 * $1 + 18)) $((OY + 10 + 47 * $2 + 22)) click 1; }
audio_written() { [ -s "$PLAY/audio.raw" ]; }
option_kept() { grep -qx "$1" "$OPTIONS" 2>/dev/null; }

start_game
key ctrl+n
read_screen
click_cell 0 9
wait_until "a pick with sound on played nothing" audio_written
key ctrl+g
choose_option_item 0
wait_until "Sound off was not kept" option_kept "sound=false"
key ctrl+q
await_exit
[ "$status" = 0 ] || fail "Ctrl+Q ended with status $status"

rm -f "$PLAY/audio.raw"
start_game
key ctrl+n
read_screen
declare -A first
pair=""
for cell in "${!BOARD[@]}"; do
    k=${BOARD[$cell]}
    [ "$k" -ge 1 ] && [ "$k" -le 34 ] || continue
    if [ -n "${first[$k]:-}" ]; then pair="${first[$k]} $cell"; break; fi
    first[$k]=$cell
done
[ -n "$pair" ] || fail "no open pair on the board"
read -r a b <<<"$pair"
click_cell "${a%,*}" "${a#*,}"
# Taking the pair away, after both pick sounds, leaves felt at the top of its column; a click
# that comes while the first pick's silent sound holds the game is given again.
repeat_until "the match did not happen" "click_cell ${b%,*} ${b#*,}" column_top_bare "${a%,*}"
[ ! -e "$PLAY/audio.raw" ] || fail "with sound off the game opened the audio device"
option_kept "sound=false" || fail "the next start lost Sound off"
key ctrl+q
await_exit
[ "$status" = 0 ] || fail "Ctrl+Q ended with status $status"
echo "PASS"
