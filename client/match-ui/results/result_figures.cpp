/*
 * Turns a finished match, streamed or local, into one side's figures and derives a verdict from
 * them. The two Of overloads fill the same ResultFigures, but a replay leaves the economy empty
 * and a local match leaves the objectives at zero. Decide names the cause of the result, ScoreAt
 * rates a hero by that cause and Lowest picks the weakest. Leitura joins the cause's text with the
 * advice for the hero that AdjustmentTarget returns.
 */
#include "client/match-ui/results/result_figures.h"

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "client/match-ui/replay/replay_playback.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "sim/content/role_names.h"
#include "sim/engine/enum_names.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

// A credit lead below this does not count as the cause, and Decide goes on to the structures.
constexpr int DecisiveCredits = 900;
constexpr int CreditsForAHighlightPoint = 500;
// A side's full count. EstruturasDestruidas subtracts the living from it, so both constants must
// agree with what the map holds.
constexpr int TowersOfASide = 9;
constexpr int InhibitorsOfASide = 3;

// In the order in which they are considered.
enum class Cause { Economy, Map, Combat, Rotation };

struct Decision {
    Cause cause = Cause::Rotation;
    // Stays 0 for Rotation, where no lead was found.
    int margin = 0;  // by how much the winner led there
};

// Text keys: the first two are formatted with the margin, the last with a hero's name.
struct CauseTexts {
    std::string_view victory;
    std::string_view defeat;
    std::string_view nextTest;
};

// Indexed by the value of Cause, so the rows must keep the order of the enum.
constexpr std::array<CauseTexts, 4> TextsByCause = {{
    {"resultado.leituraVitoriaEconomia", "resultado.leituraDerrotaEconomia",
     "resultado.proximoEconomia"},
    {"resultado.leituraVitoriaMapa", "resultado.leituraDerrotaMapa", "resultado.proximoMapa"},
    {"resultado.leituraVitoriaCombate", "resultado.leituraDerrotaCombate",
     "resultado.proximoCombate"},
    {"resultado.leituraVitoriaVirada", "resultado.leituraDerrotaApertada",
     "resultado.proximoRotacao"},
}};

Decision Decide(const ResultFigures& figures) {
    // Turns own-minus-rival leads into the winner's leads. After a loss with an economy of -1200,
    // credits become 1200 and the cause is Economy. After a win with +500 credits and structures
    // at 6-4, it is Map with a margin of 2.
    const int towardsWinner = figures.won ? 1 : -1;
    // A replay's missing economy counts as 0, so Economy is never its cause.
    const int credits = towardsWinner * figures.economy.value_or(0);
    const int structures = towardsWinner * figures.structures.Lead();
    const int kills = towardsWinner * figures.kills.Lead();
    if (credits >= DecisiveCredits) return {Cause::Economy, credits};
    if (structures > 0) return {Cause::Map, structures};
    if (kills > 0) return {Cause::Combat, kills};
    return {};
}

// Wide, because a replay's summaries are outside data.
using Score = std::int64_t;

// Nothing for a hero who is not judged by that cause.
std::optional<Score> ScoreAt(Cause cause, const HeroFigures& hero) {
    // Widened here so that the products below are computed in 64 bits.
    const Score deaths = hero.deaths;
    switch (cause) {
        case Cause::Economy:
            // Supports are left out of the comparison instead of being rated low for their
            // credits.
            if (hero.role == HeroRole::Support) return std::nullopt;
            return hero.credits + Score{15} * hero.farming;
        // Objectives of 50 with 3 deaths give 500 - 240 = 260.
        case Cause::Map: return Score{10} * hero.objectives - 80 * deaths;
        case Cause::Combat: return Score{60} * hero.kills + Score{20} * hero.assists - 45 * deaths;
        default: return Score{10} * hero.caution - 50 * deaths;
    }
}

template <class ScoreOf>
const HeroFigures* Lowest(const ResultFigures& figures, ScoreOf scoreOf) {
    // The result points into figures.heroes, so it is valid only while that vector is left alone.
    // It stays null when no hero has a score.
    const HeroFigures* lowest = nullptr;
    Score least = 0;
    for (const HeroFigures& hero : figures.heroes) {
        const std::optional<Score> score = scoreOf(hero);
        // The >= lets the earlier of two equal heroes win. The score is read only after it is
        // known to exist.
        if (!hero.scored || !score || (lowest && *score >= least)) continue;
        lowest = &hero;
        least = *score;
    }
    return lowest;
}

HeroRole ParseRole(std::string_view text) {
    using enum HeroRole;
    // Accepts a role's name or its number; any other text becomes Top.
    for (const HeroRole role : {None, Top, Mid, Bot, Support, Jungle}) {
        if (text == ToString(role) || ParseInt(text) == static_cast<int>(role)) return role;
    }
    return Top;
}

MatchOutcome WinOf(int side) {
    return side == 0 ? MatchOutcome::Team1Wins : MatchOutcome::Team2Wins;
}

HeroFigures FiguresOf(const ReplayUnidade& unit, const Replay& replay) {
    HeroFigures hero{
        .id = unit.Id, .name = unit.Nome, .lane = unit.Rota, .role = ParseRole(unit.Rota)};
    const auto summary =
        std::ranges::find(replay.ResumoDaEquipe, unit.Id, &ReplayResumoOperador::UnidadeId);
    hero.scored = summary != replay.ResumoDaEquipe.end();
    // Without a summary the counts keep their defaults, and the flag makes Lowest pass over the
    // hero.
    if (!hero.scored) return hero;
    hero.kills = summary->Abates;
    hero.deaths = summary->Mortes;
    hero.assists = summary->Assistencias;
    hero.level = summary->Nivel;
    hero.credits = summary->Creditos;
    hero.farming = summary->Farme;
    hero.objectives = summary->Objetivos;
    hero.caution = summary->Cautela;
    return hero;
}

HeroFigures FiguresOf(const Unit& unit) {
    return {.id = unit.Id,
            .name = unit.HeroName,
            .lane = std::string(ToString(unit.Role)),
            .role = unit.Role,
            .kills = unit.Kills,
            .deaths = unit.Deaths,
            .assists = unit.Assists,
            .level = unit.Level,
            .credits = unit.Gold,
            .farming = unit.Personality.Farming,
            .objectives = unit.Personality.Objectives,
            .caution = unit.Personality.Caution};
}

Tally Collective(const ReplayPlayback& playback, ReplayEventoTipo type, int side) {
    // Counts of 7 and 4 are {7, 4} for side 0 and {4, 7} for side 1.
    const int first = playback.Events().Count(type, ReplayEvento::WholeTeam1);
    const int second = playback.Events().Count(type, ReplayEvento::WholeTeam2);
    return side == 0 ? Tally{first, second} : Tally{second, first};
}

// Those that the side has lost; its nexus does not count.
int EstruturasDestruidas(const Match& match, TeamSide side) {
    // With 6 towers and 2 inhibitors alive the result is 3 + 1 = 4. The clamps keep a larger
    // living count from turning negative.
    return std::max(0, TowersOfASide - match.CountAlive(UnitType::Tower, side)) +
           std::max(0, InhibitorsOfASide - match.CountAlive(UnitType::Inhibitor, side));
}

int OuroDoTime(const Match& match, TeamSide side) {
    int gold = 0;
    for (const Unit* hero : match.Heroes()) gold += hero->Team == side ? hero->Gold : 0;
    return gold;
}

}  // namespace

ResultFigures ResultFigures::Of(const ReplayPlayback& playback, int side) {
    const Replay& replay = playback.Data();
    // The outcome is compared as text, so anything but this side's win reads as a loss. A tick
    // rate below 1 is taken as 1.
    ResultFigures figures{
        .won = replay.Desfecho == ToString(WinOf(side)),
        .seconds = replay.DuracaoTiques / std::max(1, replay.TiquesPorSegundo),
        .kills = {playback.TeamKills(side), playback.TeamKills(side == 0 ? 1 : 0)},
        .structures = Collective(playback, ReplayEventoTipo::Estrutura, side),
        .objectives = Collective(playback, ReplayEventoTipo::Objetivo, side)};
    for (const ReplayUnidade& unit : playback.Heroes()) {
        if (unit.Time == side) figures.heroes.push_back(FiguresOf(unit, replay));
    }
    // Sorts by the lane's spelling. This order settles ties in Lowest and decides who is first for
    // the fallback in AdjustmentTarget.
    std::ranges::stable_sort(figures.heroes, {}, &HeroFigures::lane);
    return figures;
}

ResultFigures ResultFigures::Of(const Match& match, int side, int ticksPerSecond) {
    const TeamSide own = side == 0 ? TeamSide::Team1 : TeamSide::Team2;
    const TeamSide rival = Opponent(own);
    // Structures are those destroyed, so the own tally counts the rival's losses and the rival
    // tally the side's own.
    ResultFigures figures{
        .won = match.Outcome == WinOf(side),
        .seconds = match.Tick / std::max(1, ticksPerSecond),
        .kills = {match.TeamKills(own), match.TeamKills(rival)},
        .structures = {EstruturasDestruidas(match, rival), EstruturasDestruidas(match, own)},
        .economy = OuroDoTime(match, own) - OuroDoTime(match, rival)};
    for (const Unit* hero : match.Heroes()) {
        if (hero->Team == own) figures.heroes.push_back(FiguresOf(*hero));
    }
    return figures;
}

const HeroFigures* Highlight(const ResultFigures& figures) {
    // The points are negated so that Lowest finds the best hero. In a local match, 5 kills, 4
    // assists, level 10, 3200 credits and 2 deaths make 30 + 12 + 10 + 6 - 4 = 54, returned as
    // -54.
    return Lowest(figures, [&](const HeroFigures& hero) {
        // Whole points only: 3200 credits give 6. Without an economy figure, credits add nothing.
        const int wealth = figures.economy ? hero.credits / CreditsForAHighlightPoint : 0;
        return -(Score{6} * hero.kills + Score{3} * hero.assists + hero.level + wealth -
                 Score{2} * hero.deaths);
    });
}

const HeroFigures* AdjustmentTarget(const ResultFigures& figures) {
    if (figures.won || figures.heroes.empty()) return nullptr;
    const Cause cause = Decide(figures).cause;
    const HeroFigures* const worst =
        Lowest(figures, [&](const HeroFigures& hero) { return ScoreAt(cause, hero); });
    // When nobody can be rated, the first hero stands in, so a loss with any heroes always has a
    // target.
    return worst ? worst : &figures.heroes.front();
}

std::string Leitura(const ResultFigures& figures) {
    const auto [cause, margin] = Decide(figures);
    const CauseTexts& texts = TextsByCause[static_cast<std::size_t>(cause)];
    std::string reading = Textos::T(figures.won ? texts.victory : texts.defeat, margin);
    // Null after a victory, which leaves the reading without advice.
    if (const HeroFigures* const target = AdjustmentTarget(figures)) {
        reading += '\n' + Textos::T(texts.nextTest, NomeCurto(target->name, "?"));
    }
    return reading;
}

}  // namespace kvr
