// The account's picture: one checked PNG or JPEG file that never leaves the device.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace kvr {

class Texture;

enum class ProblemaDeAvatar {
    Nenhum,
    ArquivoAusente,
    ArquivoMuitoGrande,
    TipoNaoSuportado,
    DimensoesInvalidas,
    DecodificacaoFalhou,
    GravacaoFalhou,
};

// The enumerator's name.
std::string_view ToString(ProblemaDeAvatar problema);

class AvatarLocalStore {
public:
    static constexpr std::size_t MaxBytes = 5 * 1024 * 1024;

    // Null when there is none. Ask each frame: an import or a removal destroys the old texture.
    static const Texture* Textura();
    static bool TemAvatar() { return Textura() != nullptr; }

    // A failure leaves the stored file and the picture shown as they were.
    static bool TentarImportar(const std::string& caminho, ProblemaDeAvatar& problema);
    static bool Remover(ProblemaDeAvatar& problema);

    // The next read loads the file again.
    static void Invalidar();

    static std::string CaminhoPersistido();
    // Reads a file that the player chose, unless it is too large to be an avatar.
    static ProblemaDeAvatar LerArquivo(const std::string& caminho, Bytes& bytes);
};

}  // namespace kvr
