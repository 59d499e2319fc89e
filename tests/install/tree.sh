# The installed tree without a display: the zelmora command's options and its one-line
# errors when the play folder cannot be made or written, and the desktop entry, metainfo,
# manual page and icons checked by their own tools. $1 is the build folder, $2 the version.
. "$(dirname "$0")/common.bash"
VERSION=$2

[ "$("$ZELMORA" --version)" = "zelmora $VERSION" ] || fail "--version printed $("$ZELMORA" --version)"
"$ZELMORA" --help | head -n 1 | grep -q "^Usage: zelmora" || fail "--help gave no usage"
"$ZELMORA" --bogus 2>"$TMP/err" && fail "an unknown argument was accepted"
[ "$(wc -l <"$TMP/err")" = 1 ] || fail "an unknown argument gave: $(cat "$TMP/err")"

# The cases that fail run as an ordinary user, for whom permissions count even when the test
# runs as root.
chmod 755 "$TMP"
as_player() {
    if [ "$(id -u)" = 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; else "$@"; fi
}
: >"$TMP/a-file"
mkdir -p "$TMP/locked" "$TMP/full/zelmora"
chmod 555 "$TMP/locked" "$TMP/full/zelmora"
# XDG_DATA_HOME | the one line on stderr
cases=(
    "$TMP/a-file|zelmora: cannot create the play folder $TMP/a-file/zelmora: Not a directory"
    "$TMP/locked|zelmora: cannot create the play folder $TMP/locked/zelmora: Permission denied"
    "$TMP/full|zelmora: cannot write in the play folder $TMP/full/zelmora: Permission denied"
)
for c in "${cases[@]}"; do
    IFS='|' read -r base message <<<"$c"
    status=0
    (cd / && XDG_DATA_HOME=$base as_player "$ZELMORA" >"$TMP/out" 2>"$TMP/err") || status=$?
    [ "$status" != 0 ] || fail "$base: status 0"
    [ "$(cat "$TMP/err")" = "$message" ] || fail "$base: stderr was: $(cat "$TMP/err")"
    [ -s "$TMP/out" ] && fail "$base: wrote to stdout: $(cat "$TMP/out")"
done

desktop-file-validate "$TREE/share/applications/org.zelmora.Zelmora.desktop" || fail "desktop entry rejected"
appstreamcli validate --no-net "$TREE/share/metainfo/org.zelmora.Zelmora.metainfo.xml" >"$TMP/as.log" 2>&1 \
    || fail "metainfo rejected: $(cat "$TMP/as.log")"
zcat "$TREE/share/man/man6/zelmora.6.gz" | groff -k -man -Tutf8 -ww -z 2>"$TMP/man.log"
[ -s "$TMP/man.log" ] && fail "manual page warnings: $(cat "$TMP/man.log")"
for n in 16 24 32 48 64 128 256; do
    icon="$TREE/share/icons/hicolor/${n}x$n/apps/org.zelmora.Zelmora.png"
    [ "$(identify -format '%wx%h' "$icon" 2>&1)" = "${n}x$n" ] || fail "icon $icon is not $n x $n"
done
echo "PASS"
