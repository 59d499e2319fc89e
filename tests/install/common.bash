# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the install tests: the build folder $1 installed into a temporary DESTDIR
# with the prefix /usr, and the tree then moved elsewhere, as an unpacked package or a
# relocated prefix is. Sourced by the tests.
set -u
BUILD=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
DESTDIR="$TMP/dest" cmake --install "$BUILD" --prefix /usr >"$TMP/install.log" 2>&1 || fail "cmake --install failed"
mv "$TMP/dest/usr" "$TMP/moved"
TREE=$TMP/moved
ZELMORA=$TREE/games/zelmora
DATA_FILES="MAJ8B.BMP Figure.BMP OTO1.WAV OVER.WAV qelvant_sc.dat"
