# SPDX-License-Identifier: GPL-3.0-or-later
# Where the texts to translate come from, for tools/update-translations and
# tools/check-translations; sourced from the top of the tree.

# Qt's translation tools, from where Debian's Qt 6 puts them.
QT_BINS=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)

# Runs lupdate over the program's own sources (not the tests, tools or benchmarks) into the
# given .ts files. `Zelmora::Text` marks a text for it; the texts have one context,
# "Zelmora". The parser's remarks on the code (it knows no C++ beyond Qt's) are left out.
window_texts() {
    local list
    list=$(mktemp)
    git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | grep -Ev '^(tests|tools|bench)/' >"$list"
    local status=0
    "$QT_BINS/lupdate" -silent -locations none -no-obsolete -tr-function-alias QT_TR_NOOP+=Text \
        "@$list" -ts "$@" 2>/dev/null || status=$?
    rm -f "$list"
    return $status
}

# Prints the template of the desktop entry's and the metainfo's texts, without dates, so
# that it depends on the texts alone. The entry's name is the program's and stays as it is.
desktop_texts() {
    local pot
    pot=$(mktemp)
    xgettext --from-code=UTF-8 --omit-header --no-wrap --no-location -L Desktop -k -kGenericName -kComment -kKeywords \
        -o "$pot" packaging/org.zelmora.Zelmora.desktop.in
    xgettext --from-code=UTF-8 --omit-header --no-wrap --no-location -j -o "$pot" packaging/org.zelmora.Zelmora.metainfo.xml.in
    # A header for msgmerge: the texts are UTF-8.
    printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
    cat "$pot"
    rm -f "$pot"
}
