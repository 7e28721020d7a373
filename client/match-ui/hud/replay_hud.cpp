/*
 * Presents a ReplayPlayback to a HeadsUpDisplay through PlaybackSource, which translates recorded
 * units, states and events into what the display reads. The source is built for a single call and
 * looks at the playback's present tick, while the display lasts until Reset. Desenhar has two
 * paths: in normal viewing the display settles the selection, and in a review GarantirSelecao
 * settles it beforehand and the display merely draws it.
 */
#include "client/match-ui/hud/replay_hud.h"

#include <algorithm>

#include <fmt/core.h>

#include "client/core/stores/catalogo_store.h"
#include "client/match-ui/hud/heads_up_display.h"
#include "client/match-ui/hud/intention_texts.h"
#include "client/match-ui/replay/replay_playback.h"
#include "contract/inventario.h"
#include "sim/content/role_names.h"
#include "sim/engine/enum_names.h"

namespace kvr {
namespace {

HeadsUpDisplay display({});

// The order of HeroRole; a lane that names none comes last.
int OrdemRota(const ReplayUnidade* unit) {
    // Counts on HeroRole running from 0 without gaps and ending with Jungle. A role added after
    // that one would sort as unknown.
    constexpr int RoleCount = static_cast<int>(HeroRole::Jungle) + 1;
    int order = 0;
    while (order < RoleCount && ToString(static_cast<HeroRole>(order)) != unit->Rota) ++order;
    return order;
}

// Keeps a reference to the playback, so it must not outlive it. The battlefield may be null, in
// which case the minimap falls back on its usual map size.
class PlaybackSource final : public HudSource {
public:
    PlaybackSource(const ReplayPlayback& playback, TeamSide side,
                   const Match* battlefield = nullptr)
        : HudSource({.side = side,
                     .tick = playback.Tick(),
                     .ticksPerSecond = playback.TicksPerSecond(),
                     .battlefield = battlefield,
                     .events = playback.Events()}),
          playback(playback) {}

    std::vector<HudHero> Allies() const override {
        std::vector<const ReplayUnidade*> own;
        for (const ReplayUnidade& hero : playback.Heroes()) {
            if (hero.Time == static_cast<int>(facts.side)) own.push_back(&hero);
        }
        // The sort is stable: heroes with the same lane, or with none that is known, stay in the
        // order of the recording, so cards do not swap places between passes.
        std::ranges::stable_sort(own, {}, OrdemRota);
        std::vector<HudHero> allies;
        allies.reserve(own.size());
        for (const ReplayUnidade* hero : own) allies.push_back(Describe(*hero));
        return allies;
    }

    int Kills(TeamSide team) const override {
        return playback.TeamKills(static_cast<int>(team), facts.tick);
    }

    // The recording has already left out what the viewer could not see.
    std::vector<HudMarker> Markers() const override {
        std::vector<HudMarker> markers;
        for (const ReplayEstado& state : playback.CurrentStates()) {
            const ReplayUnidade* unit = playback.TryUnit(state.Id);
            const auto type = unit ? ParseUnitType(unit->Tipo) : std::nullopt;
            // Skips the fallen, states whose unit is not found, and units whose type name does not
            // parse, so one unfamiliar entry does not spoil the map.
            if (state.Hp <= 0 || !type || !ShowsOnMinimap(*type)) continue;
            const bool hero = type == UnitType::Hero;
            // States hold positions as steps, and dividing by StepsPerMapUnit gives map units. The
            // division is done in float to keep fractions of a unit.
            markers.push_back(
                {.id = state.Id,
                 .team = SideOf(*unit),
                 .hero = hero,
                 .position = Vec2(state.X, state.Y) / float{ReplayEstado::StepsPerMapUnit},
                 .size = hero ? 5.5f : 3.4f});
        }
        return markers;
    }

    std::vector<MatchBuildReadoutUI::Row> Readout(TeamSide team) const override {
        return MatchBuildReadoutUI::Replay(playback, SideIndex(team), SideIndex(facts.side), false);
    }

    const ReplayUnidade* Actor(int id) const override { return playback.TryUnit(id); }

    std::string TargetName(int id) const override {
        // A unit without a state at this moment goes unnamed even if the recording knows it, so
        // the timeline shows the decision without its target.
        const ReplayUnidade* unit = playback.TryState(id) ? playback.TryUnit(id) : nullptr;
        return unit ? IntencaoUI::NomeAlvo(unit->Tipo, unit->Nome) : "";
    }

private:
    HudHero Describe(const ReplayUnidade& unit) const {
        const ReplayEstado* const recorded = playback.TryState(unit.Id);
        // Without a recorded state, a default one fills the card, so that the hero keeps its place
        // in the list.
        const ReplayEstado state = recorded ? *recorded : ReplayEstado{};
        // Needs both health left and no Dead flag; either sign alone makes the hero count as down.
        const bool alive = state.Hp > 0 && !(state.Bandeiras & ReplayBandeira::Dead);
        // The catalogue is used just for the number of abilities. A name it does not know gives an
        // empty list of cooldowns instead of a row of zeros.
        const OperadorDto* known = CatalogoStore::OperadorPorNome(unit.Nome);
        const auto count = [&](ReplayEventoTipo type) {
            return facts.events.Count(type, unit.Id, facts.tick);
        };
        // Charge and experience are recorded in hundredths, so 75 becomes 0.75. The economy text
        // sets purchases against inventory slots, and the record sets kills against deaths. The
        // intent is left unset, so the timeline relies on recorded decisions.
        return {.id = unit.Id,
                .name = unit.Nome,
                .portraitKey = unit.ChaveRetrato,
                .alive = alive,
                .down = !alive,
                .level = state.Nivel,
                .hp = state.Hp,
                .maxHp = state.MaxHp,
                .showsHealth = alive,
                .energy = state.Carga / 100.0f,
                .experience = state.Xp / 100.0f,
                .economy = fmt::format("{}/{}", count(ReplayEventoTipo::Compra), Inventario::Slots),
                .record = fmt::format("{}/{}", count(ReplayEventoTipo::Abate),
                                      facts.events.Deaths(unit.Id, facts.tick)),
                // A replay carries no cooldowns.
                .cooldownSeconds = std::vector<int>(known ? known->Kit.size() : 0)};
    }

    const ReplayPlayback& playback;
};

}  // namespace

int ReplayHudUI::Desenhar(const Match* match, const ReplayPlayback* playback, TeamSide lado,
                          int selecionado, bool preservarSujeito) {
    if (!playback) return -1;
    const PlaybackSource source(*playback, lado, match);
    if (!preservarSujeito) return display.Draw(source, selecionado);

    // DrawUnderReview reports no selection, so the subject is settled first and returned as it was
    // drawn.
    const int subject = GarantirSelecao(*playback, lado, selecionado, true);
    display.DrawUnderReview(source, subject);
    return subject;
}

int ReplayHudUI::GarantirSelecao(const ReplayPlayback& p, TeamSide side, int selected,
                                 bool preservarSujeito) {
    // Holds for a fallen subject too, as long as the playback has a state for it on this side.
    // Otherwise the usual choice among the allies applies, as it does outside a review.
    if (preservarSujeito && p.TryOwnReviewState(selected, static_cast<int>(side))) return selected;
    return KeepSelection(PlaybackSource(p, side).Allies(), selected);
}

std::optional<int> ReplayHudUI::ConsumirPedidoSeguir() {
    return display.TakeFollowRequest();
}

bool ReplayHudUI::BloqueiaMapa() {
    return display.BlocksMap();
}

Rect ReplayHudUI::AreaMinimapa() {
    return display.MinimapArea();
}

bool ReplayHudUI::ContemInterface(Vec2 point) {
    return display.Contains(point);
}

bool ReplayHudUI::FecharPlacar() {
    return display.ClosePanels();
}

void ReplayHudUI::AbrirPlacarParaCaptura() {
    display.OpenScoreboard();
}

// Puts a new display with default options in place of the old one, along with any open panel or
// unanswered tap.
void ReplayHudUI::Reset() {
    display = HeadsUpDisplay({});
}

}  // namespace kvr
