// Real matches, as the server streams them, shown from beginning to end.
#include <algorithm>
#include <limits>

#include <gmock/gmock.h>

#include "client/presentation/audio/audio_director.h"
#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/effects/match_transient_visual.h"
#include "client/presentation/units/unit_view_factory.h"
#include "platform/app/app.h"
#include "platform/app/process.h"
#include "platform/app/time.h"
#include "platform/audio/audio_mixer.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/scene.h"
#include "server/match_recording.h"
#include "sim/engine/map_library.h"
#include "tests/client/battle-harness/battle_viewer.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/harness/app_test.h"

namespace kvr::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Shares one viewer between three ways of showing a match: streamed in segments, replayed whole,
// or simulated locally. Streaming tests call Stream first and then StepStream or Receive, which
// append the remaining segments in order. The photograph helpers move the camera, let frames pass
// and check the drawing cost of the last one.
class WholeMatchTest : public WindowTest {
protected:
    // Follows the player's mid laner, and asks for each segment just before it is due.
    void Stream(int seed, TeamSide side) {
        segments = server::RecordMatch(MatchTicket{.Seed = seed}, side);
        // Segment 0 is handed to the viewer below, so appending goes on from 1. The recording must
        // hold at least one segment.
        nextSegment = 1;
        viewer.Watch(segments.front(), side);
        for (const ReplayUnidade& hero : viewer.playback->Heroes()) {
            if (hero.Time == static_cast<int>(side) && hero.Rota == "Mid") {
                viewer.bridge.selectedHeroId = hero.Id;
            }
        }
    }

    void Receive(int untilTick) {
        // Stops when enough ticks are available or the segments run out, so the largest int
        // appends the whole match.
        while (nextSegment < segments.size() && viewer.playback->AvailableUntilTick() < untilTick) {
            viewer.playback->Append(segments[nextSegment++]);
        }
    }

    void StepStream() {
        // Asking one segment ahead keeps playback from running dry during the step.
        Receive(viewer.playback->Tick() + server::SegmentTicks);
        Step();
    }

    Vec3 Middle() const { return Vec3(viewer.match->Map().Size.ToDouble() / 2); }
    void LookAtTheMiddle() { viewer.battlefield.mirrorCam->FocusFree(Middle()); }

    // Lets the frames run with the camera on the place, and draws the last one.
    void Photograph(const std::string& name, Vec3 place, int frames) {
        viewer.battlefield.mirrorCam->FocusFree(place);
        // Drawing is off for the lead-in to save time. The statistics are read after the single
        // drawn frame, so the limits apply to that frame alone.
        App::SetSceneDrawing(false);
        Step(frames - 1);
        App::SetSceneDrawing(true);
        Step();
        Shot(name);
        EXPECT_LE(SceneRenderer::Stats().drawCalls, 150) << name;
        EXPECT_LE(SceneRenderer::Stats().triangles, 100'000) << name;
    }

    void Visit(const std::string& name, Vec3 place, int tick) {
        constexpr int LeadInTicks = 30;
        // Starting 30 ticks early gives effects and movement time to build up, and one frame is
        // stepped for each of those ticks. The tick must be at least 30; a visit at 30 starts from
        // 0.
        viewer.playback->SeekForQa(tick - LeadInTicks);
        viewer.bridge.ShowReplayPosition(/*atEnd=*/false);
        Photograph(name, place, LeadInTicks);
    }

    // Where its target was, a moment after the first event of that kind.
    void VisitFirst(const std::string& name, ReplayEventoTipo kind) {
        const std::vector<ReplayEvento>& events = viewer.playback->Data().Eventos;
        const auto event = std::ranges::find(events, kind, &ReplayEvento::Tipo);
        ASSERT_NE(event, events.end()) << name;
        // Playback has to stand at the event before the target's last state is read, otherwise the
        // place would belong to another moment.
        viewer.playback->SeekForQa(event->Tique);
        const ReplayEstado* target = viewer.playback->TryLastState(event->AlvoId);
        ASSERT_TRUE(target) << name;
        // With the lead-in, playback restarts 25 ticks before the event and the picture is taken 5
        // ticks after it.
        Visit(name, SimBridge::ToWorld(*target), event->Tique + 5);
    }

    FreshStores stores;
    BattleViewer& viewer = BattleViewer::Create();
    std::vector<Replay> segments;
    std::size_t nextSegment = 0;
};

// The deepest trough counts as much as the highest crest, so samples of 0.2 and -0.6 give 0.6. The
// span must not be empty.
float Peak(std::span<const float> samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST_F(WholeMatchTest, LogsNoErrorNeverClipsAndPilesNothingUp) {
    App::SetSceneDrawing(false);
    // Quarter-second frames get through a whole match quickly.
    Time::UseVirtual(0.25);
    Stream(3, TeamSide::Team2);

    float loudest = 0;
    std::size_t mostViews = 0;
    std::size_t mostObjects = 0;
    while (!viewer.playback->Finished()) {
        // Recording afresh for each frame keeps the buffer small while the loudest peak is carried
        // along.
        AudioMixer::StartRecording();
        StepStream();
        loudest = std::max(loudest, Peak(AudioMixer::StopRecording()));
        mostViews = std::max(mostViews, viewer.bridge.UnitViews().size());
        mostObjects = std::max(mostObjects, Scene::ObjectCount());
    }
    // Gives the last effects time to expire and the narrator time to speak the result before the
    // counts below.
    StepSeconds(15);

    EXPECT_LT(loudest, 0.99f);
    // Well over 700 units pass through the match, so staying below 170 views at once shows that
    // views are given up as units go.
    EXPECT_GT(viewer.playback->Units().size(), 700u);
    EXPECT_LT(mostViews, 170u);
    EXPECT_LT(mostObjects, 6000u);
    EXPECT_EQ(MatchTransientVisual::Count(), 0u);
    // A view in the scene that the bridge no longer lists would be a leftover.
    EXPECT_EQ(Scene::FindAll<UnitView>(Search::All).size(), viewer.bridge.UnitViews().size());
    // The outcome comes from the recording, so the expected line follows it rather than assuming a
    // winner. The viewer sits on the second team.
    const bool won = viewer.playback->Data().Desfecho == "Team2Wins";
    EXPECT_THAT(logLines, Contains(HasSubstr(won ? "tocando: narracao-vitoria"
                                                 : "tocando: narracao-derrota")));
}

TEST_F(WholeMatchTest, TenMatchesInARowLeaveTheSceneAsItWas) {
    App::SetSceneDrawing(false);
    const Replay fight = TeamFight::Record(1);
    std::vector<std::size_t> leftOver;
    for (int i = 0; i < 10; ++i) {
        // Changing sides on every round also covers the switch between the plain and the mirrored
        // camera.
        viewer.Watch(fight, i % 2 == 0 ? TeamSide::Team1 : TeamSide::Team2);
        LookAtTheMiddle();
        Step(15);
        viewer.Clear();
        // The frame after clearing lets removals finish before the objects are counted.
        Step();
        leftOver.push_back(Scene::ObjectCount());
    }
    // Comparing all ten counts with 3 catches a leftover from the first match as well as slow
    // growth.
    EXPECT_THAT(leftOver, ::testing::Each(3u)) << "Only the viewer, the camera and the sun stay.";
}

TEST_F(WholeMatchTest, ATeamFightIsDrawnWithinBudget) {
    for (const TeamSide side : PlayingSides) {
        viewer.Watch(TeamFight::Record(3, side), side);
        Photograph(side == TeamSide::Team1 ? "team-fight" : "team-fight-mirrored", Middle(), 61);
        // Makes sure the picture held a fight in progress, since an empty field would meet the
        // budget too.
        EXPECT_GT(MatchTransientVisual::Count(), 5u);
    }
}

TEST_F(WholeMatchTest, TheSightsOfAMatchAreDrawnWithinBudget) {
    Stream(3, TeamSide::Team2);
    // The visits jump around the match and VisitFirst searches its events, so the whole recording
    // has to be there first.
    Receive(std::numeric_limits<int>::max());
    const MapSpec& map = viewer.match->Map();
    Visit("fountain", SimBridge::ToWorld(map.Fountain(TeamSide::Team2)), 30);
    Visit("own-base", SimBridge::ToWorld(map.Team2Base), 900);
    Visit("rival-base", SimBridge::ToWorld(map.Team1Base), 900);
    VisitFirst("death", ReplayEventoTipo::Morte);
    VisitFirst("falling-tower", ReplayEventoTipo::Estrutura);
    // The zoom stays as set, so this comes after the views that use the normal one.
    viewer.battlefield.mirrorCam->ZoomDireto(MirrorCamera::PlayerZoomMax);
    Visit("widest-zoom", Middle(), 1800);
}

TEST_F(WholeMatchTest, TheObjectivesOfBothMapsAreDrawnWithinBudget) {
    // With the match standing still and the fog off, the pits can be photographed without waiting
    // for an objective to appear.
    viewer.speed = 0;
    viewer.bridge.fogOn = false;
    for (const MapDefinition* map :
         {&MapLibrary::Padrao(), &MapLibrary::Obter("oficina-modular")}) {
        viewer.Play(std::make_unique<Match>(Match::TicksPerSecond, 1, nullptr, nullptr, *map));
        const MapSpec& spec = viewer.match->Map();
        for (const auto& [tipo, pit] :
             {std::pair{"Dragon", spec.DragonPit}, {"Demon", spec.BaronPit}}) {
            // These views are built directly rather than through the bridge, so they have to be
            // placed by hand.
            UnitViewFactory::Build(ReplayUnidade{.Tipo = tipo}, TeamSide::Team1)
                .Teleport(SimBridge::ToWorld(pit));
            Photograph(map->Id + "-" + tipo, SimBridge::ToWorld(pit), 2);
        }
        // Nothing else in this test removes the hand-built views, and without this they would
        // stand in the next map's pictures.
        for (UnitView* view : Scene::FindAll<UnitView>()) view->Object().Destroy();
    }
}

// Returning to a collapsed match presents everything that happened meanwhile in one frame.
TEST_F(WholeMatchTest, SurvivesABacklogOfEvents) {
    viewer.Watch(TeamFight::Record(90));
    LookAtTheMiddle();
    // Only playback is moved. Calling ShowReplayPosition here would skip the earlier events, and
    // the backlog would never reach the screen.
    viewer.playback->SeekToEndForQa();
    Step(2);
    EXPECT_GT(MatchTransientVisual::Count(), 300u);
    App::SetSceneDrawing(false);
    StepSeconds(2);
    EXPECT_EQ(MatchTransientVisual::Count(), 0u);
}

TEST_F(WholeMatchTest, TheMixHoldsAmbienceCombatAndNarrationWithoutClipping) {
    App::SetSceneDrawing(false);
    Replay fight = TeamFight::Record(6);
    // Puts a fallen nexus at the front of the events, so the narrator has a line to speak early in
    // the recording.
    fight.Eventos.insert(fight.Eventos.begin(), {.Tipo = ReplayEventoTipo::Estrutura,
                                                 .AtorId = ReplayEvento::WholeTeam1,
                                                 .Rotulo = "nexus"});
    // Each mix starts from the same state: volumes set, the old match cleared and four seconds
    // left for its sounds to die away. Recording begins only after the fight is on show.
    const auto record = [&](float efeitos, float narracao, float musica) {
        AudioDirector::DefinirVolumes(efeitos, narracao, musica);
        viewer.Clear();
        StepSeconds(4);
        viewer.Watch(fight);
        LookAtTheMiddle();
        AudioMixer::StartRecording();
        StepSeconds(6);
        return AudioMixer::StopRecording();
    };

    // With the three volumes at 0 the result must be exact silence, which proves that no sound
    // bypasses them.
    EXPECT_EQ(Peak(record(0, 0, 0)), 0);
    const float ambience = Peak(record(0, 0, 1));
    EXPECT_GT(ambience, 0.02f);
    // The volumes are opened one at a time, so combat and narration are each measured against the
    // ambience alone.
    EXPECT_GT(Peak(record(1, 0, 0)), 2 * ambience);
    EXPECT_GT(Peak(record(0, 1, 0)), 2 * ambience);

    const std::vector<float> mix = record(1, 1, 1);
    EXPECT_LT(Peak(mix), 0.95f);
    // The mix is written to disk only when the variable names a folder; the checks do not depend
    // on it.
    if (const auto folder = Process::Environment("KVR_SHOTS")) {
        AudioMixer::SaveRecording(mix, *folder + "/team-fight.wav");
    }
}

TEST_F(WholeMatchTest, ALocalMatchKeepsOneViewForEachLivingUnit) {
    App::SetSceneDrawing(false);
    viewer.Play(TeamFight::Prepare());
    LookAtTheMiddle();
    for (int i = 0; i < 300; ++i) {
        // Hold is applied before every step, so the simulation never advances without it.
        TeamFight::Hold(*viewer.match);
        Step();
        // Units hidden by the fog still count, since a view may be invisible but must exist.
        // Checking on each of the 300 frames stops the test at the first one where a death or
        // arrival is missed.
        ASSERT_EQ(std::ssize(viewer.bridge.UnitViews()),
                  std::ranges::count_if(viewer.match->Units(), &Unit::Living));
    }
    App::SetSceneDrawing(true);
    Step();
    Shot("team-fight-local");
}

}  // namespace
}  // namespace kvr::test
