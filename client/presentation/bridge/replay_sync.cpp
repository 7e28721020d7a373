// The view bridge for the states of a replay.
#include <algorithm>

#include "client/match-ui/replay/replay_playback.h"
#include "client/presentation/audio/audio_director.h"
#include "client/presentation/bridge/view_bridge.h"
#include "client/presentation/effects/estado_visual.h"
#include "client/presentation/effects/match_transient_visual.h"
#include "client/presentation/effects/vfx.h"
#include "client/presentation/effects/vfx_particles.h"
#include "client/presentation/units/unit_view_factory.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

// Applies per unit, so that steady regeneration shows a pulse now and then instead of one at every
// change.
constexpr double HealSpacingSeconds = 0.8;

// A replay does not tell a rival that died from one that left sight, so a hidden view is kept only
// long enough to survive a flicker at the edge of the fog.
constexpr double HiddenViewSeconds = 3;

}  // namespace

void ViewBridge::SyncReplayViews() {
    const ReplayPlayback* playback = stage.replayPlayback;
    if (!playback) return;
    // The count must grow before the loop. Each living unit is stamped with it, and a view whose
    // stamp is older afterwards is the one treated as absent.
    ++syncCount;
    for (const ReplayEstado& recorded : playback->CurrentStates()) {
        const ReplayUnidade* unit = playback->TryUnit(recorded.Id);
        const std::optional<ReplayEstado> state = LivingState(recorded.Id);
        if (unit && state) SyncReplayUnit(*unit, *state);
    }
    ForEachAbsentView(&ViewBridge::HandleAbsence);
    UpdateReplayWorldFog();
}

void ViewBridge::ShowReplayPosition(bool atEnd) {
    const ReplayPlayback* playback = stage.replayPlayback;
    if (!playback) return;
    // Old views and memories go first, so health from before the jump is not compared with health
    // after it, which would show false hits or heals.
    LimparViewsReplay();
    MatchTransientVisual::Clear();

    const std::vector<ReplayEvento>& events = playback->Data().Eventos;
    // Finds the first event at or after the current tick, given a list sorted by tick. With events
    // at 10, 20, 20 and 30 and the playback at 20, the cursor becomes 1 and both events at 20 are
    // presented. At the end it lies past the last event, so none is.
    const auto firstShown =
        atEnd ? events.end()
              : std::ranges::lower_bound(events, playback->Tick(), {}, &ReplayEvento::Tique);
    replayEventCursor = static_cast<std::size_t>(firstShown - events.begin());

    // The views must exist before the events are presented, since launches and kills look up their
    // actor's view.
    SyncReplayViews();
    RenderViews(1);
    ProcessReplayVisualEvents();
    UpdateReplayCamera();
}

std::optional<ReplayEstado> ViewBridge::LivingState(int id) const {
    const std::optional<ReplayEstado> state = stage.replayPlayback->TryInterpolatedState(id);
    // Any one sign of death is enough: no state, no health left or the Dead flag.
    const bool living = state && state->Hp > 0 && !(state->Bandeiras & ReplayBandeira::Dead);
    return living ? state : std::nullopt;
}

std::optional<Vec3> ViewBridge::ReplayPosition(int id) const {
    const std::optional<Vec2> place = stage.replayPlayback->TryInterpolatedPosition(id);
    return place ? std::optional(Vec3(place->x, 0, place->y)) : std::nullopt;
}

void ViewBridge::SyncReplayUnit(const ReplayUnidade& unit, const ReplayEstado& state) {
    Memory& memory = memories[unit.Id];
    memory.lastSync = syncCount;
    memory.lastSeen = Time::Unscaled();

    const Vec3 position = *ReplayPosition(unit.Id);
    UnitView* known = ViewOf(unit.Id);
    // A unit seen for the first time is built and teleported to its place, so it does not slide in
    // from elsewhere.
    UnitView& view =
        known ? *known : Adopt(UnitViewFactory::Build(unit, stage.playerSide), position);
    // A position arrives with every frame, whatever the frame rate.
    view.PushSimPos(position, Time::UnscaledDelta());
    view.SetVisible(true);
    // A maximum below 1 shows a full bar and avoids dividing by zero.
    view.SetHp(state.MaxHp < 1 ? 1
                               : static_cast<float>(state.Hp) / static_cast<float>(state.MaxHp));
    // The charge is recorded in percent: 45 fills 0.45 of the bar.
    view.SetMana(static_cast<float>(state.Carga) / 100);
    view.SetShielded(state.Escudo > 0 || (state.Bandeiras & ReplayBandeira::Invulnerable));
    EstadoVisual::Anexar(view.Object()).AtualizarEstados(state.Estados, state.Escudo);
    ShowHealthChange(state, view);
}

void ViewBridge::ShowHealthChange(const ReplayEstado& state, const UnitView& view) {
    Memory& memory = memories[state.Id];
    // Stores the new health and takes the old one. On first sight the old value defaults to the
    // new, so nothing is shown. This comes before the screen test, so changes made off screen are
    // not shown later as one large hit.
    const int before = std::exchange(memory.vidaAnterior, state.Hp).value_or(state.Hp);
    const Vec3 at = view.CurrentWorld();
    if (before == state.Hp || !NaTela(at)) return;

    // A share of the maximum: falling from 800 to 650 out of 1000 gives -0.15, and the hit gets
    // 0.15.
    const float change =
        static_cast<float>(state.Hp - before) / static_cast<float>(std::max(state.MaxHp, 1));
    if (change < 0) {
        VFXParticles::SpawnHit(at + WorldUp * 2.0f, VFX::Do(memory.tipoDoUltimoAtacante), -change);
    } else if (state.MaxHp >= 1 && Time::Unscaled() >= memory.proximaCuraVisual) {
        VFXParticles::SpawnHeal(at + WorldUp * 1.2f, change);
        memory.proximaCuraVisual = Time::Unscaled() + HealSpacingSeconds;
    }
}

// Own units and structures are always in the frames while they live.
void ViewBridge::HandleAbsence(UnitView& view) {
    const ReplayUnidade& unit = *stage.replayPlayback->TryUnit(view.UnitId());
    const bool hero = view.Type() == UnitType::Hero;
    // For these units absence can only mean death, so they leave with a death animation. Other
    // units may just be out of sight.
    if (unit.Time == PlayerTeam() || IsStructure(view.Type())) {
        if (hero) AudioDirector::TocarVoz(view.CurrentWorld(), unit.ChaveRetrato, /*queda=*/true);
        Retire(view);
        return;
    }
    view.SetVisible(false);
    // Hidden heroes keep their view without a time limit. For the others the clock is unscaled, so
    // playback speed does not change the wait.
    if (!hero && Time::Unscaled() - memories[unit.Id].lastSeen >= HiddenViewSeconds) {
        view.Object().Destroy();
        Forget(view);
    }
}

}  // namespace kvr
