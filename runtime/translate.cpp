// SPDX-License-Identifier: GPL-3.0-or-later
// Language choice, and the catalogue looked up through the host.
#include "translate.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "host.h"
#include "program.h"
#include "service_state.h"

namespace {

std::string catalogueFolder;  // set once, before the first program runs

struct TranslationValues {
    bool catalogueChosen = false;  // loaded for this program's language, or none is needed
};
ServiceState<TranslationValues> translation;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsCLocale(const std::string& locale) {
    return locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
}

// The language part of a locale name: "ja" of "ja_JP.UTF-8".
std::string LanguageOf(const std::string& locale) { return locale.substr(0, locale.find_first_of("_.@")); }

std::vector<std::string> CatalogueFolders() {
    if (!catalogueFolder.empty()) return {catalogueFolder};
    std::error_code failed;
    std::string exeDir = std::filesystem::read_symlink("/proc/self/exe", failed).parent_path().string();
    return {exeDir + "/translations", exeDir + "/../../share/zelmora/translations"};
}

}  // namespace

std::string ChosenLanguage() {
    // The locale of messages: the first of these that is set and not empty.
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Environment(name);
        if (!locale.empty()) break;
    }
    // Under C no language is chosen, and the list in LANGUAGE is not read either.
    if (locale.empty() || IsCLocale(locale)) return "";
    // LANGUAGE lists the player's languages by preference; those without a translation of
    // ours are passed over, and the locale decides when none is left.
    std::string list = Environment("LANGUAGE");
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = std::min(list.find(':', start), list.size());
        std::string entry = list.substr(start, end - start);
        start = end + 1;
        if (IsCLocale(entry)) return "";
        std::string language = LanguageOf(entry);
        if (language == "ja" || language == "en") return language;
    }
    return LanguageOf(locale) == "ja" ? "ja" : "en";
}

void UseCatalogueFolder(const std::string& folder) { catalogueFolder = folder; }

namespace {

// The language is chosen anew at each program's first look-up.
void ChooseCatalogue() {
    translation.catalogueChosen = true;
    Host& host = TheHost();
    std::string language = ChosenLanguage();
    if (language != "en") {  // the originals need no catalogue
        host.loadCatalogue("", "");
        return;
    }
    std::vector<std::string> folders = CatalogueFolders();
    for (const std::string& folder : folders)
        if (host.loadCatalogue("zelmora_" + language, folder)) return;
    // The program still works, but in a language the player did not ask for.
    std::string where = folders.front();
    for (std::size_t i = 1; i < folders.size(); ++i) where += " or " + folders[i];
    std::fprintf(stderr, "zelmora: no zelmora_%s.qm in %s; the window keeps its original texts\n",
                 language.c_str(), where.c_str());
}

}  // namespace

std::string Translate(const std::string& source) {
    if (!translation.catalogueChosen) ChooseCatalogue();
    return TheHost().translate(source);
}

std::string Translate(const std::string& source, const std::string& arg) {
    std::string text = Translate(source);
    for (std::size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + arg.size()))
        text.replace(at, 2, arg);
    return text;
}

std::string PlayerLine(const RuntimeError& error) {
    if (error.file.empty() || ChosenLanguage() != "en") return "";
    std::string folder = WorkingFolder();
    const char* home = std::getenv("HOME");
    std::string prefix = home && *home ? home : "";
    while (prefix.size() > 1 && prefix.back() == '/') prefix.pop_back();
    if (prefix.size() > 1 && (folder == prefix || folder.rfind(prefix + "/", 0) == 0))
        folder = "~" + folder.substr(prefix.size());
    return error.file + " in " + folder + " " + error.problem + ".";
}
