/*
 * Reads the embedded text tables once, on the first lookup, into one map that holds both
 * languages, then answers each key from the wording of the language asked for. The current
 * language is shared static state. Until Iniciar runs it is Portuguese, whatever the preferences
 * hold.
 */
#include "client/ui-toolkit/text/textos.h"

#include "base/embedded_file.h"
#include "base/string_map.h"
#include "contract/text_rows.h"
#include "platform/app/process.h"
#include "platform/io/preferences.h"

namespace kvr {

std::span<const EmbeddedFile> InterfaceTextFiles();

namespace {

constexpr const char* LanguageKey = "kvr.idioma";

StringMap<TextRow> ReadTable() {
    StringMap<TextRow> table;
    for (const EmbeddedFile& file : InterfaceTextFiles()) {
        // An entry already in the table stays, so of two rows with one key the first read counts.
        for (const TextRow& row : ParseTextRows(file.text)) table.emplace(row.key, row);
    }
    return table;
}

const std::string* Lookup(Textos::Idioma idioma, std::string_view key) {
    static const StringMap<TextRow> table = ReadTable();
    const auto row = table.find(key);
    if (row == table.end()) return nullptr;
    return idioma == Textos::Idioma::PtBr ? &row->second.portuguese : &row->second.english;
}

// Keys are often temporaries, so a missing one is shown from a copy that stays.
const std::string& KeepMissingKey(std::string_view key) {
    // Gains one entry for each distinct missing key and is never emptied, since callers may still
    // hold references to its keys.
    static StringMap<bool> missing;
    const auto kept = missing.find(key);
    return kept != missing.end() ? kept->first : missing.emplace(key, true).first->first;
}

}  // namespace

void Textos::Iniciar() {
    // Any system language other than "pt" starts in English.
    const Idioma system = Process::SystemLanguage() == "pt" ? Idioma::PtBr : Idioma::En;
    atual = static_cast<Idioma>(Preferences::GetInt(LanguageKey, static_cast<int>(system)));
}

void Textos::SetAtual(Idioma idioma) {
    atual = idioma;
    Preferences::SetInt(LanguageKey, static_cast<int>(idioma));
}

const std::string& Textos::TNoIdioma(Idioma idioma, std::string_view chave) {
    const std::string* text = Lookup(idioma, chave);
    return text ? *text : KeepMissingKey(chave);
}

const std::string* Textos::Find(std::string_view chave) {
    return Lookup(atual, chave);
}

}  // namespace kvr
