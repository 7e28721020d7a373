/*
 * Plays whole matches and checks them in two ways. Pinned matches must end at a known tick with a
 * known hash, both one after another and side by side on threads, which would show state shared
 * between matches. Further matches, one on each available map, are stepped by hand while a watch
 * measures how long each walker has been idle.
 */
#include <cstdint>
#include <future>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "sim/content/team_build_codec.h"
#include "sim/engine/map_library.h"
#include "sim/engine/match.h"
#include "sim/engine/playout.h"

namespace kvr {
namespace {

constexpr std::string_view Frontier = MapLibrary::DefaultId;
constexpr std::string_view Workshop = "oficina-modular";

// Drawn teams never carry phases, modules or most of the items with a passive; players' teams do.
constexpr std::string_view Hunters = R"(
@time|corte-de-comando
Top|talho|Aríete,Placa,Turbina|Martelo Crítico,Casco Reativo|80,40,70,30,40,20|Piscar|top-ruptura
Mid|obus||Ressoador,Reator de Refluxo||||baliza-retorno|rota-meio-pressionada:1:20,90,20,50,50,90
Bot|broca||Garra de Sifão,Motor Hemático,Lança Hélion|||bot-pressao|ciclo-estendido
Support|regua||Escâner de Campo,Guarda Equilibrada|||support-guarda|cobertura-ativa
Jungle|pastor||Predador de Campo,Registro de Abates|||jungle-cacada|sensor-predacao
)";
constexpr std::string_view Guards = R"(
@time|custodia-do-ativo
Top|cupim||Armadura Óssea,Machado Perfurante|||top-vanguarda|turbina-rotacao
Mid|vazio||Bombardeio Orbital,Reator de Ciclo|||mid-execucao||minuto:3:90,30,90,50,50,10
Bot|agulha||Mira de Perfuração,Lâmina de Duelo|||bot-formacao|prioridade-estrutural
Support|quarentena||Emissor de Interferência,Fortaleza de Ferro||Ignição|support-iniciacao
Jungle|estilete||Tempestade da Fúria,Arreio Sanguessuga|||jungle-invasao|protocolo-emboscada
)";

struct PinnedMatch {
    std::string_view map;
    int seed;
    // The teams have defaults so that a pin can leave them out, and stand before the ticks because
    // designated initialisers must follow this order.
    std::string_view team1 = "";
    std::string_view team2 = "";
    int ticks;
    std::uint64_t hash;
};

// A change that is meant to alter how matches play takes its new values from karvu-match. Any
// other change, above all an optimisation, must leave them alone.
constexpr PinnedMatch Pinned[] = {
    {.map = Frontier, .seed = 1, .ticks = 7468, .hash = 0x469464576a34f0bf},
    {.map = Frontier, .seed = 3, .ticks = 13859, .hash = 0x9e5b7763a29862f4},
    {.map = Frontier, .seed = -5, .ticks = 13443, .hash = 0xbb9139d2c05b4ee2},
    {.map = Frontier,
     .seed = 4,
     .team1 = Hunters,
     .team2 = Guards,
     .ticks = 12915,
     .hash = 0xe0e0231261234202},
    {.map = Workshop, .seed = 1, .ticks = 9344, .hash = 0x508a26d849e1ed4e},
    {.map = Workshop, .seed = 2, .ticks = 12745, .hash = 0x3aba75305d99556e},
};

std::pair<int, std::uint64_t> Play(const PinnedMatch& pin) {
    const TeamBuild team1 = TeamBuildCodec::Ler(pin.team1);
    const TeamBuild team2 = TeamBuildCodec::Ler(pin.team2);
    // The match is given pointers to the teams, so they are declared first and outlive it.
    Match match(Match::TicksPerSecond, pin.seed, &team1, &team2, MapLibrary::Obter(pin.map));
    const Playout playout = PlayOut(match);
    // Read after the playout, when the tick is that of the match's end.
    return {match.Tick, playout.hash};
}

TEST(WholeMatch, PlaysAsPinned) {
    for (const PinnedMatch& pin : Pinned) {
        EXPECT_EQ(Play(pin), std::pair(pin.ticks, pin.hash)) << pin.map << ' ' << pin.seed;
    }
}

TEST(WholeMatch, PlaysAsPinnedOnSeveralThreadsAtOnce) {
    std::vector<std::future<std::pair<int, std::uint64_t>>> results;
    // The async policy gives each match a thread of its own; without it a match could be put off
    // until get and run alone.
    for (const PinnedMatch& pin : Pinned)
        results.push_back(std::async(std::launch::async, Play, pin));
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].get(), std::pair(Pinned[i].ticks, Pinned[i].hash)) << i;
    }
}

// How long each walker has gone without getting anywhere, attacking, being dead or healing at home.
class IdleWatch {
public:
    // Call it after a step, as the attack flag speaks of that step only. A unit seen for the first
    // time starts at 0.
    int IdleTicks(const Match& match, const Unit& u) {
        const LastActive now{.pos = u.Pos, .tick = match.Tick};
        // An existing entry is kept, so this is the place and tick of the last activity, not of
        // the last call. Slow progress therefore adds up: at 0.1 a tick, a walker is out of the
        // radius of 2 after 21 ticks, while one that paces within it stays idle.
        LastActive& last = lastActive.try_emplace(u.Id, now).first->second;
        const bool recovering = u.NexusMaintenance && match.InAlliedNexusMaintenance(u);
        if (u.AttackedThisStep || u.IsDead || recovering ||
            !Within(u.Pos, last.pos, Fix::FromInt(2))) {
            last = now;
        }
        return match.Tick - last.tick;
    }

private:
    struct LastActive {
        SimVec2 pos;
        int tick;
    };

    std::map<int, LastActive> lastActive;
};

TEST(WholeMatch, EndsWithNoMinionFrozenAndNoHeroIdling) {
    constexpr int MinionPatience = 10 * Match::TicksPerSecond;
    constexpr int HeroPatience = 45 * Match::TicksPerSecond;
    for (const std::string& id : MapLibrary::Disponiveis()) {
        Match match(Match::TicksPerSecond, 7, nullptr, nullptr, MapLibrary::Obter(id));
        IdleWatch watch;
        while (match.Outcome == MatchOutcome::Ongoing) {
            // Ends the test on a match that would otherwise go on for ever.
            ASSERT_LT(match.Tick, PlayoutTickLimit) << id;
            match.Step();
            for (const Unit* u : match.Units()) {
                // A unit that is no hero and has no path is not expected to walk; heroes are
                // watched regardless.
                if (!u->IsHero && u->Path.empty()) continue;
                ASSERT_LT(watch.IdleTicks(match, *u), u->IsHero ? HeroPatience : MinionPatience)
                    << id << ": unit " << u->Id << " at " << u->Pos.ToString();
            }
        }
    }
}

}  // namespace
}  // namespace kvr
