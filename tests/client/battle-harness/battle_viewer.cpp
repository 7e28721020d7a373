/*
 * Puts a match on screen, either by playing a replay or by stepping a local match, and stages a
 * fight to record. Watch and Play both clear what was shown, set up the match and share Build;
 * Update then drives the playback if there is one and otherwise the match. In TeamFight, Record
 * starts from Prepare and calls Hold before each step to keep the heroes in the fight.
 */
#include "tests/client/battle-harness/battle_viewer.h"

#include "client/core/stores/catalogo_store.h"
#include "client/presentation/audio/audio_director.h"
#include "client/presentation/world/map_model_loader.h"
#include "platform/app/time.h"
#include "platform/scene/scene.h"
#include "sim/engine/replay_recorder.h"

namespace kvr::test {
namespace {

constexpr int FightRadius = 7;

SimVec2 MiddleOf(const Match& match) {
    const Fix half = match.Map().Size / Fix::FromInt(2);
    return {half, half};
}

bool MinionsHaveMet(const Match& match) {
    for (const Unit* unit : match.Units()) {
        const bool near = Within(unit->Pos, MiddleOf(match), Fix::FromInt(FightRadius));
        if (unit->Type == UnitType::Minion && unit->AttackedThisStep && near) return true;
    }
    return false;
}

}  // namespace

BattleViewer& BattleViewer::Create() {
    CatalogoStore::Carregar();
    SceneObject& root = Scene::Create("Viewer");
    root.Add<AudioDirector>();
    return root.Add<BattleViewer>();
}

void BattleViewer::Watch(Replay replay, TeamSide side) {
    Clear();
    // Comes before the playback, which takes the replay by move: the seed has to be read first.
    match = std::make_unique<Match>(Match::TicksPerSecond, replay.Semente);
    playback.emplace(std::move(replay), /*streaming=*/true);
    Build(side);
}

void BattleViewer::Play(std::unique_ptr<Match> local) {
    Clear();
    match = std::move(local);
    Build(TeamSide::Team1);
}

void BattleViewer::Build(TeamSide side) {
    MapModelLoader::Init();
    AudioDirector::DefinirMapa(match->Map().Id);
    battlefield.BuildEnvironment(*match);
    battlefield.BuildCamera();
    battlefield.ApplyView(match->Map(), side);
    bridge.Show({.match = match.get(),
                 .replayPlayback = playback ? &*playback : nullptr,
                 .playerSide = side,
                 .mirrorCam = battlefield.mirrorCam,
                 .worldFog = battlefield.worldFog});
}

void BattleViewer::Clear() {
    // The bridge goes first, since it was given bare pointers to the match and the playback that
    // are destroyed below.
    bridge.Clear();
    battlefield.Clear();
    playback.reset();
    match.reset();
    AudioDirector::DefinirMapa({});
}

void BattleViewer::Update() {
    AudioDirector::DefinirPartida(match != nullptr);
    if (playback) {
        // Playback advances by elapsed time, scaled by speed; a local match takes one whole step a
        // frame at any speed above 0.
        playback->Advance(Time::UnscaledDelta() * speed);
        bridge.SyncReplayViews();
        bridge.ProcessReplayVisualEvents();
        bridge.RenderViews(1);
        bridge.UpdateReplayCamera();
    } else if (match) {
        if (speed > 0) match->Step();
        bridge.SyncViews(speed > 0);
        bridge.RenderViews(1);
        bridge.UpdatePlayerCamera();
    }
}

std::unique_ptr<Match> TeamFight::Prepare() {
    auto match = std::make_unique<Match>(Match::TicksPerSecond, Seed);
    while (!MinionsHaveMet(*match)) match->Step();
    return match;
}

void TeamFight::Hold(Match& match) {
    const SimVec2 middle = MiddleOf(match);
    int rank = 0;
    for (Unit* hero : match.Heroes()) {
        if (hero->HpBelow(45)) hero->Hp = hero->MaxHp;
        if (hero->Carga < hero->MaxCarga / 4) hero->Carga = hero->MaxCarga;

        const Fix back = Fix::FromInt(hero->Team == TeamSide::Team1 ? -2 : 2);
        // rank goes up before the check below, so a hero has the same place in each step, whoever
        // is moved. Asides run from -2 to 2; for Team1 an aside of 1 gives (-1, -3) from the
        // middle.
        const Fix aside = Fix::FromInt(rank++ % 5 - 2);
        if (Within(hero->Pos, middle, Fix::FromInt(FightRadius))) continue;
        // PrevPos is set too, so the jump leaves no difference between the two. The places lie at
        // most 4 from the middle, well inside the radius, so a hero just placed is not placed
        // again at once.
        hero->Pos = hero->PrevPos = middle + SimVec2{back + aside, back - aside};
    }
}

Replay TeamFight::Record(int seconds, TeamSide side) {
    const std::unique_ptr<Match> match = Prepare();
    Hold(*match);
    // Hold may have moved heroes since the last step, so vision is brought up to date before the
    // recorder starts.
    match->UpdateVision();
    const int start = match->Tick;
    ReplayRecorder recorder(*match, 3, side, ReplayRecorder::Audience::Remote);
    while (match->Tick < start + seconds * Match::TicksPerSecond) {
        Hold(*match);
        match->Step();
        recorder.Amostrar();
    }

    Replay replay = recorder.ExtrairSegmento();
    // Up to here ticks count from the start of the match; with a start of 900, a frame at tick 930
    // becomes 30.
    replay.DuracaoTiques -= start;
    for (ReplayQuadro& frame : replay.Quadros) frame.Tique -= start;
    for (ReplayEvento& event : replay.Eventos) event.Tique -= start;
    return replay;
}

}  // namespace kvr::test
