/*
 * Checks what a replay recorder shows of a match from one side's view, and that a match recorded
 * in pieces can be put together again. The fixture sets up two opposing heroes, changes unit
 * fields by hand and samples, so a test sees exactly the events its own changes cause. The last
 * test plays a whole match instead, cuts segments as it goes and sends each through the codec
 * before comparing.
 */
#include "sim/engine/replay_recorder.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "contract/replay_codec.h"
#include "sim/content/role_doctrine.h"
#include "sim/content/shop.h"
#include "sim/content/tactical_module.h"
#include "tests/sim/arena.h"

namespace kvr::test {
namespace {

using enum ReplayEventoTipo;
using Audience = ReplayRecorder::Audience;
using testing::ElementsAre;
using testing::IsEmpty;

// Type, actor, target and label.
using Event = std::tuple<ReplayEventoTipo, int, int, std::string>;

class Recorder : public Arena {
protected:
    // Runs after the units and the recorder exist. Vision is worked out once here, so the rival
    // stays hidden unless a test reveals it, and the first sample gives the recorder a state to
    // compare later ones with.
    Recorder() {
        own.HeroName = "Ours";
        rival.HeroName = "Theirs";
        match.UpdateVision();
        Sample();
    }

    // The events of one more tick.
    std::vector<Event> Sample(ReplayRecorder& from) {
        // The tick is advanced by hand without stepping the match, so nothing moves, fights or
        // regenerates between samples.
        ++match.Tick;
        from.Amostrar();
        std::vector<Event> events;
        for (const ReplayEvento& event : from.Eventos()) {
            // The recorder still holds the events of earlier ticks, so those are passed over.
            if (event.Tique != match.Tick) continue;
            events.emplace_back(event.Tipo, event.AtorId, event.AlvoId, event.Rotulo);
        }
        return events;
    }
    std::vector<Event> Sample() { return Sample(recorder); }

    // Null means the unit is absent from the frame, which is how a hidden unit shows. The pointer
    // leads into the recorder's last frame, so it should not be kept across another Sample.
    const ReplayEstado* InLastFrame(const Unit& unit) const {
        const auto& states = recorder.Quadros().back().Unidades;
        const auto found = std::ranges::find(states, unit.Id, &ReplayEstado::Id);
        return found == states.end() ? nullptr : &*found;
    }

    // Declared before the recorder, so both heroes are in the match when it is built.
    Unit& own = Hero(Us, At(0));
    Unit& rival = Hero(Them, At(12));  // just out of sight
    ReplayRecorder recorder{match, 1, Us};
};

TEST_F(Recorder, AFrameHoldsWhatTheSideSeesQuantised) {
    // A tenth of a unit is 1.6 sixteenths, and the frame keeps 1: positions are stored in whole
    // sixteenths with the rest dropped.
    own.Pos.X += Fix::Ratio(1, 10);
    own.Carga = 37;
    own.Level = 6;
    own.Xp = 50;
    // Three timers set together land in two places: the recall in Bandeiras, the root and the buff
    // in Estados.
    own.RecallTicks = own.RootTicks = own.RedBuffTicks = 5;
    Sample();
    ASSERT_TRUE(InLastFrame(own));
    EXPECT_EQ(*InLastFrame(own),
              (ReplayEstado{.Id = own.Id,
                            .X = 60 * 16 + 1,
                            .Y = 84 * 16,
                            .Hp = 1000,
                            .MaxHp = 1000,
                            .Nivel = 6,
                            .Bandeiras = ReplayBandeira::Recalling,
                            .Carga = 37,
                            .Xp = 12,  // 12.5 goes to the even neighbour
                            .Estados = ReplayCondicao::Rooted | ReplayCondicao::RedBuff}));
    EXPECT_FALSE(InLastFrame(rival));
    // Structures of both sides appear in the frame, whether or not they are in sight.
    for (const Unit* structure : match.Structures()) EXPECT_TRUE(InLastFrame(*structure));
}

TEST_F(Recorder, AHiddenRivalsScoreIsPublicButNotItsPlansOrActions) {
    rival.Intent = HeroIntent::Gank;
    rival.AttackedThisStep = true;
    rival.Items = {&Shop::Get(ItemId::Dagger), &Shop::Get(ItemId::SwordLong)};
    rival.Kills = 2;
    rival.Deaths = 1;
    // The purchase, the kill and the death are reported although the rival is hidden; the Gank
    // intent and the attack are not.
    EXPECT_THAT(Sample(), ElementsAre(Event{Compra, rival.Id, -1, rival.Items[1]->Name},
                                      Event{Abate, rival.Id, -1, "Theirs"},
                                      Event{Morte, 0, rival.Id, "Theirs"}));
    // Items and scores are reported as changes, so an unchanged state gives nothing the second
    // time.
    EXPECT_THAT(Sample(), IsEmpty());

    // Reveals the rival without another vision update. Its cast is now reported with its target,
    // but the intent still set from above stays out even while it is in sight.
    rival.RevealedTicks = 1;
    rival.LastCast = "Sentença";
    rival.LastCastTicks = Unit::CastDisplayTicks;
    rival.TargetId = own.Id;
    EXPECT_THAT(Sample(), ElementsAre(Event{Lancamento, rival.Id, own.Id, "Sentença"}));
}

TEST_F(Recorder, AHiddenTargetIsWithheldFromIntentsAndFromRemoteActions) {
    // A second recorder on the same match, differing from the fixture's only in its audience. It
    // takes a sample first to have its own starting state.
    ReplayRecorder remote(match, 1, Us, Audience::Remote);
    Sample(remote);
    own.Intent = HeroIntent::Fight;
    own.DecisionTargetId = own.TargetId = rival.Id;
    own.AttackedThisStep = true;
    const Event intent{Intencao, own.Id, -1, "Fight"};
    // The intent withholds the hidden target from both audiences. The attack names it for the
    // default audience and gives -1 for the remote one.
    EXPECT_THAT(Sample(), ElementsAre(intent, Event{Lancamento, own.Id, rival.Id, "Attack"}));
    EXPECT_THAT(Sample(remote), ElementsAre(intent, Event{Lancamento, own.Id, -1, "Attack"}));
}

TEST_F(Recorder, TheConfigurationIsNotedWhenItChangesAndOnlyWhenValid) {
    own.Doctrine = RoleDoctrines::Find("top-vanguarda");
    own.TacticalModules = {TacticalModuleCatalog::Find("cobertura-ativa")};
    own.PersonalityPhases = {{PersonalityPhaseTrigger::AtMinute, 15},
                             {PersonalityPhaseTrigger::AtMinute, 31}};
    const std::string build = "cfg1|d=top-vanguarda|td=autonomia-operacional|m=cobertura-ativa|";
    // With no phase in force the text ends in index -1, an empty trigger and a value of 0.
    EXPECT_THAT(Sample(), ElementsAre(Event{Configuracao, own.Id, -1, build + "p=-1|g=|v=0"}));
    EXPECT_THAT(Sample(), IsEmpty());

    // Index 1 is the phase at minute 31, which is not accepted, and index 2 is past the end of the
    // list. Neither may produce an event.
    for (const int invalidPhase : {1, 2}) {
        own.DecisionPersonalityPhaseIndex = invalidPhase;
        EXPECT_THAT(Sample(), IsEmpty());
    }
    // Phase 0 is valid and differs from the configuration last noted, so a new event follows with
    // its trigger and minute.
    own.DecisionPersonalityPhaseIndex = 0;
    EXPECT_THAT(Sample(),
                ElementsAre(Event{Configuracao, own.Id, -1, build + "p=0|g=minuto|v=15"}));
}

TEST_F(Recorder, AFallenStructureIsCreditedOnceToTheOtherSide) {
    // The result is dereferenced unchecked, so the arena must have such a tower.
    Unit& tower = **std::ranges::find_if(match.Structures(), [](const Unit* unit) {
        return unit->Team == Them && unit->LaneId == 1 && unit->Tier == 2;
    });
    tower.Hp = 0;
    // The actor is a negative number standing for a side: -2 when Them lose a structure, -3 below
    // when Us lose one.
    EXPECT_THAT(Sample(), ElementsAre(Event{Estrutura, -2, tower.Id, "torre-2-topo"}));

    Unit& rebuilt = Place(UnitType::Inhibitor, Us, At(5));
    rebuilt.LaneId = 2;
    // This sample lets the recorder see the new structure standing; its fall is then a change it
    // can report.
    EXPECT_THAT(Sample(), IsEmpty());
    rebuilt.Hp = 0;
    EXPECT_THAT(Sample(), ElementsAre(Event{Estrutura, -3, rebuilt.Id, "inibidor-baixo"}));
}

// Returns the segment as a viewer decodes it.
Replay ExpectStandsAlone(const Replay& segment, TeamSide side, const Match& match) {
    std::set<int> listed;
    int heroes = 0;
    for (const ReplayUnidade& unit : segment.Elenco) {
        listed.insert(unit.Id);
        // Counts only heroes that carry a portrait key, so a segment without one for any of the
        // ten fails.
        if (unit.Tipo == "Hero" && !unit.ChaveRetrato.empty()) ++heroes;
    }
    EXPECT_EQ(heroes, 10);
    for (const ReplayQuadro& frame : segment.Quadros) {
        for (const ReplayEstado& state : frame.Unidades) EXPECT_TRUE(listed.contains(state.Id));
    }
    for (const ReplayEvento& event : segment.Eventos) {
        for (const int id : {event.AtorId, event.AlvoId}) {
            // Negative ids stand for no unit or for a side, so they need no entry in the segment's
            // list.
            EXPECT_TRUE(id < 0 || listed.contains(id));
        }
        // Intents and configurations are private to a side, so their actor must belong to the side
        // the recording is for.
        if (event.Tipo == Intencao || event.Tipo == Configuracao) {
            EXPECT_EQ(match.FindById(event.AtorId)->Team, side);
        }
    }
    // Callers go on with the decoded copy, so anything lost in the codec shows in their own
    // checks.
    return ReplayCodec::Desserializar(ReplayCodec::Serializar(segment));
}

TEST(StreamedRecording, AWholeMatchComesOutInSegmentsThatStandAlone) {
    Match match(Match::TicksPerSecond, 3);
    ReplayRecorder recorder(match, 3, TeamSide::Team2, Audience::Remote);
    std::vector<int> frameTicks;
    std::vector<ReplayEvento> events;
    for (bool over = false; !over;) {
        match.Step();
        recorder.Amostrar();
        over = match.Outcome != MatchOutcome::Ongoing;
        ASSERT_LT(match.Tick, 54000);
        // Closing comes after the last sample and before the last segment is taken, so that the
        // end event travels in that segment.
        if (over) recorder.Encerrar();
        // A segment is cut every 150 ticks and once more at the end, whatever tick that falls on.
        if (!over && match.Tick % 150 != 0) continue;
        const Replay seen = ExpectStandsAlone(recorder.ExtrairSegmento(), TeamSide::Team2, match);
        for (const ReplayQuadro& frame : seen.Quadros) frameTicks.push_back(frame.Tique);
        events.insert(events.end(), seen.Eventos.begin(), seen.Eventos.end());
    }

    std::vector<int> expectedTicks;
    // A frame is due every third tick from 0, plus the final tick. A match ending at tick 10 gives
    // 0, 3, 6, 9, 10; one ending at 9 gives 0, 3, 6, 9 without a repeat. Frames lost or doubled
    // between segments would break the equality.
    for (int tick = 0; tick < match.Tick; tick += 3) expectedTicks.push_back(tick);
    expectedTicks.push_back(match.Tick);
    EXPECT_EQ(frameTicks, expectedTicks);

    const auto labelled = [&](const char* label) {
        return std::ranges::count(events, label, &ReplayEvento::Rotulo);
    };
    EXPECT_EQ(labelled("nexus"), 1);
    EXPECT_EQ(labelled("Dragon"),
              match.DragonsTaken(TeamSide::Team1) + match.DragonsTaken(TeamSide::Team2));
    // Each event here belongs to Team2, and five in the whole match means that a new segment does
    // not repeat the configuration.
    EXPECT_EQ(std::ranges::count(events, Configuracao, &ReplayEvento::Tipo), 5);
    EXPECT_EQ(events.back().Tipo, FimDePartida);
    EXPECT_EQ(events.back().Tique, match.Tick);
}

}  // namespace
}  // namespace kvr::test
