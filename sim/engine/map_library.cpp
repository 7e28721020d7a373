/*
 * Parses the embedded map files into one table keyed by the id written inside each file, and
 * answers lookups from it. The first call of any kind pays for the parsing, and a failure there
 * surfaces in that call. The table does not change afterwards, so the references handed out stay
 * good.
 */
#include "sim/engine/map_library.h"

#include <map>
#include <span>

#include <fmt/core.h>

#include "base/embedded_file.h"
#include "base/error.h"
#include "base/text.h"
#include "contract/map_codec.h"

namespace kvr {

std::span<const EmbeddedFile> EmbeddedMaps();

namespace {

using Definitions = std::map<std::string, MapDefinition, std::less<>>;

// The result is a view into the same bytes, cut by three when the text opens with the UTF-8 mark.
std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

Definitions Load() {
    Definitions definitions;
    for (const EmbeddedFile& file : EmbeddedMaps()) {
        const MapDefinition def = MapCodec::Ler(WithoutByteOrderMark(file.text));
        // When two files carry the same id, the later one replaces the earlier.
        definitions[def.Id] = def;
    }
    if (definitions.empty()) {
        throw StateError("Nenhum mapa embutido encontrado — data/maps/*.json não chegou à DLL.");
    }
    return definitions;
}

// The language locks the first load, and tries again after one that threw.
const Definitions& GarantirCache() {
    static const Definitions cache = Load();
    return cache;
}

}  // namespace

const MapDefinition& MapLibrary::Obter(std::string_view id) {
    const Definitions& definitions = GarantirCache();
    const auto found = definitions.find(id);
    if (found == definitions.end()) {
        throw ArgumentError(fmt::format("Mapa desconhecido: '{}'. Disponíveis: {}.", id,
                                        Join(Disponiveis(), ", ")));
    }
    return found->second;
}

bool MapLibrary::Existe(std::string_view id) {
    return GarantirCache().contains(id);
}

std::vector<std::string> MapLibrary::Disponiveis() {
    std::vector<std::string> ids;
    // The map is ordered by key, so the ids come out sorted.
    for (const auto& [id, def] : GarantirCache()) ids.push_back(id);
    return ids;
}

}  // namespace kvr
