// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts in the player's language: the language chosen from the locale, and the
// English catalogue looked up through the host. The program's own texts
// are the original Japanese ones; they are the catalogue's source texts.
#pragma once

#include <string>

struct RuntimeError;

// The language of the window's texts, chosen the usual way from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG: "ja" under a Japanese locale, "" under C or POSIX or when none is
// set (both show the originals), "en" under every other locale, English being the only
// translation. The Qt host also loads Qt's own labels by it.
std::string ChosenLanguage();

// Where the catalogues are, for a program that does not lie beside them (the tests); by
// default <exe dir>/translations, else <exe dir>/../../share/zelmora/translations.
void UseCatalogueFolder(const std::string& folder);

// The text in the chosen language, from its original; a text the catalogue does not hold
// comes back unchanged. The second form then puts `arg` in place of "%1".
std::string Translate(const std::string& source);
std::string Translate(const std::string& source, const std::string& arg);

// The line that the error box adds for the player under the English interface: "MAJ8B.BMP
// in ~/.local/share/zelmora is not a bitmap file.", with the working folder, in which files
// are found by their bare names, and the home folder shown as ~. Empty for an error that
// names no file, and under the other languages, whose box keeps its one original line.
std::string PlayerLine(const RuntimeError& error);
