/*
 * Plays whole matches through the recording code and checks the segments it yields for each side.
 * One test encodes, compresses and decodes every segment, checks it using nothing but its own
 * contents, then joins the pieces and compares them with a single uninterrupted recording of the
 * same ticket. That comparison relies on the same ticket always playing out the same way. The
 * other test records a short match with a known team build and follows the build's values into the
 * closing summaries.
 */
#include "server/match_recording.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "base/encoding.h"
#include "contract/replay_codec.h"
#include "sim/content/team_build_codec.h"

namespace kvr::server {
namespace {

// The file does not keep the order of a frame's units.
Replay InIdOrder(Replay replay) {
    for (ReplayQuadro& frame : replay.Quadros)
        std::ranges::sort(frame.Unidades, {}, &ReplayEstado::Id);
    return replay;
}

// A segment covers the ticks after afterTick up to and including its own DuracaoTiques, and may
// name only units in its own Elenco. A failed ASSERT returns from this helper alone, so the caller
// has to check for fatal failures itself.
void ExpectStandsAlone(const Replay& segment, int afterTick, TeamSide viewer) {
    std::map<int, int> teamOf;
    for (const ReplayUnidade& unit : segment.Elenco) teamOf[unit.Id] = unit.Time;
    const auto covered = [&](int tick) {
        return tick > afterTick && tick <= segment.DuracaoTiques;
    };

    for (const ReplayQuadro& frame : segment.Quadros) {
        ASSERT_TRUE(covered(frame.Tique));
        for (const ReplayEstado& state : frame.Unidades) ASSERT_TRUE(teamOf.contains(state.Id));
    }
    for (const ReplayEvento& event : segment.Eventos) {
        ASSERT_TRUE(covered(event.Tique));
        // A negative id means that the event has no such unit, so only ids from zero up must be in
        // the cast.
        ASSERT_TRUE(event.AtorId < 0 || teamOf.contains(event.AtorId));
        ASSERT_TRUE(event.AlvoId < 0 || teamOf.contains(event.AlvoId));
        if (event.Tipo == ReplayEventoTipo::Intencao ||
            event.Tipo == ReplayEventoTipo::Configuracao) {
            ASSERT_EQ(teamOf[event.AtorId], static_cast<int>(viewer));
        }
    }
}

// What one recorder that is never asked for segments writes down of the same match.
struct Whole {
    std::vector<ReplayQuadro> frames;
    std::vector<ReplayEvento> events;
};

// Samples after every step and closes the recorder before reading it. Frames are sorted by unit id
// to match the decoded ones, while events keep their order, which is part of what is compared.
Whole RecordWhole(const MatchTicket& ticket, TeamSide viewer, int ticksPerFrame) {
    const std::unique_ptr<Match> match = ticket.Criar(Match::TicksPerSecond);
    ReplayRecorder recorder(*match, ticksPerFrame, viewer, ReplayRecorder::Audience::Remote);
    while (match->Outcome == MatchOutcome::Ongoing && match->Tick < PlayoutTickLimit) {
        match->Step();
        recorder.Amostrar();
    }
    recorder.Encerrar();
    Whole whole{recorder.Quadros(), recorder.Eventos()};
    for (ReplayQuadro& frame : whole.frames)
        std::ranges::sort(frame.Unidades, {}, &ReplayEstado::Id);
    return whole;
}

TEST(MatchRecording, EverySegmentOfAWholeMatchDecodesAloneAndKeepsTheRivalsSecrets) {
    const std::vector sides = {TeamSide::Team1, TeamSide::Team2};
    const TeamBuild team =
        TeamBuildCodec::Ler("Mid|||||||cobertura-ativa|minuto:10:90,20,80,40,60,10");
    for (const MatchTicket& ticket :
         {MatchTicket{.Seed = 1}, MatchTicket{.Seed = 77, .Team1 = team}}) {
        SCOPED_TRACE(ticket.Seed);
        MatchRecording recording(ticket, sides);
        std::vector<Whole> received(sides.size());
        // Starts at -1 so that the frame of tick 0 counts as covered. Afterwards the last tick
        // played becomes the excluded lower bound: if one round ends at 150, the next may hold
        // nothing before 151.
        for (int afterTick = -1; !recording.Finished(); afterTick = recording.Played().Tick) {
            SCOPED_TRACE(afterTick);
            const std::vector<Replay> segments = recording.NextSegments();
            for (std::size_t i = 0; i < sides.size(); ++i) {
                // As the server stores and the client reads it.
                const Replay decoded = InIdOrder(ReplayCodec::Desserializar(
                    Gunzip(Gzip(ReplayCodec::Serializar(segments[i])), 1 << 24)));
                ASSERT_TRUE(decoded == InIdOrder(segments[i]));
                ASSERT_NO_FATAL_FAILURE(ExpectStandsAlone(decoded, afterTick, sides[i]));
                // NextSegments has already advanced the recording, so Finished tells here whether
                // this round was the last, the only one that may carry an outcome and summaries.
                ASSERT_EQ(decoded.Desfecho.empty(), !recording.Finished());
                ASSERT_EQ(decoded.ResumoDaEquipe.empty(), !recording.Finished());
                // Gathers the decoded copies, so the final comparison covers the codec too.
                std::ranges::copy(decoded.Quadros, std::back_inserter(received[i].frames));
                std::ranges::copy(decoded.Eventos, std::back_inserter(received[i].events));
            }
        }
        EXPECT_NE(recording.Played().Outcome, MatchOutcome::Ongoing);

        // Together the segments are the whole recording: nothing lost, repeated or moved.
        for (std::size_t i = 0; i < sides.size(); ++i) {
            // The 3 ticks per frame must equal the recording's own interval, or the frames would
            // differ.
            const Whole whole = RecordWhole(ticket, sides[i], 3);
            EXPECT_TRUE(received[i].frames == whole.frames) << "side " << i;
            EXPECT_TRUE(received[i].events == whole.events) << "side " << i;
        }
    }
}

TEST(MatchRecording, OpensWithEveryHeroAndClosesWithWhatEachOnePlayed) {
    const TeamBuild team = TeamBuildCodec::Ler(
        "Top|brecha|Percussor,Lastro,Turbina|Garra de Aço|70,40,60,51,52,30|Ignição|top-vanguarda|"
        "cobertura-ativa|minuto:15:80,40,50,50,50,30");
    const std::vector<Replay> segments =
        RecordMatch({.Seed = 1, .Team2 = team}, TeamSide::Team2, 301);
    // With segments of 150 ticks, 301 ticks end at 150, 300 and 301, so the last segment holds a
    // single tick.
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].Quadros.front().Tique, 0);
    EXPECT_EQ(std::ranges::count(segments[0].Elenco, "Hero", &ReplayUnidade::Tipo), 10);

    const Replay& last = segments.back();
    EXPECT_EQ(last.Desfecho, "Draw");
    // The final tick has a frame though 301 is not a multiple of 3.
    EXPECT_EQ(last.Quadros.back().Tique, 301);
    EXPECT_EQ(last.Eventos.back().Tipo, ReplayEventoTipo::FimDePartida);
    ASSERT_EQ(last.ResumoDaEquipe.size(), 5u);
    ASSERT_EQ(last.ResumoDaPartida.size(), 10u);

    const ReplayResumoOperador& own = last.ResumoDaEquipe[0];
    // The six numbers come in the order of the build text. 51 and 52 differ so that swapping those
    // two fields would show.
    EXPECT_EQ(
        std::tie(own.Agressividade, own.Farme, own.Caca, own.Equipe, own.Objetivos, own.Cautela),
        std::tuple(70, 40, 60, 51, 52, 30));
    EXPECT_EQ(own.Creditos, 40);  // ten seconds of passive income
    // The rows of the two sides alternate, so index 1 is Team2's top unit, the same one as own.
    const ReplayResumoPartidaOperador& row = last.ResumoDaPartida[1];
    EXPECT_EQ(std::tie(row.UnidadeId, row.Time, row.OperadorId, row.Protocolo, row.Doutrina),
              std::tuple(own.UnidadeId, 1, "brecha", "Ignição", "top-vanguarda"));
    EXPECT_EQ(row.Modulos, "Percussor · Lastro · Turbina");
    EXPECT_EQ(row.ModulosPosicionais.at(10), "Lastro");
    EXPECT_EQ(row.OrdemDeCompra, std::vector<std::string>{"Garra de Aço"});
    // The 15 of "minuto:15:" in the build text.
    EXPECT_EQ(row.Fases.at(0).Valor, 15);
}

}  // namespace
}  // namespace kvr::server
