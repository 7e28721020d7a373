// What the build readout says: its rows, from a local match or from a replay.
#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "base/text.h"
#include "client/core/stores/catalogo_store.h"
#include "client/match-ui/hud/build_readout.h"
#include "client/match-ui/hud/configuration_panel.h"
#include "client/match-ui/hud/hud_source.h"
#include "client/match-ui/replay/replay_playback.h"
#include "client/ui-toolkit/text/content_labels.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "contract/inventario.h"
#include "sim/content/item.h"
#include "sim/content/tactical_module.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

using Readout = MatchBuildReadoutUI;
using Row = Readout::Row;

constexpr std::string_view Separator = " · ";

// The shared way to turn records into one line or one column of text: each element is described in
// order, then joined. The range needs a size as well as iteration.
template <class Range, class Describe>
std::string Listed(const Range& range, std::string_view separator, Describe describe) {
    std::vector<std::string> texts;
    texts.reserve(std::size(range));
    for (const auto& element : range) texts.push_back(describe(element));
    return Join(texts, separator);
}

// Only ids are known here, so the id also stands where AddOwnBuild can pass the module's name.
std::string TacticalNames(const std::vector<std::string>& ids) {
    return Listed(ids, Separator, [](const auto& id) { return ContentText("tactical", id, id); });
}

// The simulation sums a page of modules up in Portuguese: "Percussor · 6× Lastro… · vazio".
std::string TranslatedSummary(std::string_view summary) {
    // Works by replacing text inside the finished sentence, so counts, separators and names the
    // catalogue doesn't know come through unchanged.
    std::string text = ReplaceAll(summary, "vazio", L("vazio", "empty"));
    for (const ModuleFamily& family : ModuleFamilies) {
        for (const ModuloDto* known : CatalogoStore::ModulosDa(family.column)) {
            text = ReplaceAll(text, known->Nome, ContentText("module", known->Chave, known->Nome));
        }
    }
    return text;
}

// Fills both forms of the same data: DrawDetails draws Phases when there are some and falls back
// to the Triggers text otherwise. The text has to be built first, because the move below empties
// the records.
void SetPhases(Row& row, std::vector<FasePersonalidadeDto> phases) {
    row.Triggers = Listed(phases, "\n", [](const FasePersonalidadeDto& phase) {
        return Readout::Trigger(phase.Gatilho, phase.Valor);
    });
    row.Phases = std::move(phases);
}

// Keeps the two promises that DrawItems relies on: no null entry and no more than
// Inventario::Slots of them. A name the catalogue lacks is skipped and takes no slot.
void AddItem(Row& row, std::string_view name) {
    const ItemDto* item = CatalogoStore::Item(name);
    if (item && std::ssize(row.Items) < Inventario::Slots) row.Items.push_back(item);
}

// The order of the six weights is part of the contract: DrawPhase pairs weight i with
// PersonalityTraits[i], so a swap here would show a value under the wrong trait.
FasePersonalidadeDto RecordOf(const PersonalityPhase& phase) {
    const HeroPersonality& p = phase.Personality;
    return {
        .Gatilho = std::string(PersonalityPhaseTriggers::Id(phase.Trigger)),
        .Valor = phase.Threshold,
        .Personalidade = {p.Aggression, p.Farming, p.Killing, p.Teamplay, p.Objectives, p.Caution}};
}

// Must be called for the viewer's own side only, since it opens the private part of the row; Local
// makes that check.
void AddOwnBuild(Row& row, const Unit& hero) {
    row.PrivateAvailable = true;
    for (const Item* item : hero.Items) AddItem(row, item->Name);
    // The line break is added even when both halves are empty, so the text is never of length
    // zero. That is why DrawText asks whether it is blank.
    row.Modules = TranslatedSummary(hero.RuneName) + "\n" +
                  Listed(hero.TacticalModules, Separator, [](const TacticalModule* tactic) {
                      return ContentText("tactical", tactic->Id, tactic->Name);
                  });
    std::vector<FasePersonalidadeDto> phases;
    for (const PersonalityPhase& phase : hero.PersonalityPhases) phases.push_back(RecordOf(phase));
    SetPhases(row, std::move(phases));
}

// All that a replay tells about one operator. The summaries come with the last segment.
struct Sources {
    const ReplayPlayback& playback;
    bool postGame;
    bool own;
    // This pointer and the next look into the playback's own data, so a Sources must not outlive
    // it. Null means that there is no such summary for this operator or that the viewer may not
    // use it yet.
    const ReplayResumoPartidaOperador* published;
    const ReplayResumoOperador* squad;
    std::optional<ReplayConfiguracaoUI::Leitura> reading;

    // The upper limit for event queries. During playback it is the current tick, so kills, deaths
    // and purchases that lie ahead are not counted.
    int Until() const { return postGame ? ReplayEventIndex::WholeMatch : playback.Tick(); }
};

// Returns a pointer into the caller's storage, or null when the unit has no entry.
template <class Summary>
const Summary* SummaryOf(std::span<const Summary> summaries, int unitId) {
    const auto found = std::ranges::find(summaries, unitId, &Summary::UnidadeId);
    return found == summaries.end() ? nullptr : &*found;
}

// A template because the match's and the squad's summaries are separate types that share these
// field names.
template <class Summary>
void SetFinalFigures(Row& row, const Summary& summary) {
    row.Stats = Textos::T("approved.build.levelGold", summary.Nivel, summary.Creditos);
    row.Kda = KdaText(summary.Abates, summary.Mortes, summary.Assistencias);
}

void SetFigures(Row& row, const Sources& from) {
    // The final figures wait for the end even when the published summary is already loaded; until
    // then the row follows the tick being watched. The squad's summary needs no such test, as
    // Replay passes it only after the game.
    if (from.published && from.postGame) return SetFinalFigures(row, *from.published);
    if (from.squad) return SetFinalFigures(row, *from.squad);

    const ReplayPlayback& p = from.playback;
    // After the game the viewer's own operators use their last known state, while the others use
    // the state at the current tick; if there is none, the row says that there is no vision.
    const ReplayEstado* state =
        from.postGame && from.own ? p.TryLastState(row.Id) : p.TryState(row.Id);
    row.Stats = state ? Textos::T("approved.build.levelHp", int{state->Nivel},
                                  std::max(0, state->Hp), state->MaxHp)
                      : Textos::T("approved.build.noVision");
    // Only the summaries count assists.
    row.Kda =
        fmt::format("{}/{}/—", p.Events().Count(ReplayEventoTipo::Abate, row.Id, from.Until()),
                    p.Events().Deaths(row.Id, from.Until()));
}

void SetItems(Row& row, const Sources& from) {
    // A summary replaces the purchases completely, even when its list is empty. The published
    // items are used at any tick, unlike the figures, and SetBuild marks them with EndLoadout so
    // the view can label them as final.
    if (from.published || from.squad) {
        const auto& names = from.published ? from.published->Itens : from.squad->Itens;
        for (const std::string& name : names) AddItem(row, name);
        return;
    }
    // Rebuilt from purchase events up to the limit. AddItem stops at the last slot, so the
    // earliest known purchases are the ones kept.
    for (const ReplayEvento& purchase :
         from.playback.Events().ByActor(ReplayEventoTipo::Compra, row.Id, from.Until())) {
        AddItem(row, purchase.Rotulo);
    }
}

void SetBuild(Row& row, const Sources& from) {
    // Any one source is enough. A published summary opens the build of either team; the other two
    // exist only for the viewer's own.
    row.PrivateAvailable = from.published || from.squad || from.reading;
    // The published build is complete, so it returns here and the reading and the squad's summary
    // are left aside.
    if (const ReplayResumoPartidaOperador* build = from.published) {
        row.EndLoadout = true;
        row.PlannedItems = build->OrdemDeCompra;
        row.Modules = Readout::ModuleSlots(build->ModulosPosicionais, build->Modulos) + "\n" +
                      TacticalNames(build->ModulosTaticos);
        return SetPhases(row, build->Fases);
    }
    if (from.reading) {
        const ReplayConfiguracao& config = from.reading->Configuracao;
        row.Modules = TacticalNames(config.ModulosTaticos);
        // A reading knows just the phase in force, so only the text is set. Phases stays empty,
        // which sends the triggers tab to DrawText.
        row.Triggers = config.FaseIndice < 0 ? Textos::T("hud.config.baseline")
                                             : Readout::Trigger(config.Gatilho, config.Limiar);
    }
    // Comes after the reading on purpose of order: the squad's summary replaces the modules, while
    // the triggers of the reading remain.
    if (from.squad) row.Modules = TranslatedSummary(from.squad->Modulos);
}

// In the alphabetical order of their lanes.
std::vector<ReplayUnidade> Lineup(const ReplayPlayback& p,
                                  std::span<const ReplayResumoPartidaOperador> published,
                                  int team) {
    std::vector<ReplayUnidade> lineup;
    // With published rows the units are made from them below instead, so the two sources never mix
    // and no operator is listed twice.
    if (published.empty()) lineup.assign(p.Heroes().begin(), p.Heroes().end());
    for (const ReplayResumoPartidaOperador& row : published) {
        lineup.push_back({.Id = row.UnidadeId,
                          .Time = row.Time,
                          .Nome = row.Nome,
                          .Rota = row.Rota,
                          .ChaveRetrato = row.ChaveRetrato});
    }
    std::erase_if(lineup, [&](const ReplayUnidade& unit) { return unit.Time != team; });
    // Stable, so operators who share a lane keep the order of their source.
    std::ranges::stable_sort(lineup, {}, &ReplayUnidade::Rota);
    return lineup;
}

// Each name once, in the order of its first slot.
std::string FamilyLine(std::span<const std::string> slots, int color) {
    std::vector<std::string> names;
    for (const std::string& slot : slots) {
        if (std::ranges::find(names, slot) == names.end()) names.push_back(slot);
    }
    // Slots holding "A", an empty name and "A" again give the family's caption, then "A ×2", then
    // the empty-slot caption with "×1".
    return Textos::T(ModuleFamilies[color].colourKey) + ": " +
           Listed(names, Separator, [&](const std::string& name) {
               return fmt::format("{} ×{}",
                                  name.empty() ? Textos::T("approved.build.emptySlot")
                                               : Readout::ModuleName(name, color),
                                  std::ranges::count(slots, name));
           });
}

}  // namespace

std::vector<Row> MatchBuildReadoutUI::Local(const Match& m, int team, int own, bool postGame) {
    std::vector<Row> rows;
    for (const Unit* hero : HeroesByLane(m, static_cast<TeamSide>(team))) {
        // Decides only whether level and gold are shown. An unseen opponent still gets a row with
        // name, portrait and KDA.
        const bool visible =
            team == own || postGame || m.IsVisibleForRender(static_cast<TeamSide>(own), *hero);
        Row& row = rows.emplace_back(
            Row{.Id = hero->Id,
                .Name = hero->HeroName,
                .Portrait = std::string(PortraitKeyOf(*hero)),
                .Stats = visible ? Textos::T("approved.build.levelGold", hero->Level, hero->Gold)
                                 : Textos::T("approved.build.noVision"),
                .Kda = KdaText(hero->Kills, hero->Deaths, hero->Assists)});
        // Opponents keep PrivateAvailable false even after the game, so their empty views read as
        // unavailable and not as none.
        if (team == own) AddOwnBuild(row, *hero);
    }
    return rows;
}

std::vector<Row> MatchBuildReadoutUI::Replay(const ReplayPlayback& p, int team, int own,
                                             bool postGame) {
    // A playback holds the match's summary only together with a final outcome.
    const std::span published(p.Data().ResumoDaPartida);
    const std::span squad(p.Data().ResumoDaEquipe);
    const bool mine = team == own;

    std::vector<Row> rows;
    for (const ReplayUnidade& unit : Lineup(p, published, team)) {
        Sources from{.playback = p,
                     .postGame = postGame,
                     .own = mine,
                     .published = SummaryOf(published, unit.Id),
                     .squad = postGame && mine ? SummaryOf(squad, unit.Id) : nullptr};
        if (mine) {
            // Asks for the configuration at the current tick, also after the game. The call closes
            // an open configuration panel if the events belong to another replay.
            from.reading = ReplayConfiguracaoUI::Consultar(
                p.Events(), unit.Id, p.Tick(), p.TicksPerSecond(), unit.Nome, unit.ChaveRetrato);
        }
        Row& row =
            rows.emplace_back(Row{.Id = unit.Id, .Name = unit.Nome, .Portrait = unit.ChaveRetrato});
        SetFigures(row, from);
        SetItems(row, from);
        SetBuild(row, from);
    }
    return rows;
}

// An id missing from the catalogue is shown as it is: "x" with the value 30 reads "x · 30".
std::string MatchBuildReadoutUI::Trigger(std::string_view id, int value) {
    const std::vector<GatilhoFaseDto>& triggers = CatalogoStore::GatilhosDeFase();
    const auto known = std::ranges::find(triggers, id, &GatilhoFaseDto::Id);
    const std::string name =
        known == triggers.end() ? std::string(id) : ContentText("trigger", id, known->Nome);
    return fmt::format("{}{}{}", name, Separator, value);
}

// The slots arrive as one flat list, grouped by family in the order of ModuleFamilies. Without
// slots the written summary is used instead.
std::string MatchBuildReadoutUI::ModuleSlots(std::span<const std::string> slots,
                                             std::string_view fallback) {
    if (slots.empty()) return TranslatedSummary(fallback);
    std::vector<std::string> lines;
    for (int color = 0; color < std::ssize(ModuleFamilies); ++color) {
        // A short list is allowed. If a family had 10 slots, 25 names would split into runs of 10,
        // 10 and 5, and any later family would get a line with its caption alone.
        const std::size_t taken = std::min<std::size_t>(SlotsPerModuleFamily, slots.size());
        lines.push_back(FamilyLine(slots.first(taken), color));
        slots = slots.subspan(taken);
    }
    return Join(lines, "\n");
}

// Searches only the given family, whose index must be valid for ModuleFamilies. A name the
// catalogue doesn't have is returned unchanged.
std::string MatchBuildReadoutUI::ModuleName(std::string_view name, int color) {
    for (const ModuloDto* known : CatalogoStore::ModulosDa(ModuleFamilies.at(color).column)) {
        if (known->Nome == name) return ContentText("module", known->Chave, name);
    }
    return std::string(name);
}

}  // namespace kvr
