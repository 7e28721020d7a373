/*
 * Steps a simulated match tick by tick while one recorder per viewer samples it, and cuts the
 * recordings into segments. The constructor builds the match from the ticket, and each
 * NextSegments call advances it by one stretch shared by all viewers. Once the match is finished,
 * that same call closes the recorders and adds the outcome and summary rows, read from the heroes'
 * final state. Callers loop until Finished, as RecordMatch does for a single side.
 */
#include "server/match_recording.h"

#include "sim/content/hero_roster.h"
#include "sim/content/item.h"
#include "sim/content/role_doctrine.h"
#include "sim/content/tactical_module.h"
#include "sim/content/team_build_codec.h"
#include "sim/content/team_doctrine.h"
#include "sim/engine/enum_names.h"

namespace kvr::server {
namespace {

// SegmentTicks, 150, is a multiple of this, so a full stretch spans 50 frame intervals.
constexpr int TicksPerFrame = 3;

// A sum of what came in from five sources; nothing spent is subtracted.
int CreditsEarned(const Unit& hero) {
    return hero.PassiveGoldEarned + hero.FarmGoldEarned + hero.KillGoldEarned +
           hero.ObjectiveGoldEarned + hero.SupportGoldEarned;
}

// The build as it was played, with whatever the match drew or defaulted, in the profile's terms.
OperadorEscolhaDto PlayedBuild(const Unit& hero) {
    // The hero must have runes, a doctrine and at least one spell, since all three are read
    // unchecked.
    OperatorBuild build{.Role = hero.Role,
                        .Runes = *hero.Runes,
                        .BuildOrder = hero.BuildOrder,
                        .Personality = hero.Personality,
                        .Spell = hero.Spells.front(),
                        .DoctrineId = std::string(hero.Doctrine->Id),
                        .PersonalityPhases = hero.PersonalityPhases};
    for (const TacticalModule* tactical : hero.TacticalModules) {
        build.TacticalModuleIds.emplace_back(tactical->Id);
    }
    // The codec works on whole teams, so the build goes through it as a team of one.
    return TeamBuildCodec::ParaDto(TeamBuild({build})).Operadores.front();
}

// The hero's id must be in the roster, because the lookup is dereferenced for the portrait.
ReplayResumoPartidaOperador MatchRow(const Unit& hero) {
    const OperadorEscolhaDto build = PlayedBuild(hero);
    ReplayResumoPartidaOperador row{
        .UnidadeId = hero.Id,
        .Time = static_cast<int>(hero.Team),
        .OperadorId = hero.HeroId,
        .Nome = hero.HeroName,
        .Rota = build.Rota,
        .ChaveRetrato = HeroRoster::FindById(hero.HeroId)->PortraitKey,
        .Abates = hero.Kills,
        .Mortes = hero.Deaths,
        .Assistencias = hero.Assists,
        .Nivel = hero.Level,
        .Creditos = CreditsEarned(hero),
        .Modulos = hero.RuneName,
        .Protocolo = build.Protocolo,
        .Doutrina = build.Doutrina,
        .DoutrinaDeEquipe = std::string(hero.TeamDoctrine->Id),
        .ModulosPosicionais = build.Modulos,
        .ModulosTaticos = build.ModulosTaticos,
        .OrdemDeCompra = build.OrdemDeCompra,
        .Personalidade = build.Personalidade,
        .Fases = build.Fases,
    };
    for (const Item* item : hero.Items) row.Itens.emplace_back(item->Name);
    return row;
}

// Built from the match row, so both summaries agree. Personalidade must hold six weights in the
// order read below, each fitting 0 to 255.
ReplayResumoOperador TeamRow(const ReplayResumoPartidaOperador& row) {
    const auto weight = [&](int index) {
        return static_cast<std::uint8_t>(row.Personalidade[index]);
    };
    return {.UnidadeId = row.UnidadeId,
            .Abates = row.Abates,
            .Mortes = row.Mortes,
            .Assistencias = row.Assistencias,
            .Nivel = row.Nivel,
            .Creditos = row.Creditos,
            .Itens = row.Itens,
            .Modulos = row.Modulos,
            .Protocolo = row.Protocolo,
            .Agressividade = weight(0),
            .Farme = weight(1),
            .Caca = weight(2),
            .Equipe = weight(3),
            .Objetivos = weight(4),
            .Cautela = weight(5)};
}

// Both teams' heroes enter the match summary, but only the viewer's own enter the team summary.
void AddEnding(Replay& segment, const Match& match, TeamSide viewer) {
    segment.Desfecho = match.Outcome == MatchOutcome::Ongoing ? "Draw" : ToString(match.Outcome);
    for (const Unit* hero : match.Heroes()) {
        const auto& row = segment.ResumoDaPartida.emplace_back(MatchRow(*hero));
        if (hero->Team == viewer) segment.ResumoDaEquipe.push_back(TeamRow(row));
    }
}

}  // namespace

MatchRecording::MatchRecording(const MatchTicket& ticket, const std::vector<TeamSide>& sides,
                               int limit)
    : match(ticket.Criar(Match::TicksPerSecond)), tickLimit(limit) {
    // One recorder per entry, repeats included, so a caller can pair segments with its seats by
    // index.
    for (const TeamSide side : sides) {
        viewers.push_back(
            {side, ReplayRecorder(*match, TicksPerFrame, side, ReplayRecorder::Audience::Remote)});
    }
}

bool MatchRecording::Finished() const {
    return match->Outcome != MatchOutcome::Ongoing || match->Tick >= tickLimit;
}

std::vector<Replay> MatchRecording::NextSegments() {
    // Finished is tested before each step, so the last stretch may be short: a limit of 400,
    // reached one tick a step from 0, gives 150, 150 and 100.
    for (int step = 0; step < SegmentTicks && !Finished(); ++step) {
        match->Step();
        for (Viewer& viewer : viewers) viewer.recorder.Amostrar();
    }

    std::vector<Replay> segments;
    for (Viewer& viewer : viewers) {
        // The match no longer moves in this loop, so all viewers end in the same call. Each
        // recorder is closed before its last segment is extracted.
        if (Finished()) viewer.recorder.Encerrar();
        Replay& segment = segments.emplace_back(viewer.recorder.ExtrairSegmento());
        if (Finished()) AddEnding(segment, *match, viewer.side);
    }
    return segments;
}

// With one viewer, each call yields exactly one segment. A match already finished at the start
// gives an empty list.
std::vector<Replay> RecordMatch(const MatchTicket& ticket, TeamSide viewer, int tickLimit) {
    MatchRecording recording(ticket, {viewer}, tickLimit);
    std::vector<Replay> segments;
    while (!recording.Finished()) segments.push_back(std::move(recording.NextSegments().front()));
    return segments;
}

}  // namespace kvr::server
