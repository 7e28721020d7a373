// Portraits and icons by name, loaded on first use and kept, misses included.
#pragma once

#include <string_view>

namespace kvr {

class Texture;

// A missing icon gives null; a missing portrait gives the empty one.
class ArtCache {
public:
    static const Texture* Retrato(std::string_view key);
    static const Texture* Vazio();

    // All icons share one cache keyed by the bare name, so the folder asked first wins.
    static const Texture* IconeModulo(std::string_view nome);
    static const Texture* IconeItem(std::string_view nome);
    static const Texture* IconeHabilidade(std::string_view nome);
    static const Texture* IconeRota(std::string_view rota);
    static const Texture* IconeProtocolo(std::string_view nomeProtocolo);
    static const Texture* Marca();
    static const Texture* MarcaWordmark();
    // By its path below "Icones/".
    static const Texture* Icone(std::string_view nome);

    static void Reset();
};

}  // namespace kvr
