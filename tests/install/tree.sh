# SPDX-License-Identifier: GPL-3.0-or-later
# The installed tree without a display: the zelmora command's options, how it brings the
# play folder's data files up to the installed ones, its one-line errors, and the desktop
# entry, metainfo, manual page and icons checked by their own tools. The game program is
# replaced by a stub that notes the folder it was started in. $1 is the build folder, $2 the
# version.
. "$(dirname "$0")/common.bash"
VERSION=$2
DATA=$TREE/share/zelmora

[ "$("$ZELMORA" --version)" = "zelmora $VERSION" ] || fail "--version printed $("$ZELMORA" --version)"
"$ZELMORA" --help | head -n 1 | grep -q "^Usage: zelmora" || fail "--help gave no usage"
"$ZELMORA" --bogus 2>"$TMP/err" && fail "an unknown argument was accepted"
[ "$(wc -l <"$TMP/err")" = 1 ] || fail "an unknown argument gave: $(cat "$TMP/err")"
# --help names the real play folder and the installed data folder.
help=$(env -u XDG_DATA_HOME HOME="$TMP/someone" "$ZELMORA" --help | tr '\n' ' ')
grep -qF " $TMP/someone/.local/share/zelmora," <<<"$help" || fail "--help does not name the play folder: $help"
grep -qF " $DATA:" <<<"$help" || fail "--help does not name the data folder: $help"

mv "$TREE/libexec/zelmora/zelmora" "$TMP/program"
printf '#!/bin/sh\npwd >"$STUB_RAN"\n' >"$TREE/libexec/zelmora/zelmora"
chmod 755 "$TREE/libexec/zelmora/zelmora" "$TMP"

# Runs the command with the play folder in $1/zelmora and env's further options and settings
# $2...; leaves the status in $status, the output in $TMP/out and $TMP/err. With PLAYER=1 it
# runs as an ordinary user, for whom permissions count even when the test runs as root. A
# command that hangs fails the test.
export QT_QPA_PLATFORM=offscreen
mkdir -m 777 "$TMP/stub"
start() {
    local base=$1 runner=()
    shift
    [ "${PLAYER:-0}" = 1 ] && [ "$(id -u)" = 0 ] && runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    rm -f "$TMP/stub/ran"
    status=0
    (cd / && exec timeout 20 "${runner[@]}" env "$@" XDG_DATA_HOME="$base" STUB_RAN="$TMP/stub/ran" \
        "$ZELMORA" >"$TMP/out" 2>"$TMP/err") || status=$?
    [ "$status" = 124 ] && fail "the command hung in $base"
    [ -s "$TMP/out" ] && fail "$base: wrote to stdout: $(cat "$TMP/out")"
    return 0
}
# Fails unless the last start ended with status 1 and the one line $1 on stderr, without
# starting the game.
expect_error() {
    [ "$status" = 1 ] || fail "status $status where \"$1\" was expected; stderr: $(cat "$TMP/err")"
    [ "$(cat "$TMP/err")" = "$1" ] || fail "stderr was: $(cat "$TMP/err"), not $1"
    [ -e "$TMP/stub/ran" ] && fail "the game was started after: $1"
    return 0
}
# Fails unless the last start ran the game in the play folder $1.
expect_game() {
    [ "$status" = 0 ] || fail "status $status: $(cat "$TMP/err")"
    [ "$(cat "$TMP/stub/ran" 2>/dev/null)" = "$1" ] || fail "the game did not run in $1"
    [ -s "$TMP/err" ] && fail "stderr: $(cat "$TMP/err")"
    [ -z "$(find "$1" -name '.zelmora-new.*')" ] || fail "a staging folder was left in $1"
}
same() { cmp -s "$DATA/$1" "$2/$1"; }

# The first start copies every data file; the next finds nothing to do.
base=$TMP/first
start "$base"
expect_game "$base/zelmora"
for f in $DATA_FILES; do same "$f" "$base/zelmora" || fail "$f was not copied"; done
[ -f "$base/zelmora/.installed-data.sha256" ] || fail "no record of the copied files"
# The record lists each data file but the score file with the installed file's checksum.
(cd "$DATA" && sha256sum MAJ8B.BMP Figure.BMP OTO1.WAV OVER.WAV) | sort >"$TMP/installed-sums"
sort "$base/zelmora/.installed-data.sha256" | cmp -s - "$TMP/installed-sums" ||
    fail "the record of data files is: $(cat "$base/zelmora/.installed-data.sha256")"
start "$base"
expect_game "$base/zelmora"
# An upgrade that changes a data file replaces the copy the earlier version put there.
cp "$DATA/OVER.WAV" "$TMP/OVER.WAV.old"
cp "$DATA/OTO1.WAV" "$DATA/OVER.WAV"
start "$base"
cp "$TMP/OVER.WAV.old" "$DATA/OVER.WAV"
expect_game "$base/zelmora"
cmp -s "$DATA/OTO1.WAV" "$base/zelmora/OVER.WAV" || fail "the upgraded OVER.WAV did not replace the old copy"

# The data-file rules, each in a fresh play folder that a first start has filled: what the
# case does to the folder | the file to look at | kept or replaced.
bitmap_of_the_player() {  # the installed tile sheet with one pixel changed: a valid bitmap
    cp "$DATA/MAJ8B.BMP" "$1"
    printf '\x11' | dd of="$1" bs=1 seek=5000 conv=notrunc status=none
}
cases=(
    "rm MAJ8B.BMP|MAJ8B.BMP|replaced"
    "echo x >MAJ8B.BMP|MAJ8B.BMP|replaced"
    "head -c 4000 $DATA/MAJ8B.BMP >MAJ8B.BMP|MAJ8B.BMP|replaced"
    "printf RIFF1234WAVX >OTO1.WAV|OTO1.WAV|replaced"
    "head -c 3000 $DATA/OVER.WAV >OVER.WAV|OVER.WAV|replaced"
    "cp $DATA/Figure.BMP MAJ8B.BMP; sha256sum MAJ8B.BMP >.installed-data.sha256|MAJ8B.BMP|replaced"
    "bitmap_of_the_player MAJ8B.BMP|MAJ8B.BMP|kept"
    "bitmap_of_the_player MAJ8B.BMP; rm .installed-data.sha256|MAJ8B.BMP|kept"
    "printf '%-24s' ' 5000' ' 120' '' '' '' >qelvant_sc.dat|qelvant_sc.dat|kept"
    ": >qelvant_sc.dat|qelvant_sc.dat|replaced"
    "rm qelvant_sc.dat|qelvant_sc.dat|replaced"
    "rm OTO1.WAV; ln -s $TMP/outside/OTO1.WAV OTO1.WAV|OTO1.WAV|replaced"
    "rm qelvant_sc.dat; ln -s $TMP/outside/scores qelvant_sc.dat|qelvant_sc.dat|replaced"
)
mkdir "$TMP/outside"
n=0
for c in "${cases[@]}"; do
    IFS='|' read -r change file outcome <<<"$c"
    base=$TMP/case$((n += 1))
    start "$base"
    (cd "$base/zelmora" && eval "$change") || fail "$change failed"
    cp -P "$base/zelmora/$file" "$TMP/before" 2>/dev/null || rm -f "$TMP/before"
    # The links are followed by cp only under POSIX rules, so the command must never leave
    # the choice to cp.
    start "$base" POSIXLY_CORRECT=1
    expect_game "$base/zelmora"
    case $outcome in
        replaced) [ -f "$base/zelmora/$file" ] && [ ! -L "$base/zelmora/$file" ] && same "$file" "$base/zelmora" ||
                      fail "$change: $file was not replaced" ;;
        kept) cmp -s "$TMP/before" "$base/zelmora/$file" || fail "$change: $file was not kept" ;;
    esac
    [ -z "$(ls -A "$TMP/outside")" ] || fail "$change: a file was made through a link: $(ls "$TMP/outside")"
done

# A data file the player cannot read, here a link to a file of no one's, is replaced without
# a word; the file it pointed to is left alone.
base=$TMP/unreadable
mkdir -m 777 "$base"
PLAYER=1 start "$base"
echo secret >"$TMP/secret"
chmod 000 "$TMP/secret"
ln -sf "$TMP/secret" "$base/zelmora/Figure.BMP"
PLAYER=1 start "$base"
expect_game "$base/zelmora"
[ ! -L "$base/zelmora/Figure.BMP" ] && same Figure.BMP "$base/zelmora" || fail "the unreadable Figure.BMP was not replaced"
[ "$(stat -c %a "$TMP/secret")" = 0 ] && [ "$(cat "$TMP/secret")" = secret ] || fail "the link's target was changed"

# Each start removes the private folders that killed starts before it left, and nothing else:
# only this user's folders, of exactly the name it gives them, a minute old.
base=$TMP/leftovers
start "$base"
play=$base/zelmora
mkdir "$play/.zelmora-new.AbC123" "$play/.zelmora-new.Fresh1" "$play/.zelmora-new.abc" \
    "$play/.zelmora-new.AbC1234" "$play/zelmora-new.AbC123" "$TMP/linked"
cp "$DATA/MAJ8B.BMP" "$play/.zelmora-new.AbC123/"
: >"$play/.zelmora-new.File12"
ln -s "$TMP/linked" "$play/.zelmora-new.Link12"
kept=".zelmora-new.Fresh1 .zelmora-new.abc .zelmora-new.AbC1234 zelmora-new.AbC123 .zelmora-new.File12 .zelmora-new.Link12"
if [ "$(id -u)" = 0 ]; then
    mkdir "$play/.zelmora-new.Other1"
    chown 65534 "$play/.zelmora-new.Other1"
    kept="$kept .zelmora-new.Other1"
fi
for f in "$play"/.zelmora-new.* "$play/zelmora-new.AbC123"; do
    [ "$f" = "$play/.zelmora-new.Fresh1" ] || touch -h -d '2 minutes ago' "$f"
done
start "$base"
[ "$status" = 0 ] && [ -e "$TMP/stub/ran" ] && [ ! -s "$TMP/err" ] || fail "status $status: $(cat "$TMP/err")"
[ -e "$play/.zelmora-new.AbC123" ] && fail "a killed start's folder was left"
for f in $kept; do [ -e "$play/$f" ] || [ -L "$play/$f" ] || fail "$f was removed"; done
[ -d "$TMP/linked" ] || fail "the folder behind a link was removed"

# What must not be opened, let alone copied, stops the command with one line and status 1,
# without a hang: a named pipe as the score file, a folder as a bitmap, a pipe as the record.
for c in "rm qelvant_sc.dat; mkfifo qelvant_sc.dat|qelvant_sc.dat" "rm MAJ8B.BMP; mkdir MAJ8B.BMP|MAJ8B.BMP" \
         "rm .installed-data.sha256; mkfifo .installed-data.sha256|.installed-data.sha256"; do
    IFS='|' read -r change file <<<"$c"
    base=$TMP/case$((n += 1))
    start "$base"
    (cd "$base/zelmora" && eval "$change") || fail "$change failed"
    start "$base"
    expect_error "zelmora: $base/zelmora/$file is not a regular file"
done

# A disk that fills up during a copy leaves no cut file behind: the copy is whole or absent.
# A tmpfs of its own, in a mount namespace of its own, too small for the tile sheet.
if [ "$(id -u)" = 0 ]; then
    base=$TMP/small
    mkdir -p "$base"
    export -f start expect_error expect_game same fail
    export TMP ZELMORA DATA DATA_FILES base
    unshare -m bash -c '
        set -u
        mount -t tmpfs -o size=128k tmpfs "$base" || { echo "SKIP: no tmpfs"; exit 0; }
        start "$base"
        expect_error "zelmora: cannot copy MAJ8B.BMP into the play folder $base/zelmora: No space left on device"
        [ -e "$base/zelmora/MAJ8B.BMP" ] && fail "a cut MAJ8B.BMP was left"
        [ -z "$(ls -A "$base/zelmora")" ] || fail "the full disk left: $(ls -A "$base/zelmora")"
        mount -o remount,size=2m "$base"
        start "$base"
        expect_game "$base/zelmora"
        for f in $DATA_FILES; do same "$f" "$base/zelmora" || fail "$f was not copied once there was room"; done
    ' || exit 1
else
    echo "not root: the full-disk case is skipped"
fi

# A complete play folder the player cannot write in is played as it is, the game saving in
# place there; one that lacks a file gets a one-line error.
base=$TMP/readonly
start "$base"
rm "$base/zelmora/.installed-data.sha256"
chmod 555 "$base/zelmora"
PLAYER=1 start "$base"
expect_game "$base/zelmora"
chmod 755 "$base/zelmora"
rm "$base/zelmora/OTO1.WAV"
chmod 555 "$base/zelmora"
PLAYER=1 start "$base"
expect_error "zelmora: cannot write in the play folder $base/zelmora: Permission denied"

# No display: one line, status 1, and the play folder is not made.
start "$TMP/nodisplay" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
expect_error "zelmora: cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set"
[ -e "$TMP/nodisplay" ] && fail "the play folder was made without a display"

# A relative XDG_DATA_HOME is ignored; without HOME the message says what is missing.
start relative HOME="$TMP/home"
expect_game "$TMP/home/.local/share/zelmora"
start relative -u HOME
expect_error "zelmora: neither HOME nor an absolute XDG_DATA_HOME is set"

# Play folders that cannot be made or written in.
: >"$TMP/a-file"
mkdir -p "$TMP/locked" "$TMP/full/zelmora"
chmod 555 "$TMP/locked" "$TMP/full/zelmora"
# XDG_DATA_HOME | the one line on stderr
cases=(
    "$TMP/a-file|zelmora: cannot create the play folder $TMP/a-file/zelmora: Not a directory"
    "$TMP/locked|zelmora: cannot create the play folder $TMP/locked/zelmora: Permission denied"
    "$TMP/full|zelmora: cannot write in the play folder $TMP/full/zelmora: Permission denied"
    "$TMP/dangling|zelmora: the play folder $TMP/dangling/zelmora is a broken link to $TMP/nowhere"
)
mkdir "$TMP/dangling"
ln -s "$TMP/nowhere" "$TMP/dangling/zelmora"
for c in "${cases[@]}"; do
    IFS='|' read -r base message <<<"$c"
    PLAYER=1 start "$base"
    expect_error "$message"
done

desktop-file-validate "$TREE/share/applications/org.zelmora.Zelmora.desktop" || fail "desktop entry rejected"
# Every language has its catalogue, and the desktop entry and the metainfo speak it; Japanese,
# the originals, has no catalogue, English is the entry's own.
entry="$TREE/share/applications/org.zelmora.Zelmora.desktop"
metainfo="$TREE/share/metainfo/org.zelmora.Zelmora.metainfo.xml"
for language in en de fr es it pt_BR nl pl ru zh_CN ko ja; do
    [ "$language" = ja ] || [ -s "$DATA/translations/zelmora_$language.qm" ] || fail "no zelmora_$language.qm installed"
    [ "$language" = en ] && continue
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$entry" || fail "the desktop entry has no $key[$language]"
    done
    # The summary, two paragraphs, five points and five keywords.
    [ "$(grep -c "xml:lang=\"$language\"" "$metainfo")" = 13 ] ||
        fail "the metainfo lacks the $language summary, description or keywords"
done
zcat "$TREE/share/man/man6/zelmora.6.gz" | groff -k -man -Tutf8 -ww -z 2>"$TMP/man.log"
[ -s "$TMP/man.log" ] && fail "manual page warnings: $(cat "$TMP/man.log")"
for n in 16 24 32 48 64 128 256; do
    icon="$TREE/share/icons/hicolor/${n}x$n/apps/org.zelmora.Zelmora.png"
    [ "$(identify -format '%wx%h' "$icon" 2>&1)" = "${n}x$n" ] || fail "icon $icon is not $n x $n"
done
# The scalable icon is the same design: drawn at 256 pixels it comes close to that PNG.
rsvg-convert -w 256 -h 256 "$TREE/share/icons/hicolor/scalable/apps/org.zelmora.Zelmora.svg" -o "$TMP/svg.png" ||
    fail "the scalable icon cannot be drawn"
difference=$(compare -metric RMSE "$TMP/svg.png" "$TREE/share/icons/hicolor/256x256/apps/org.zelmora.Zelmora.png" \
    null: 2>&1 | sed -E 's/.*\((.*)\)/\1/')
awk -v d="$difference" 'BEGIN { exit !(d < 0.03) }' || fail "the scalable icon differs from the PNG icons: $difference"
echo "PASS"
