// What a profile record can hold, and the sentences that refuse an edit or a save beyond it.
#pragma once

#include <cstddef>

namespace kvr {

// Texts count UTF-16 units. A replay's match summary has the same limits for a build.
struct PerfilLimites {
    static constexpr std::size_t Builds = 512;
    static constexpr std::size_t Rotas = 5;
    static constexpr std::size_t Modulos = 30;
    static constexpr std::size_t OrdemDeCompra = 4096;
    static constexpr std::size_t Pesos = 6;
    static constexpr std::size_t ModulosTaticos = 2;
    static constexpr std::size_t Fases = 3;
    static constexpr std::size_t Texto = 128;
    static constexpr std::size_t Nome = 48;
    static constexpr std::size_t Bytes = 256 * 1024;
};

// The screens map each sentence to a text key, so they must stay as they are.
struct PerfilRecusa {
    static constexpr const char* BuildsDemais = "O perfil atingiu o limite de 512 builds.";
    static constexpr const char* FilaCheia = "A fila atingiu o limite de 4096 itens.";
    static constexpr const char* TextoLongo = "Um texto do perfil passa de 128 caracteres.";
    static constexpr const char* PerfilCheio =
        "O perfil está cheio. Exclua builds ou encurte as filas de itens.";
    static constexpr const char* DadosInvalidos = "O perfil tem dados que não podem ser salvos.";
};

}  // namespace kvr
