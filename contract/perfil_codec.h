// The binary record of a profile: its only stored and transmitted form.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "contract/perfil.h"

namespace kvr {

class PerfilCodec {
public:
    static constexpr int VersaoAtual = 6;

    // Migrates the profile, then writes the current version. Throws DataError with the
    // sentence of Recusa rather than write a record that could not be read back.
    static std::vector<std::uint8_t> Serializar(PerfilDto& perfil);
    static std::vector<std::uint8_t> SerializarLegadoV1(const PerfilDto& perfil);

    // Why the profile does not fit a record, as a sentence of PerfilRecusa; "" when it fits.
    static std::string Recusa(const PerfilDto& perfil);

    // Reads any version, without migrating. On failure `perfil` is empty.
    static bool TentarDesserializar(std::span<const std::uint8_t> bytes, PerfilDto& perfil);
    // Reads and migrates; an unreadable record gives an empty profile.
    static PerfilDto Desserializar(std::span<const std::uint8_t> bytes);

    // The version that the header claims; 0 when there is no header.
    static int VersaoDosDados(std::span<const std::uint8_t> bytes);

    // Whether the bytes are exactly what their version's writer makes of the profile. Versions 2
    // to 5 have no writer, so they never are.
    static bool EhRepresentacaoCanonica(std::span<const std::uint8_t> bytes,
                                        const PerfilDto& perfil);
};

}  // namespace kvr
