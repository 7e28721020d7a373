// Keeps the 3D battle in step with a local match or a replay: unit views, effects and sounds, the
// followed hero and the sources of the fog. Each concern has its source file.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "client/presentation/units/unit_view.h"
#include "client/presentation/world/mirror_camera.h"
#include "client/presentation/world/world_fog_overlay.h"
#include "contract/replay.h"
#include "platform/math/vec3.h"
#include "platform/scene/handle.h"
#include "sim/engine/enums.h"

namespace kvr {

class Match;
class ReplayPlayback;
class Unit;

// What the bridge shows. Its owner keeps all of it alive until the next Show or Clear.
struct BattleStage {
    const Match* match = nullptr;
    const ReplayPlayback* replayPlayback = nullptr;  // null in a local match
    TeamSide playerSide = TeamSide::Team1;           // also the side whose fog is shown
    Handle<MirrorCamera> mirrorCam;
    Handle<WorldFogOverlay> worldFog;

    // The hero that the display would select in place of this one; by default the same.
    std::function<int(int heroId)> garantirSelecao = [](int heroId) { return heroId; };
    // A review is open, so a fallen hero can still be followed.
    std::function<bool()> reviewing = [] { return false; };
};

class ViewBridge {
public:
    using Views = std::map<int, Handle<UnitView>>;

    struct Death {
        double time = -1000;  // game time
        Vec3 position{0};
    };

    ViewBridge() = default;
    ViewBridge(const ViewBridge&) = delete;
    ViewBridge& operator=(const ViewBridge&) = delete;

    // Starts on a new or restarted match, once its battlefield and camera are built: forgets the
    // last one and paints the fog.
    void Show(BattleStage next);
    // Destroys every view and effect and lets go of the stage.
    void Clear();
    const BattleStage& Stage() const { return stage; }

    // ---- Every frame, in this order

    // A local match; `stepped` says that the simulation moved since the last call.
    void SyncViews(bool stepped);
    // A streamed match.
    void SyncReplayViews();
    void ProcessReplayVisualEvents();

    void RenderViews(float alpha);

    void UpdatePlayerCamera();
    void UpdateReplayCamera();

    // ---- Review

    // After the playback was moved: rebuilds the scene at its tick, and presents that tick's events
    // unless `atEnd`. Earlier events stay silent.
    void ShowReplayPosition(bool atEnd);
    void LimparViewsReplay();

    // ---- Following a hero; -1 is nobody

    void SetFollowedHero(int id);
    void SeguirHeroiSelecionado(int id);
    void LiberarCamera();
    int FollowedHeroId() const { return followedHeroId; }

    int selectedHeroId = -1;
    bool fogOn = true;

    // Within the main camera's view, widened by that share of it on each side; true without one.
    static bool NaTela(Vec3 world, float margem = 0.15f);

    // ---- For the capture tools

    const Views& UnitViews() const { return views; }
    UnitView* ViewOf(int id) const;
    const Death& LastHeroDeath() const { return obitoQa; }

private:
    enum class FountainState { Away, Recovering, Ready };

    // What is remembered of a unit from one frame to the next.
    struct Memory {
        std::optional<int> vidaAnterior;
        DamageType tipoDoUltimoAtacante = DamageType::Kinetic;
        double proximaCuraVisual = 0;
        std::optional<FountainState> fonteAudioState;
        double lastSeen = 0;
        int lastSync = 0;
    };

    // local_sync.cpp
    void SyncLocalUnit(const Unit& unit, bool stepped);
    void SoundFountain(const Unit& hero);
    void PresentStep(const Unit& unit, UnitView& view, bool visible);
    void SpawnAttackProjectile(const Unit& unit, const UnitView& view) const;
    void TocarSomLocal(const Unit& unit, Vec3 position, bool cast) const;
    std::optional<Vec3> AimWorld(int targetId) const;
    void RetireLocalView(UnitView& view);

    // replay_sync.cpp
    std::optional<ReplayEstado> LivingState(int id) const;
    std::optional<Vec3> ReplayPosition(int id) const;
    void SyncReplayUnit(const ReplayUnidade& unit, const ReplayEstado& state);
    void ShowHealthChange(const ReplayEstado& state, const UnitView& view);
    void HandleAbsence(UnitView& view);

    // replay_events.cpp
    void Present(const ReplayEvento& event);
    void PresentResult() const;
    void PresentStructure(const ReplayEvento& event) const;
    void PresentKill(const ReplayEvento& event) const;
    void PresentObjective(const ReplayEvento& event) const;
    void PresentDeath(const ReplayEvento& event) const;
    void PresentLaunch(const ReplayEvento& event);
    bool EventoDoJogador(const ReplayEvento& event) const;
    Color SideColorOf(const ReplayEvento& event) const;
    std::optional<Vec3> LastSeenOnScreen(int id) const;

    // camera_follow.cpp
    const Unit* OwnHero(int id) const;
    std::optional<Vec3> ReplayHeroPosition(int id) const;
    bool CameraFollows() const;
    void FollowSelected(Vec3 position, bool jump);

    // fog_sources.cpp
    bool ShowFog();
    void UpdateMatchWorldFog(bool immediate);
    void UpdateReplayWorldFog();

    // view_bridge.cpp
    UnitView& Adopt(UnitView& view, Vec3 position);
    void Retire(UnitView& view);
    void ForEachAbsentView(void (ViewBridge::*handle)(UnitView&));
    void Forget(const UnitView& view);
    int PlayerTeam() const { return static_cast<int>(stage.playerSide); }

    BattleStage stage;
    Views views;
    std::vector<Handle<UnitView>> dyingViews;
    std::map<int, Memory> memories;
    std::vector<VisionSource> fogVisionSources;
    std::size_t replayEventCursor = 0;
    int syncCount = 0;
    int followedHeroId = -1;
    Death obitoQa;
};

}  // namespace kvr
