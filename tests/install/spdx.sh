# SPDX-License-Identifier: GPL-3.0-or-later
# Every tracked source file names its licence in its first lines (tools/add-spdx puts the
# line there). Not among the tests until the sources carry the line.
set -u
"$(dirname "$0")/../../tools/add-spdx" --check || { echo "FAIL: run tools/add-spdx"; exit 1; }
echo "PASS"
