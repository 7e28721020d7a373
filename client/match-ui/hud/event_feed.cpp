/*
 * Shows the newest headlines that playback has passed as a stack of toasts, and lets a tap on one
 * change the selection. Each pass, Desenhar first has CatchUp bring the state up to the playback
 * tick, then gives each event its side, its text and, for an ally, a button. TemEventos repeats
 * what the last CatchUp found, so it is as fresh as the latest drawing. The state is shared by all
 * callers, and the serial of the event index tells when it belongs to another match.
 */
#include "client/match-ui/hud/event_feed.h"

#include <fmt/core.h>

#include "base/text.h"
#include "client/match-ui/hud/hud_kit.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"

namespace kvr {
namespace {

constexpr std::size_t MaxToasts = 5;
constexpr float RowHeight = 26;
constexpr float RowPitch = 28;

// The toasts are the newest of the headlines that playback has passed since the last seek back.
struct State {
    std::uint64_t source = 0;
    int tick = -1;
    // Headlines at the front of the list that stay hidden: those already passed at the tick of the
    // last seek back.
    std::size_t skipped = 0;
    bool anyToast = false;
} state;

ReplayEventIndex::Events CatchUp(const HudSource::Facts& facts) {
    const auto headlines = facts.events.Headlines(facts.tick);
    // This reset comes before the seek test: its tick of -1 keeps a match that starts at a lower
    // tick from passing for a seek back.
    if (state.source != facts.events.Serial()) state = {.source = facts.events.Serial()};
    // After a seek back to a tick with 3 headlines, those 3 are skipped. When the fourth passes, 4
    // - 3 leaves one toast.
    if (facts.tick < state.tick) state.skipped = headlines.size();
    state.tick = facts.tick;
    state.anyToast = headlines.size() > state.skipped;
    return headlines.last(state.anyToast ? std::min(MaxToasts, headlines.size() - state.skipped)
                                         : 0);
}

TeamSide SideOfActor(const HudSource& source, int actorId) {
    const ReplayUnidade* actor = source.Actor(actorId);
    // An event may name a whole team instead of a unit. An actor that the cast lacks counts as
    // Team1.
    const bool second = actorId == ReplayEvento::WholeTeam2 || (actor && actor->Time == 1);
    return second ? TeamSide::Team2 : TeamSide::Team1;
}

std::string NomeRotaEstrutura(std::string_view lane) {
    // An unknown lane is shown as recorded, so no text key is built from it.
    const bool known = lane == "topo" || lane == "meio" || lane == "baixo";
    return known ? Textos::T(fmt::format("evento.rota.{}", lane)) : std::string(lane);
}

std::string Describe(const HudSource& source, const ReplayEvento& event, bool ally) {
    if (event.Tipo == ReplayEventoTipo::Estrutura) {
        return Textos::T(ally ? "evento.estruturaAliada" : "evento.estruturaRival",
                         MatchEventFeedUI::NomeEstrutura(event.Rotulo));
    }
    if (event.Tipo == ReplayEventoTipo::Objetivo) {
        // Each label other than "Demon" reads as the dragon.
        return Textos::T(ally ? "evento.objetivoAliado" : "evento.objetivoRival",
                         Textos::T(event.Rotulo == "Demon" ? "evento.demonio" : "evento.dragao"));
    }
    if (!ally) return Textos::T("evento.abateRival");
    const ReplayUnidade* actor = source.Actor(event.AtorId);
    return Textos::T("evento.abateAliado",
                     NomeCurto(actor ? actor->Nome : "", Textos::T("evento.equipe")));
}

}  // namespace

bool MatchEventFeedUI::TemEventos() {
    return state.anyToast;
}

int MatchEventFeedUI::Desenhar(const HudSource& source, std::span<const HudHero> allies,
                               int selecionado, const Rect& area) {
    const auto toasts = CatchUp(source.facts);
    // Only whole rows are drawn: in an area 58 high the second ends at 28 + 26 = 54, and a third
    // would end at 82.
    for (int i = 0; i < std::ssize(toasts) && RowPitch * i + RowHeight <= area.height; ++i) {
        // Counted from the back, so the newest toast is on top.
        const ReplayEvento& event = toasts.rbegin()[i];
        const bool ally = SideOfActor(source, event.AtorId) == source.facts.side;
        const Rect row = area.At(0, RowPitch * i, area.width, RowHeight);
        HudKit::Card(row);
        MM_ComponentCore::Solid(row.At(0, 0, 1, RowHeight), ally ? HudKit::Ally : HudKit::Enemy);
        HudKit::Label(row.Inset(7, 3), Describe(source, event, ally),
                      HudKit::Type(9, {.color = HudKit::Muted, .wrap = true}));

        const HudHero* hero = FindHero(allies, event.AtorId);
        // The button comes before the test for life, so a dead ally's toast still takes the tap
        // but leaves the selection alone.
        if (hero && gui::Button(row, {.name = fmt::format("hud-toast-{}", i)}) && hero->alive) {
            selecionado = hero->id;
        }
    }
    return selecionado;
}

std::string MatchEventFeedUI::NomeEstrutura(std::string_view label) {
    constexpr std::string_view Inhibitor = "inibidor-";
    // "torre-2-meio" splits into three parts, of which the second is the number and the third the
    // lane. Other shapes fall through to the general names below.
    if (const auto parts = Split(label, '-'); parts.size() == 3 && parts[0] == "torre") {
        return Textos::T("evento.torreEspecifica", parts[1], NomeRotaEstrutura(parts[2]));
    }
    if (label.starts_with(Inhibitor)) {
        return Textos::T("evento.inibidorEspecifico",
                         NomeRotaEstrutura(label.substr(Inhibitor.size())));
    }
    if (label == "nexus" || label == "Nexus") return Textos::T("evento.nucleo");
    return Textos::T(label == "Inhibitor" ? "evento.inibidor" : "evento.torre");
}

}  // namespace kvr
