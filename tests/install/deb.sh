# The Debian package made by cpack from the build folder $1: its files, a stripped program,
# its section and its dependencies, with no test tool among them.
. "$(dirname "$0")/common.bash"
(cd "$BUILD" && cpack -G DEB -B "$TMP/deb" >"$TMP/cpack.log" 2>&1) || fail "cpack failed: $(tail "$TMP/cpack.log")"
deb=$(ls "$TMP"/deb/*.deb)

# Every file of the installed tree is in the package, and nothing else.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort >"$TMP/packaged"
(cd "$TREE" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$TMP/installed"
diff "$TMP/installed" "$TMP/packaged" >"$TMP/diff" || fail "the package differs from the tree: $(cat "$TMP/diff")"
for f in bin/zelmora libexec/zelmora/zelmora share/applications/org.zelmora.Zelmora.desktop \
         share/man/man6/zelmora.6.gz share/doc/zelmora/copyright share/zelmora/qelvant_sc.dat; do
    grep -qx "$f" "$TMP/packaged" || fail "$f is not in the package"
done
dpkg-deb -x "$deb" "$TMP/unpacked"
file "$TMP/unpacked/usr/libexec/zelmora/zelmora" | grep -q ", stripped" || fail "the program is not stripped"

[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"
depends=$(dpkg-deb -f "$deb" Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
for p in fonts-ipafont-mincho qt6-translations-l10n libqt6widgets6 libsdl2-2.0-0 libasound2; do
    grep -qx "$p" <<<"$depends" || fail "$p is not among the dependencies: $depends"
done
for p in xvfb xdotool imagemagick libgtest-dev desktop-file-utils appstream x11-utils; do
    grep -qx "$p" <<<"$depends" && fail "the test tool $p is a dependency"
done
echo "PASS"
