/*
 * Chooses the text to show for ranks, item categories, protocols, doctrines and other catalogue
 * content. Most lookups build a key for the text table and end in Label, which falls back on the
 * text given by the caller. Protocol and DoctrineDescription also search the catalogue, each with
 * its own order of preference. Rank and ProfileRefusalText work the other way round: they
 * recognise a finished text and translate it.
 */
#include "client/ui-toolkit/text/content_labels.h"

#include <fmt/core.h>

#include "base/text.h"
#include "client/core/stores/catalogo_store.h"
#include "client/ui-toolkit/text/textos.h"
#include "contract/perfil_limites.h"

namespace kvr {
namespace {

constexpr std::string_view RankKeys[] = {
    "content.rank.iron",     "content.rank.bronze",  "content.rank.silver", "content.rank.gold",
    "content.rank.platinum", "content.rank.diamond", "content.rank.master"};

// The word must end where the text ends or before white space, so "Ouro II" starts with "Ouro" but
// "Ourossauro" does not. The length is tested first, so no code point is read past the end.
bool StartsWithWord(std::string_view text, std::string_view word) {
    std::size_t end = word.size();
    return EqualsIgnoreCase(text.substr(0, end), word) &&
           (end == text.size() || IsWhiteSpace(NextCodePoint(text, end)));
}

std::string ContentKey(std::string_view type, std::string_view id, std::string_view field) {
    return fmt::format("editor.content.{}.{}.{}", type, id, field);
}

}  // namespace

std::string CommandDeckContentLabels::Label(std::string_view key, std::string_view fallback) {
    const std::string* text = Textos::Find(key);
    return text ? *text : std::string(fallback);
}

// The value may arrive in either language, so each rank word is tried in both, whatever the
// current one is. A value that matches no rank comes back unchanged.
std::string CommandDeckContentLabels::Rank(std::string_view value) {
    for (const std::string_view key : RankKeys) {
        for (const Textos::Idioma idioma : {Textos::Idioma::PtBr, Textos::Idioma::En}) {
            const std::string& word = Textos::TNoIdioma(idioma, key);
            if (!StartsWithWord(value, word)) continue;
            // Only the word is replaced, and the rest keeps its leading space: if the table pairs
            // "Ouro" with "Gold", "Ouro II" becomes "Gold" + " II" in English.
            return Textos::T(key) + std::string(value.substr(word.size()));
        }
    }
    return std::string(value);
}

std::string CommandDeckContentLabels::ItemCategory(std::string_view value) {
    return Label(fmt::format("content.itemCategory.{}", value), value);
}

std::string CommandDeckContentLabels::Protocol(std::string_view key, std::string_view fallback,
                                               bool lore) {
    for (const ProtocoloDto& protocol : CatalogoStore::Atual().Protocolos) {
        if (protocol.Chave != key && protocol.Nome != key) continue;
        // The table is keyed by Chave, so a protocol found by its name must be switched to it
        // before the key is built. With no match, the caller's key is used as it is.
        key = protocol.Chave;
        if (fallback.empty()) fallback = lore ? protocol.Lore : protocol.Efeito;
        break;
    }
    const char* field = lore ? "lore" : "description";
    return Label(fmt::format("content.protocol.{}.{}", key, field), fallback);
}

std::string CommandDeckContentLabels::ProtocolDescription(std::string_view key,
                                                          std::string_view fallback) {
    return Protocol(key, fallback, /*lore=*/false);
}

std::string CommandDeckContentLabels::ProtocolLore(std::string_view key,
                                                   std::string_view fallback) {
    return Protocol(key, fallback, /*lore=*/true);
}

// The order is text table, role doctrines, team doctrines, fallback. Unlike in Protocol, the
// catalogue's description beats a fallback that the caller supplies.
std::string CommandDeckContentLabels::DoctrineDescription(std::string_view key,
                                                          std::string_view fallback) {
    if (const std::string* text = Textos::Find(ContentKey("doctrine", key, "desc"))) return *text;
    for (const DoutrinaDto& doctrine : CatalogoStore::Atual().Doutrinas) {
        if (doctrine.Id == key) return doctrine.Descricao;
    }
    for (const DoutrinaEquipeDto& doctrine : CatalogoStore::DoutrinasDeEquipe()) {
        if (doctrine.Id == key) return doctrine.Descricao;
    }
    return std::string(fallback);
}

std::string ContentText(std::string_view type, std::string_view id, std::string_view fallback,
                        std::string_view field) {
    return CommandDeckContentLabels::Label(ContentKey(type, id, field), fallback);
}

std::string Caption(std::string_view type, std::string_view id, std::string_view fallback,
                    std::string_view field) {
    // Outside English the table is not consulted at all, so an entry there cannot replace the
    // caller's text.
    if (Textos::Atual() != Textos::Idioma::En) return std::string(fallback);
    return ContentText(type, id, fallback, field);
}

std::string ProfileRefusalText(std::string_view sentence) {
    // The limits in the English sentences are plain text, so a changed limit has to be changed
    // here by hand.
    static constexpr std::pair<std::string_view, std::string_view> Refusals[] = {
        {PerfilRecusa::BuildsDemais, "The profile has reached its limit of 512 builds."},
        {PerfilRecusa::FilaCheia, "The queue has reached its limit of 4096 items."},
        {PerfilRecusa::TextoLongo, "A profile text is longer than 128 characters."},
        {PerfilRecusa::PerfilCheio, "The profile is full. Delete builds or shorten item queues."},
        {PerfilRecusa::DadosInvalidos, "The profile holds data that cannot be saved."},
    };
    for (const auto& [portuguese, english] : Refusals) {
        // The whole sentence must match; one that differs by a single character is passed through
        // untranslated.
        if (sentence == portuguese) return L(portuguese, english);
    }
    return std::string(sentence);
}

}  // namespace kvr
