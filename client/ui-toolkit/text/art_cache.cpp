/*
 * Turns names into resource paths and remembers the texture pointer found for each. The public
 * lookups pick a folder, lane and protocol names being translated to slugs first, and end in
 * Cached, which does the loading. Portraits and icons have separate maps in one shared state,
 * which Reset empties.
 */
#include "client/ui-toolkit/text/art_cache.h"

#include <span>

#include "base/string_map.h"
#include "platform/render/texture.h"

namespace kvr {
namespace {

struct Slug {
    std::string_view name;
    std::string_view slug;
};

constexpr Slug LaneSlugs[] = {{"Top", "rota-topo"},
                              {"Jungle", "rota-selva"},
                              {"Mid", "rota-meio"},
                              {"Bot", "rota-atirador"},
                              {"Support", "rota-suporte"}};

// Names are matched exactly, accents and case included: "Ignição" finds its slug, "ignicao" does
// not.
constexpr Slug ProtocolSlugs[] = {{"Golpear", "prot-golpear"},
                                  {"Piscar", "prot-piscar"},
                                  {"Ignição", "prot-ignicao"},
                                  {"Purificar", "prot-purificar"}};

// An unknown name gives an empty slug, for which Cached returns null without loading or storing
// anything.
std::string_view SlugOf(std::span<const Slug> slugs, std::string_view name) {
    for (const Slug& entry : slugs) {
        if (entry.name == name) return entry.slug;
    }
    return {};
}

using Cache = StringMap<const Texture*>;

struct State {
    Cache retratos;
    Cache icones;
};

State& Shared() {
    static State state;
    return state;
}

const Texture* Cached(Cache& cache, std::string_view folder, std::string_view name) {
    if (name.empty()) return nullptr;
    if (const auto entry = cache.find(name); entry != cache.end()) return entry->second;
    // The right side is evaluated first, so the entry appears only after Load has returned. A
    // stored null is not tried again until Reset.
    return cache[std::string(name)] = Texture::Load(std::string(folder).append(name)).get();
}

const Texture* Icon(std::string_view folder, std::string_view name) {
    return Cached(Shared().icones, folder, name);
}

}  // namespace

const Texture* ArtCache::Retrato(std::string_view key) {
    const Texture* portrait = Cached(Shared().retratos, "Retratos/", key);
    // An empty key ends here too. The result is still null if the empty portrait itself cannot be
    // loaded.
    return portrait ? portrait : Vazio();
}

const Texture* ArtCache::Vazio() {
    return Cached(Shared().retratos, "Retratos/", "vazio");
}

const Texture* ArtCache::IconeModulo(std::string_view nome) {
    return Icon("Icones/Modulos/", nome);
}

const Texture* ArtCache::IconeItem(std::string_view nome) {
    return Icon("Icones/Itens/", nome);
}

const Texture* ArtCache::IconeHabilidade(std::string_view nome) {
    return Icon("Icones/Habilidades/", nome);
}

const Texture* ArtCache::IconeRota(std::string_view rota) {
    return Icon("Icones/Rotas/", SlugOf(LaneSlugs, rota));
}

const Texture* ArtCache::IconeProtocolo(std::string_view nomeProtocolo) {
    return Icon("Icones/Protocolos/", SlugOf(ProtocolSlugs, nomeProtocolo));
}

const Texture* ArtCache::Marca() {
    return Icon("Icones/Marca/", "marca-logo-real");
}

const Texture* ArtCache::MarcaWordmark() {
    return Icon("Icones/Marca/", "marca-wordmark");
}

// The whole path is the cache key, so "Modulos/x" here and "x" through IconeModulo are two entries
// for one resource path.
const Texture* ArtCache::Icone(std::string_view nome) {
    return Icon("Icones/", nome);
}

// Drops the remembered pointers, so later lookups call Load again, even for earlier misses.
void ArtCache::Reset() {
    Shared() = {};
}

}  // namespace kvr
