// The binary form of the catalogue, as packaged in "catalogo" and "catalogo_en".
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "contract/catalogo.h"

namespace kvr {

class CatalogoCodec {
public:
    // Throws DataError on a foreign or damaged file. Bytes after the last list are ignored.
    static Catalogo Desserializar(std::span<const std::uint8_t> bytes);

    static std::vector<std::uint8_t> Serializar(const Catalogo& catalogo);
};

}  // namespace kvr
