// A recorded match, or one streamed segment of it: cast, frames, events and post-game summaries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contract/time_dto.h"

namespace kvr {

struct ReplayUnidade {
    int Id = 0;
    int Time = 0;      // 0 Team1, 1 Team2, 2 Neutral
    std::string Tipo;  // the unit type's name, such as "Hero" or "Tower"
    std::string Nome;
    std::string Rota;
    std::string Corporacao;
    std::string ChaveRetrato;
    int MaxHp = 0;

    bool operator==(const ReplayUnidade&) const = default;
};

// The bits of ReplayEstado::Bandeiras.
struct ReplayBandeira {
    static constexpr std::uint8_t Dead = 1;
    static constexpr std::uint8_t Recalling = 2;
    static constexpr std::uint8_t Invulnerable = 4;
};

// The bits of ReplayEstado::Estados.
struct ReplayCondicao {
    static constexpr std::uint16_t Stunned = 1;
    static constexpr std::uint16_t Silenced = 2;
    static constexpr std::uint16_t Rooted = 4;
    static constexpr std::uint16_t Taunted = 8;
    static constexpr std::uint16_t Slowed = 16;
    static constexpr std::uint16_t Blinded = 32;
    static constexpr std::uint16_t AttackBuff = 64;
    static constexpr std::uint16_t BlueBuff = 128;
    static constexpr std::uint16_t RedBuff = 256;
};

// One unit in one frame.
struct ReplayEstado {
    static constexpr int StepsPerMapUnit = 16;

    int Id = 0;
    std::int16_t X = 0;  // sixteenths of a map unit
    std::int16_t Y = 0;
    int Hp = 0;
    int MaxHp = 0;
    int Escudo = 0;
    std::uint8_t Nivel = 0;
    std::uint8_t Bandeiras = 0;  // ReplayBandeira
    std::uint8_t Carga = 0;      // percent of the maximum energy; heroes only
    std::uint8_t Xp = 0;         // percent of the way to the next level; heroes only
    std::uint16_t Estados = 0;   // ReplayCondicao

    bool operator==(const ReplayEstado&) const = default;
};

struct ReplayQuadro {
    int Tique = 0;
    std::vector<ReplayEstado> Unidades;

    bool operator==(const ReplayQuadro&) const = default;
};

// A newer server may send other values; they are kept as they come.
enum class ReplayEventoTipo : std::uint8_t {
    Abate,
    Lancamento,
    Compra,
    Intencao,
    Estrutura,
    Objetivo,
    FimDePartida,
    Morte,
    Configuracao,
};

struct ReplayEvento {
    // What an id can name besides a unit.
    static constexpr int Nobody = -1;
    static constexpr int WholeTeam1 = -2;
    static constexpr int WholeTeam2 = -3;

    int Tique = 0;
    ReplayEventoTipo Tipo = ReplayEventoTipo::Abate;
    int AtorId = 0;
    int AlvoId = Nobody;
    std::string Rotulo;

    bool operator==(const ReplayEvento&) const = default;
};

// A post-game row of the viewer's own team.
struct ReplayResumoOperador {
    int UnidadeId = 0;
    int Abates = 0;
    int Mortes = 0;
    int Assistencias = 0;
    int Nivel = 0;
    int Creditos = 0;
    std::vector<std::string> Itens;
    std::string Modulos;
    std::string Protocolo;
    std::uint8_t Agressividade = 0;
    std::uint8_t Farme = 0;
    std::uint8_t Caca = 0;
    std::uint8_t Equipe = 0;
    std::uint8_t Objetivos = 0;
    std::uint8_t Cautela = 0;

    bool operator==(const ReplayResumoOperador&) const = default;
};

// A post-game row of either team, with the build that the operator played.
struct ReplayResumoPartidaOperador {
    int UnidadeId = 0;
    int Time = 0;
    std::string OperadorId;
    std::string Nome;
    std::string Rota;
    std::string ChaveRetrato;
    int Abates = 0;
    int Mortes = 0;
    int Assistencias = 0;
    int Nivel = 0;
    int Creditos = 0;
    std::vector<std::string> Itens;
    std::string Modulos;
    std::string Protocolo;
    std::string Doutrina;
    std::string DoutrinaDeEquipe;
    std::vector<std::string> ModulosPosicionais;
    std::vector<std::string> ModulosTaticos;
    std::vector<std::string> OrdemDeCompra;
    std::vector<int> Personalidade;  // empty, or all six weights
    std::vector<FasePersonalidadeDto> Fases;

    bool operator==(const ReplayResumoPartidaOperador&) const = default;
};

struct Replay {
    int Versao = 2;
    int VersaoMenor = 5;
    int BlocosIgnorados = 0;
    int Semente = 0;
    int TiquesPorSegundo = 30;
    int TiquesPorQuadro = 3;
    int DuracaoTiques = 0;  // the last tick that the data covers
    std::string Desfecho;   // empty while the match runs
    std::vector<ReplayUnidade> Elenco;
    std::vector<ReplayQuadro> Quadros;
    std::vector<ReplayEvento> Eventos;
    std::vector<ReplayResumoOperador> ResumoDaEquipe;
    std::vector<ReplayResumoPartidaOperador> ResumoDaPartida;

    bool TemDesfechoFinal() const { return Desfecho == "Team1Wins" || Desfecho == "Team2Wins"; }

    bool operator==(const Replay&) const = default;
};

}  // namespace kvr
