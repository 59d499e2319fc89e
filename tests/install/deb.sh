# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package made by cpack from the build folder $1: its files, a stripped program,
# its section, dependencies and maintainer, with no test tool among them; lintian and the
# AppStream validator find nothing to warn of; unpacked into a throwaway root, its command
# runs from there.
. "$(dirname "$0")/common.bash"
# A package built for this test only; its maintainer's address is one that cannot exist.
MAINTAINER="Zelmora package test <package-test@zelmora.invalid>"
(cd "$BUILD" && env -u DEBFULLNAME DEBEMAIL="$MAINTAINER" cpack -G DEB -B "$TMP/deb" >"$TMP/cpack.log" 2>&1) ||
    fail "cpack failed: $(tail "$TMP/cpack.log")"
deb=$(ls "$TMP"/deb/*.deb)

# Every file of the installed tree is in the package, and nothing else but the Debian
# changelog.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort >"$TMP/packaged"
(cd "$TREE" && find . -type f -o -type l; echo ./share/doc/zelmora/changelog.gz) | sed 's|^\./||' | sort >"$TMP/installed"
diff "$TMP/installed" "$TMP/packaged" >"$TMP/diff" || fail "the package differs from the tree: $(cat "$TMP/diff")"
for f in games/zelmora libexec/zelmora/zelmora share/applications/org.zelmora.Zelmora.desktop \
         share/man/man6/zelmora.6.gz share/doc/zelmora/copyright share/doc/zelmora/README.md \
         share/zelmora/qelvant_sc.dat share/icons/hicolor/scalable/apps/org.zelmora.Zelmora.svg; do
    grep -qx "$f" "$TMP/packaged" || fail "$f is not in the package"
done
root=$TMP/root
dpkg-deb -x "$deb" "$root"
file "$root/usr/libexec/zelmora/zelmora" | grep -q ", stripped" || fail "the program is not stripped"
zcat "$root/usr/share/doc/zelmora/changelog.gz" | grep -q "^ -- $MAINTAINER  " || fail "the changelog is not signed by the maintainer"

[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$MAINTAINER" ] || fail "maintainer $(dpkg-deb -f "$deb" Maintainer)"
packages() { dpkg-deb -f "$deb" "$1" | tr -d ' ' | tr ',' '\n' | sed 's/(.*//'; }
depends=$(packages Depends)
recommends=$(packages Recommends)
for p in fonts-ipafont-mincho libqt6widgets6 libsdl2-2.0-0 libasound2; do
    grep -qx "$p" <<<"$depends" || fail "$p is not among the dependencies: $depends"
done
for p in qt6-translations-l10n qt6-wayland; do
    grep -qx "$p" <<<"$recommends" || fail "$p is not recommended: $recommends"
    grep -qx "$p" <<<"$depends" && fail "$p is a dependency"
done
for p in xvfb xdotool imagemagick libgtest-dev desktop-file-utils appstream x11-utils lintian; do
    grep -qx "$p" <<<"$depends$recommends" && fail "the test tool $p is a dependency"
done

# Informational tags are let through; each one that is a false positive is overridden, with
# the reason, in packaging/lintian-overrides.
lintian --pedantic --allow-root --fail-on error,warning "$deb" >"$TMP/lintian.log" 2>&1 &&
    ! grep -qE '^[EW]: ' "$TMP/lintian.log" || fail "lintian: $(cat "$TMP/lintian.log")"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.zelmora.Zelmora.metainfo.xml" >"$TMP/as.log" 2>&1 &&
    ! grep -qE '^[EW]: ' "$TMP/as.log" || fail "metainfo: $(cat "$TMP/as.log")"
grep -q "example\.org" -r "$root" && fail "a placeholder address is in the package: $(grep -l -r "example\.org" "$root")"

# The unpacked command finds its program and data in the throwaway root.
help=$(cd / && env -u XDG_DATA_HOME HOME="$TMP/home" "$root/usr/games/zelmora" --help) || fail "the unpacked command failed"
grep -qF "$root/usr/share/zelmora:" <<<"$help" || fail "the unpacked command does not name its data: $help"
echo "PASS"
