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

// The catalogues there are, by name.
const char* const kCatalogues[] = {"en", "de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "zh_CN", "ko"};

// The language of a locale name or of an entry of LANGUAGE that the window can speak, or ""
// when it has none: "ja" of "ja_JP.UTF-8", "de" of "de_AT". Portuguese of any country reads
// the Brazilian catalogue; Chinese reads the simplified one where that is the written form,
// and none where the traditional one is.
std::string OurLanguage(const std::string& locale) {
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    std::string language = name.substr(0, name.find('_'));
    std::string territory = name.size() > language.size() ? name.substr(language.size() + 1) : "";
    if (language == "ja") return language;
    if (language == "pt") return "pt_BR";
    if (language == "zh") return territory == "TW" || territory == "HK" || territory == "MO" ? "" : "zh_CN";
    for (const char* catalogue : kCatalogues)
        if (language == catalogue) return language;
    return "";
}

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
        std::string language = OurLanguage(entry);
        if (!language.empty()) return language;
    }
    std::string language = OurLanguage(locale);
    return language.empty() ? "en" : language;
}

bool ShowsOriginals() {
    std::string language = ChosenLanguage();
    return language.empty() || language == "ja";
}

void UseCatalogueFolder(const std::string& folder) { catalogueFolder = folder; }

namespace {

// The language is chosen anew at each program's first look-up.
void ChooseCatalogue() {
    translation.catalogueChosen = true;
    Host& host = TheHost();
    if (ShowsOriginals()) {  // the originals need no catalogue
        host.loadCatalogue("", "");
        return;
    }
    std::string language = ChosenLanguage();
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

std::string Translate(const std::string& source, const std::vector<std::string>& args) {
    std::string text = Translate(source), filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t n = i + 1 < text.size() ? std::size_t(text[i + 1] - '1') : args.size();
        if (text[i] == '%' && n < args.size()) {
            filled += args[n];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::string PlayerLine(const RuntimeError& error) {
    if (error.file.empty() || ShowsOriginals()) return "";
    std::string folder = WorkingFolder();
    const char* home = std::getenv("HOME");
    std::string prefix = home && *home ? home : "";
    while (prefix.size() > 1 && prefix.back() == '/') prefix.pop_back();
    if (prefix.size() > 1 && (folder == prefix || folder.rfind(prefix + "/", 0) == 0))
        folder = "~" + folder.substr(prefix.size());
    //: The error box's line for the player: %1 a file, %2 its folder, %3 what is wrong with it,
    //: one of the texts that begin "is" or "cannot".
    return Translate(Zelmora::Text("%1 in %2 %3."), {error.file, folder, Translate(error.problem)});
}
