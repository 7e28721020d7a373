// A battlefield as its JSON file describes it: one half, which the simulation mirrors.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kvr {

// Lengths are whole map units, unless the name ends in X10 (tenths) or X100 (hundredths).
struct MapaPontoDto {
    int X = 0;
    int Y = 0;

    bool operator==(const MapaPontoDto&) const = default;
};

struct MapaMuroDto {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    int MeiaLarguraX10 = 0;
    int AlturaX10 = 0;  // a wall no taller than eye height blocks movement but not sight
};

struct MapaRotaDto {
    std::vector<MapaPontoDto> Pontos;  // from Team1's side to Team2's
};

// Placed in whole-map coordinates, not mirrored; only the client reads it.
struct MapaDecorDto {
    std::string NomeLogico;
    std::string Variante;
    int XX10 = 0;
    int YX10 = 0;
    int YawGrausX10 = 0;
};

struct MapDefinition {
    int FormatoVersao = 0;
    std::string Id;
    int NavegacaoVersao = 0;
    int Tamanho = 0;
    int Celula = 0;
    int FolgaX100 = 0;  // the distance that a walkable point keeps from every wall
    int RecuoBase = 0;
    std::optional<MapaPontoDto> FonteBase;  // without it each fountain stands on its base
    int RioMeiaLarguraX10 = 0;
    std::optional<MapaPontoDto> ObjetivoA;  // the demon's pit
    std::optional<MapaPontoDto> ObjetivoB;  // the dragon's pit
    std::vector<MapaMuroDto> MeiosMuros;
    std::vector<MapaPontoDto> MeiasMoitas;
    std::vector<MapaPontoDto> MeiosCamps;
    std::vector<MapaPontoDto> MeiosBuffsAzuis;
    std::vector<MapaPontoDto> MeiosBuffsVermelhos;
    std::vector<MapaRotaDto> Rotas;  // mid, top, bottom; derived when empty
    std::vector<MapaDecorDto> Decores;
};

}  // namespace kvr
