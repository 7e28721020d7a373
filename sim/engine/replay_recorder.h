// Watches a running match from one side and writes down what that side may know of it. It only
// reads the match: a recorded match runs exactly as an unrecorded one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contract/replay.h"
#include "sim/content/hero_intent.h"
#include "sim/engine/enums.h"

namespace kvr {

class Match;
class Unit;
struct PersonalityPhase;
struct RoleDoctrine;
struct TacticalModule;
struct TeamDoctrine;

class ReplayRecorder {
public:
    enum class Audience {
        // The process that holds the whole match anyway.
        Local,
        // A viewer who has only the recording: it opens with a frame, and an action never names a
        // target that the side cannot see.
        Remote,
    };

    // Made before the match's first step; the match must outlive it. A neutral perspective is
    // Team1's.
    ReplayRecorder(const Match& match, int tiquesPorQuadro, TeamSide perspectiva,
                   Audience audience = Audience::Local);

    // Records the current tick. Called once after every step.
    void Amostrar();

    // For a remote viewer, once, after the last sample: a frame at the last tick and FimDePartida.
    void Encerrar();

    // Hands over the frames and events recorded since the previous call, as a replay that stands
    // alone: it lists every hero and every unit that it names. The outcome and the summaries are
    // left to the caller.
    Replay ExtrairSegmento();

    // For a reader that remembers a recorder: no two share a serial, though they may an address.
    std::uint64_t Serial() const { return serial; }

    const std::vector<ReplayEvento>& Eventos() const { return eventos; }
    const std::vector<ReplayQuadro>& Quadros() const { return quadros; }
    // Null for a unit that was never registered. An entry keeps its address and its first values.
    const ReplayUnidade* Unidade(int id) const;

    // The ReplayCondicao bits of the states that the unit is in.
    static std::uint16_t EstadosDe(const Unit& unit);

    // The actor of what a whole side does.
    static int AtorColetivo(TeamSide time) {
        return time == TeamSide::Team1 ? ReplayEvento::WholeTeam1 : ReplayEvento::WholeTeam2;
    }

private:
    struct Configuration {
        const RoleDoctrine* doctrine = nullptr;
        const TeamDoctrine* teamDoctrine = nullptr;
        std::array<const TacticalModule*, 2> modules{};
        const PersonalityPhase* phase = nullptr;
        int phaseIndex = -1;

        bool operator==(const Configuration&) const = default;
    };

    struct HeroSeen {
        std::optional<Configuration> configuration;
        std::optional<HeroIntent> intent;
        int decisionTargetId = -1;
        int items = 0;
        int kills = 0;
        int deaths = 0;
    };

    // A fallen structure has left the match, so what its event says is noted while it stands.
    struct Marco {
        int id;
        TeamSide team;
        std::string label;
    };

    void AnotarQuadro();
    void AnotarHeroi(const Unit& hero);
    void AnotarConfiguracao(const Unit& hero, HeroSeen& seen);
    void AnotarIntencao(const Unit& hero, HeroSeen& seen);
    void AnotarAcao(const Unit& hero);
    void CapturarMarcos();
    void AnotarMarcosDerrubados();
    void AnotarObjetivos(UnitType type, TeamSide team, int taken, int& seen);
    void Anotar(ReplayEventoTipo tipo, int atorId, int alvoId, std::string rotulo);
    int AlvoPublicavel(int id);
    void Registrar(const Unit& unit);

    const std::uint64_t serial;
    const Match& match;
    const int tiquesPorQuadro;
    const TeamSide perspectiva;
    const Audience audience;

    std::vector<ReplayQuadro> quadros;
    int lastFrameTick = -1;
    std::vector<ReplayEvento> eventos;
    std::vector<std::unique_ptr<ReplayUnidade>> elenco;  // by unit id

    std::map<int, HeroSeen> heroes;
    // A rebuilt structure takes the slot most recently vacated, which orders the events of
    // structures that fall in one tick.
    std::vector<std::optional<Marco>> marcosVivos;
    std::vector<std::size_t> vacantMarcos;
    int newestMarcoId = -1;
    std::array<int, 2> dragons;
    std::array<int, 2> demons;
};

}  // namespace kvr
