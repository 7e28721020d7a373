// A team resolved for a match. An empty text or list is no choice: the match uses its default.
#pragma once

#include <string>
#include <vector>

namespace kvr {

// Personality weights come in the order aggression, farming, killing, teamplay, objectives,
// caution.
struct FasePersonalidadeDto {
    std::string Gatilho;
    int Valor = 0;  // the trigger's threshold
    std::vector<int> Personalidade;

    bool operator==(const FasePersonalidadeDto&) const = default;
};

struct OperadorEscolhaDto {
    std::string Rota;
    std::string Operador;
    std::vector<std::string> Modulos;  // ten red, ten green, ten blue; "" is an empty slot
    std::vector<std::string> OrdemDeCompra;
    std::vector<int> Personalidade;
    std::string Protocolo;
    std::string Doutrina;
    std::vector<std::string> ModulosTaticos;
    std::vector<FasePersonalidadeDto> Fases;

    bool operator==(const OperadorEscolhaDto&) const = default;
};

struct TimeDto {
    std::string DoutrinaDeEquipe;
    std::vector<OperadorEscolhaDto> Operadores;

    bool operator==(const TimeDto&) const = default;
};

}  // namespace kvr
