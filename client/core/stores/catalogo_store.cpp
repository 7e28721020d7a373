/*
 * Loads the packaged catalogue for the current language and answers searches in it. The shared
 * state holds one indexed catalogue for each language and a pointer to the one loaded last. Atual
 * and the lists built on it switch when the language changes, while the single lookups stay with
 * the last load. The records handed out point into these catalogues, so they live until Reset.
 */
#include "client/core/stores/catalogo_store.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/string_map.h"
#include "client/ui-toolkit/text/textos.h"
#include "contract/catalogo_codec.h"
#include "contract/inventario.h"
#include "platform/app/log.h"
#include "platform/io/resources.h"

namespace kvr {
namespace {

// The indexes point into the vectors of the catalogue beside them. Changing those vectors or
// copying the struct would leave the pointers aimed at the wrong records.
struct IndexedCatalogue {
    Catalogo catalogo;
    StringMap<const ItemDto*> itemPorNome;
    StringMap<const OperadorDto*> opPorId;
    StringMap<const OperadorDto*> opPorNome;

    // A catalogue without items counts as not loaded, so Carregar reads it again after a failure.
    bool Pronto() const { return !catalogo.Itens.empty(); }

    void Adopt(Catalogo loaded) {
        *this = {.catalogo = std::move(loaded)};
        // The pointers are taken after the move, when the records are in their final place. If two
        // records share a key, the later one wins.
        for (const ItemDto& item : catalogo.Itens) itemPorNome[item.Nome] = &item;
        for (const OperadorDto& operador : catalogo.Operadores) {
            opPorId[operador.Id] = &operador;
            opPorNome[operador.Nome] = &operador;
        }
    }
};

struct State {
    IndexedCatalogue portuguese;
    IndexedCatalogue english;
    // Points to one of the two above, and is null until the first load.
    IndexedCatalogue* atual = nullptr;
};

State& Shared() {
    static State state;
    return state;
}

bool WantsEnglish() {
    return Textos::Atual() == Textos::Idioma::En;
}

IndexedCatalogue& Wanted() {
    return WantsEnglish() ? Shared().english : Shared().portuguese;
}

Catalogo ReadPackagedCatalogue() {
    auto bytes = Resources::Read(WantsEnglish() ? "catalogo_en" : "catalogo", ".bin");
    // The other language is better than no catalogue. It is then kept as the wanted language's
    // catalogue, so the next load does not read again if it has items.
    if (!bytes) bytes = Resources::Read(WantsEnglish() ? "catalogo" : "catalogo_en", ".bin");
    if (!bytes) {
        Log::Error(
            "[catálogo] recurso catalogo.bin ausente; rode o gerador de tools/assets (alvo "
            "resources).");
        return {};
    }
    try {
        Catalogo catalogo = CatalogoCodec::Desserializar(*bytes);
        if (catalogo.Idioma != CatalogoStore::Desejado()) {
            Log::Warning(fmt::format(
                "[catálogo] pedido {}, veio {} — exibindo o que veio até o servido chegar.",
                CatalogoStore::Desejado(), catalogo.Idioma));
        }
        return catalogo;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[catálogo] arquivo ilegível: {}", error.what()));
        return {};
    }
}

// The member pointer picks which index to search, so one function serves ids and names alike. Null
// is the answer for an empty key, an unknown key or a catalogue that could not be read.
template <class Record>
const Record* Lookup(StringMap<const Record*> IndexedCatalogue::*index, std::string_view key) {
    if (key.empty()) return nullptr;
    // Carregar sets the current catalogue even when reading failed, so the dereference below holds
    // and finds empty indexes.
    if (!CatalogoStore::Pronto()) CatalogoStore::Carregar();
    const StringMap<const Record*>& records = Shared().atual->*index;
    const auto found = records.find(key);
    return found == records.end() ? nullptr : found->second;
}

// Returns pointers into the given vector, so it must be one that outlives the result, such as a
// vector of the kept catalogue.
template <class Record>
std::vector<const Record*> Where(const std::vector<Record>& records, std::string Record::*field,
                                 std::string_view value) {
    std::vector<const Record*> found;
    for (const Record& record : records) {
        if (record.*field == value) found.push_back(&record);
    }
    return found;
}

}  // namespace

std::string CatalogoStore::Desejado() {
    return WantsEnglish() ? "en" : "pt-BR";
}

void CatalogoStore::Carregar() {
    IndexedCatalogue& wanted = Wanted();
    if (!wanted.Pronto()) wanted.Adopt(ReadPackagedCatalogue());
    Shared().atual = &wanted;
}

const Catalogo& CatalogoStore::Atual() {
    // Also true before the first load, when the pointer is null. A catalogue that failed to load
    // is not retried here, since it is already the current one.
    if (Shared().atual != &Wanted()) Carregar();
    return Shared().atual->catalogo;
}

bool CatalogoStore::Pronto() {
    return Shared().atual && Shared().atual->Pronto();
}

const OperadorDto* CatalogoStore::Operador(std::string_view operatorId) {
    return Lookup(&IndexedCatalogue::opPorId, operatorId);
}

const OperadorDto* CatalogoStore::OperadorPorNome(std::string_view displayName) {
    return Lookup(&IndexedCatalogue::opPorNome, displayName);
}

const ItemDto* CatalogoStore::Item(std::string_view nome) {
    return Lookup(&IndexedCatalogue::itemPorNome, nome);
}

std::vector<const OperadorDto*> CatalogoStore::OperadoresDa(std::string_view rota) {
    return Where(Atual().Operadores, &OperadorDto::Rota, rota);
}

std::vector<const ModuloDto*> CatalogoStore::ModulosDa(std::string_view coluna) {
    return Where(Atual().Modulos, &ModuloDto::Coluna, coluna);
}

std::vector<const DoutrinaDto*> CatalogoStore::DoutrinasDa(std::string_view rota) {
    return Where(Atual().Doutrinas, &DoutrinaDto::Rota, rota);
}

std::vector<std::string> CatalogoStore::ResultadoDaFila(const std::vector<std::string>& fila) {
    return Inventario::Resultado(Atual(), fila);
}

int CatalogoStore::CustoDaFila(const std::vector<std::string>& fila) {
    return Inventario::Custo(Atual(), fila);
}

// Walks the text in pieces: a whole run of digits, or else a single byte. "+5% por 12s" becomes
// "+50% por 120s". Splitting other text by bytes does no harm, because UTF-8 never uses digit
// bytes inside a longer character.
std::string CatalogoStore::PorDez(std::string_view efeito) {
    std::string result;
    while (!efeito.empty()) {
        const std::string_view digits = efeito.substr(0, efeito.find_first_not_of("0123456789"));
        const std::string_view piece = digits.empty() ? efeito.substr(0, 1) : digits;
        if (const std::optional<int> value = ParseInt(digits)) {
            // The wider type holds ten times any int: 2147483647 gives 21474836470 without
            // overflow.
            result += std::to_string(std::int64_t{*value} * 10);
        } else {
            // Takes other characters, and digits that ParseInt refuses, as they stand.
            result += piece;
        }
        // A piece is never empty, so each round shortens the text and the loop ends.
        efeito.remove_prefix(piece.size());
    }
    return result;
}

void CatalogoStore::Reset() {
    // Destroys both catalogues, so records handed out earlier must no longer be used.
    Shared() = {};
}

}  // namespace kvr
