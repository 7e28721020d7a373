// The view bridge for the events of a replay: gestures, effects, voices and narration.
#include <algorithm>

#include "client/match-ui/replay/replay_playback.h"
#include "client/presentation/audio/audio_director.h"
#include "client/presentation/bridge/narration_keys.h"
#include "client/presentation/bridge/operator_cues.h"
#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/bridge/view_bridge.h"
#include "client/presentation/effects/one_shot_effects.h"
#include "client/presentation/effects/vfx_particles.h"
#include "client/presentation/units/team_colors.h"
#include "sim/content/hero_roster.h"
#include "sim/engine/enum_names.h"
#include "sim/engine/replay_recorder.h"

namespace kvr {
namespace {

constexpr Color AllyLaunch{0.18f, 0.78f, 0.92f};
constexpr Color RivalLaunch{0.96f, 0.38f, 0.2f};

}  // namespace

// The cursor moves past an event as it is presented, so none plays twice while the replay runs
// forward. The loop stops at the first event that is not yet visible, which relies on the list
// being in time order. After a jump, ShowReplayPosition sets the cursor anew.
void ViewBridge::ProcessReplayVisualEvents() {
    const ReplayPlayback* playback = stage.replayPlayback;
    if (!playback) return;
    const std::vector<ReplayEvento>& events = playback->Data().Eventos;
    while (replayEventCursor < events.size() && playback->EventVisible(events[replayEventCursor])) {
        Present(events[replayEventCursor++]);
    }
}

void ViewBridge::Present(const ReplayEvento& event) {
    // Launches, deaths and the result make their own sounds and return. Kills, structures and
    // objectives break instead, to reach the milestone sound below.
    switch (event.Tipo) {
        case ReplayEventoTipo::Lancamento: return PresentLaunch(event);
        case ReplayEventoTipo::Morte: return PresentDeath(event);
        case ReplayEventoTipo::FimDePartida: return PresentResult();
        case ReplayEventoTipo::Abate: PresentKill(event); break;
        case ReplayEventoTipo::Estrutura: PresentStructure(event); break;
        case ReplayEventoTipo::Objetivo: PresentObjective(event); break;
        default: return;
    }
    // The key may be empty, as for a kill, which has no line of its own.
    const bool aliado = EventoDoJogador(event);
    AudioDirector::TocarMarco(event.Tipo, aliado, ChaveNarracao(event, aliado));
}

void ViewBridge::PresentResult() const {
    // The recorded outcome is text, so the player's victory is turned into text as well. Whatever
    // differs from it counts as no victory.
    const MatchOutcome victory =
        stage.playerSide == TeamSide::Team1 ? MatchOutcome::Team1Wins : MatchOutcome::Team2Wins;
    AudioDirector::TocarResultado(stage.replayPlayback->Data().Desfecho == ToString(victory));
}

void ViewBridge::PresentKill(const ReplayEvento& event) const {
    const UnitView* view = ViewOf(event.AtorId);
    const ReplayUnidade* killer = stage.replayPlayback->TryUnit(event.AtorId);
    // The voice needs a place to come from, so a killer without a view says nothing, though the
    // milestone still sounds.
    if (view && killer) {
        AudioDirector::TocarVoz(view->CurrentWorld(), killer->ChaveRetrato, /*queda=*/false);
    }
}

void ViewBridge::PresentStructure(const ReplayEvento& event) const {
    // Uses the last recorded state rather than the view, which may already have been retired.
    if (const auto at = LastSeenOnScreen(event.AlvoId)) {
        VfxQuedaEstrutura::Spawn(*at, SideColorOf(event));
    }
}

// The event names no unit, but an objective always stands in the same pit.
void ViewBridge::PresentObjective(const ReplayEvento& event) const {
    // Any label other than "Demon" is taken as the dragon.
    const UnitType kind = event.Rotulo == "Demon" ? UnitType::Demon : UnitType::Dragon;
    const auto cast = stage.replayPlayback->Units();
    const auto objective = std::ranges::find(cast, ToString(kind), &ReplayUnidade::Tipo);
    if (objective == cast.end()) return;
    if (const auto at = LastSeenOnScreen(objective->Id))
        VfxObjetivo::Spawn(*at, SideColorOf(event));
}

void ViewBridge::PresentDeath(const ReplayEvento& event) const {
    const UnitView* view = ViewOf(event.AlvoId);
    // The view's place is preferred. When there is no view, or it is off screen, the last recorded
    // place gets its own test, and the effect is dropped if that fails too.
    if (view && NaTela(view->CurrentWorld())) {
        VfxMorte::Spawn(view->CurrentWorld());
    } else if (const auto at = LastSeenOnScreen(event.AlvoId)) {
        VfxMorte::Spawn(*at);
    }

    const ReplayUnidade* fallen = stage.replayPlayback->TryUnit(event.AlvoId);
    // Narration does not depend on the screen: a hero's fall is announced wherever it happens,
    // while other units die without a line.
    if (fallen && fallen->Tipo == ToString(UnitType::Hero)) {
        AudioDirector::TocarNarracao(ChaveDeMorte(fallen->Nome, fallen->Time == PlayerTeam()));
    }
}

void ViewBridge::PresentLaunch(const ReplayEvento& event) {
    UnitView* view = ViewOf(event.AtorId);
    // Without a view nothing of the launch is shown or heard, and the target does not learn its
    // attacker's damage type.
    if (!view) return;
    // A view is only ever built from the roster.
    const ReplayUnidade& actor = *stage.replayPlayback->TryUnit(event.AtorId);
    const bool attack = event.Rotulo == "Attack";
    const bool aliado = EventoDoJogador(event);
    view->OnAttack(attack ? ResolveReplayAutoAttackGesture(actor)
                          : ResolveReplayCastGesture(actor, event.Rotulo));

    const Vec3 at = view->CurrentWorld();
    const std::optional<Vec3> target = AimWorld(event.AlvoId);
    // One visible end is enough, so a shot that enters or leaves the screen is still drawn.
    if (NaTela(at) || (target && NaTela(*target))) {
        const Vec3 muzzle = at + WorldUp * 2.5f;
        const Color color = aliado ? AllyLaunch : RivalLaunch;
        // Only abilities flash at the muzzle. One without a target place shows the flash and no
        // projectile.
        if (!attack) VFXParticles::SpawnCast(muzzle, color, 1);
        if (target) {
            vfx::Projectile::Spawn(muzzle, *target + WorldUp * 2.2f, color, attack ? 0.2f : 0.28f,
                                   SilhuetaDe(actor.Nome));
        }
    }
    // Kept outside the screen test because ShowHealthChange later picks the hit effect by this
    // type, and the target may have come into view by then. An attacker that is not in the roster
    // counts as kinetic.
    if (target) {
        const HeroDef* hero = HeroRoster::FindByName(actor.Nome);
        memories[event.AlvoId].tipoDoUltimoAtacante = hero ? hero->DmgType : DamageType::Kinetic;
    }

    // Without a portrait key there is no operator whose sounds could be chosen, so a general
    // launch sound is played.
    if (actor.ChaveRetrato.empty()) {
        AudioDirector::TocarLancamento(at, !attack, aliado);
    } else {
        const int slot = attack ? 0 : SlotDeHabilidade(actor.Nome, event.Rotulo);
        AudioDirector::TocarLancamento(at, actor.ChaveRetrato, slot, aliado);
    }
}

bool ViewBridge::EventoDoJogador(const ReplayEvento& event) const {
    // A negative id stands for a whole side rather than a unit, so it is compared with the
    // player's collective id and never looked up.
    if (event.AtorId < 0) return event.AtorId == ReplayRecorder::AtorColetivo(stage.playerSide);
    const ReplayUnidade* actor = stage.replayPlayback->TryUnit(event.AtorId);
    return actor && actor->Time == PlayerTeam();
}

Color ViewBridge::SideColorOf(const ReplayEvento& event) const {
    // An actor that cannot be found is not the player's, so its event takes the opponent's colour.
    return SideColor(EventoDoJogador(event) ? stage.playerSide : Opponent(stage.playerSide));
}

std::optional<Vec3> ViewBridge::LastSeenOnScreen(int id) const {
    const ReplayEstado* state = stage.replayPlayback->TryLastState(id);
    // The position lies on the ground, at height 0, and is the same one that is returned.
    if (!state || !NaTela(SimBridge::ToWorld(*state))) return std::nullopt;
    return SimBridge::ToWorld(*state);
}

}  // namespace kvr
