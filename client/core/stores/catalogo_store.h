// The packaged catalogue in the current language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contract/catalogo.h"

namespace kvr {

// Each language's catalogue is kept once loaded, so a record that a screen holds across a change of
// language goes stale but never dangles.
class CatalogoStore {
public:
    // "pt-BR" or "en".
    static std::string Desejado();
    static void Carregar();

    // Follows the language. Empty when the resource is missing or damaged.
    static const Catalogo& Atual();
    static bool Pronto();

    // Null when there is none. These answer from the last load, whatever the language is now.
    static const OperadorDto* Operador(std::string_view operatorId);
    static const OperadorDto* OperadorPorNome(std::string_view displayName);
    static const ItemDto* Item(std::string_view nome);

    // In catalogue order.
    static std::vector<const OperadorDto*> OperadoresDa(std::string_view rota);
    static std::vector<const ModuloDto*> ModulosDa(std::string_view coluna);
    static std::vector<const DoutrinaDto*> DoutrinasDa(std::string_view rota);
    static const std::vector<ModuloTaticoDto>& ModulosTaticos() { return Atual().ModulosTaticos; }
    static const std::vector<DoutrinaEquipeDto>& DoutrinasDeEquipe() {
        return Atual().DoutrinasDeEquipe;
    }
    static const std::vector<GatilhoFaseDto>& GatilhosDeFase() { return Atual().GatilhosDeFase; }

    static std::vector<std::string> ResultadoDaFila(const std::vector<std::string>& fila);
    static int CustoDaFila(const std::vector<std::string>& fila);

    // A module's effect for a full family of ten: every run of digits is multiplied.
    static std::string PorDez(std::string_view efeito);

    static void Reset();
};

}  // namespace kvr
