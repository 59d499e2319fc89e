// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts in the player's language: the language chosen from the locale, and its
// catalogue looked up through the host. The program's own texts are the original Japanese
// ones; they are the catalogues' source texts.
#pragma once

#include <string>
#include <vector>

// Marks a text of the window where it is written, so that lupdate finds it for the
// catalogues (tools/update-translations); the text is looked up where it is shown.
namespace Zelmora {
constexpr const char* Text(const char* original) { return original; }
}  // namespace Zelmora

struct RuntimeError;

// The language of the window's texts, chosen the usual way from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG: "ja" under a Japanese locale, "" under C or POSIX or when none is
// set (both show the originals), the catalogue's name ("de", "pt_BR", "zh_CN") under a
// locale that has one, and "en" under every other locale. The Qt host also loads Qt's own
// labels by it.
std::string ChosenLanguage();

// Whether the window shows its original texts: under Japanese, C and POSIX.
bool ShowsOriginals();

// Where the catalogues are, for a program that does not lie beside them (the tests); by
// default <exe dir>/translations, else <exe dir>/../../share/zelmora/translations.
void UseCatalogueFolder(const std::string& folder);

// The text in the chosen language, from its original; a text the catalogue does not hold
// comes back unchanged. The second form then puts the arguments in place of "%1", "%2" …,
// in one pass, so that an argument holding a "%2" stays as it is.
std::string Translate(const std::string& source);
std::string Translate(const std::string& source, const std::vector<std::string>& args);

// The line that the error box adds for the player under a translated interface, in English
// "MAJ8B.BMP in ~/.local/share/zelmora is not a bitmap file.", with the working folder, in
// which files are found by their bare names, and the home folder shown as ~. Empty for an
// error that names no file, and under the originals, whose box keeps its one original line.
std::string PlayerLine(const RuntimeError& error);
