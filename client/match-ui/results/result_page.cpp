/*
 * Holds the figures and squad of one result and draws the reading and the action buttons from
 * them. Load must come first, and StartOver after it when the match is another one, as it selects
 * from the loaded figures. The drawing methods report clicks through their return values and leave
 * it to the caller to act on them.
 */
#include "client/match-ui/results/result_page.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "contract/catalogo.h"
#include "sim/content/role_names.h"

namespace kvr::result {
namespace {

// A role without a lane comes first.
int LaneOrder(HeroRole role) {
    const auto* const lane = std::ranges::find(Rotas, ToString(role));
    // The -1 sorts ahead of the first lane's 0.
    return lane == Rotas.end() ? -1 : static_cast<int>(lane - Rotas.begin());
}

void Heading(const Rect& rect, std::string_view key) {
    deck::Label(rect, Textos::T(key), 24, {.face = Face::Bold, .color = DeckArt::Muted});
}

void DrawComparison(float width, std::span<const Comparison> columns) {
    Heading({0, 0, width, 34}, "resultado.comparacao");
    Rect column(0, 42, width / static_cast<float>(columns.size()), 54);
    for (const Comparison& figure : columns) {
        // The first column starts at 0 and gets no divider on its left.
        if (column.x > 0) deck::Rule(column.At(0, 6, 1, 75));
        deck::Label(column.Inset(4, 0), figure.value, {44, 24},
                    {.face = Face::Bold, .align = Align::MiddleCenter});
        deck::Label(column.At(2, 56, column.width - 4, 38), Textos::T(figure.labelKey), {23, 16},
                    {.align = Align::UpperCenter});
        column.x += column.width;
    }
    deck::Rule({0, 146, width, 1});
}

struct Action {
    EscolhaDeResultado choice;
    std::string label;
    Glyph glyph;
    bool primary = false;
};

bool DrawAction(const Rect& cell, std::string_view control, const Action& action) {
    deck::Plate(cell);
    const Rect button = cell.Inset(20, 16);
    const bool clicked = DeckArt::Button(button, control, "", {.primary = action.primary});
    const Color ink = action.primary ? DeckArt::SelectedInk : DeckArt::Ink;
    const Rect content =
        Rect::Around(button.Center(), std::min(button.width - 30, 360.0f), button.height);
    IndustrialGlyph::Draw(content.At(0, content.height / 2 - 26, 52, 52), action.glyph, ink);
    deck::Label(content.Inset(70, 0, 0, 0), action.label, {30, 20},
                {.face = Face::Display, .color = ink, .overflow = Overflow::Wrap});
    return clicked;
}

}  // namespace

std::string Versus(Tally tally) {
    return fmt::format("{}-{}", tally.own, tally.rival);
}

bool ContratoDisponivel() {
    const AccountStats stats = ProgressionSystem::GetStats();
    // Having exactly the cost is enough, but there must still be a hero to unlock.
    return ProgressionSystem::UnlockedHeroCount() < ProgressionSystem::TotalHeroCount() &&
           stats.Fragments >= stats.NextHeroCost;
}

void Page::Load(ResultFigures newFigures, std::span<const MatchBuildReadoutUI::Row> readout) {
    figures = std::move(newFigures);
    // The loop below appends, so the previous squad has to go first.
    squad.clear();
    for (const HeroFigures& hero : figures.heroes) {
        Operator& shown = squad.emplace_back(Operator{.hero = hero});
        const auto row = std::ranges::find(readout, hero.id, &MatchBuildReadoutUI::Row::Id);
        // A hero without a readout row is still listed, with an empty portrait, score and build.
        if (row == readout.end()) continue;
        shown.portrait = row->Portrait;
        shown.kda = metrics.kdaFromReadout
                        ? row->Kda
                        : fmt::format("{} / {} / {}", hero.kills, hero.deaths, hero.assists);
        shown.modules = row->Modules;
        shown.triggers = row->Triggers;
        for (const ItemDto* item : row->Items)
            shown.items.push_back({item->Nome, item->Chave, item->Tier});
    }
    // Stable, so heroes that share a lane keep the order of the figures.
    std::ranges::stable_sort(squad, {},
                             [](const Operator& shown) { return LaneOrder(shown.hero.role); });
}

void Page::StartOver() {
    // After a win it shows the best hero, after a loss the one to adjust. With neither, the id is
    // -1.
    const HeroFigures* const shown = figures.won ? Highlight(figures) : AdjustmentTarget(figures);
    selectedResultUnit = shown ? shown->id : -1;
    approvedDetailScrolls.clear();
}

std::string Page::Verdict() const {
    return Textos::T(figures.won ? "res.vitoria" : "res.derrota");
}

std::string Page::Summary() const {
    // 1503 seconds are passed as 25 and 3.
    return Textos::T("resultado.resumo", figures.seconds / 60, figures.seconds % 60,
                     figures.kills.own, figures.kills.rival);
}

bool Page::DrawReading(const Rect& area, const Reading& reading) {
    const float width = area.width - 12;
    const gui::TextStyle style = DeckArt::Type(27, {.wrap = true});
    // Starts below the comparison, which ends at 146, and the heading, which spans 170 to 206.
    // Heights are measured up front because the scroll view needs its content's size when it
    // begins.
    const Rect text(0, 220, width, gui::TextHeight(reading.text, style, width));
    // A reward takes precedence over a failure text; with neither, nothing follows the reading.
    const bool failed = !reading.reward && !reading.failure.empty();
    const Rect below(0, text.Bottom() + 16, width,
                     failed ? gui::TextHeight(reading.failure, style, width) : 0);
    // A failure text 60 high ends its button at 16 + 60 + 12 + 54 = 142 below the reading. The
    // view allows 4 + 150 = 154, so 12 remain.
    const float extra = reading.reward ? reading.rewardHeight : failed ? below.height + 90 : 0;

    const gui::StateScope scope;
    readingScroll = gui::BeginScrollView(
        area, readingScroll, {0, 0, width, std::max(area.height, text.Bottom() + 4 + extra)});
    DrawComparison(width, reading.columns);
    Heading({0, 170, width, 36}, "resultado.leitura");
    gui::Label(text, reading.text, style);

    if (const auto& reward = reading.reward) {
        deck::Paragraph(below,
                        Textos::T("resultado.recompensa", reward->Fragments, reward->AccountXp,
                                  reward->AccountLevel),
                        25, {.color = DeckArt::Amber});
    }
    if (!failed) return false;
    gui::Label(below, reading.failure, style);
    return DeckArt::Button(below.At(0, below.height + 12, width, 54), "replay-retry",
                           Textos::T("menu.tentarNovamente"));
}

EscolhaDeResultado Page::DrawActions(const Rect& area, std::string_view controlPrefix) const {
    using enum AcaoDeResultado;
    constexpr float Gap = 12;
    const bool hire = ContratoDisponivel();
    // Null after a victory or with an empty squad; the choice then carries no lane and the label
    // names nobody.
    const HeroFigures* const target = AdjustmentTarget(figures);
    const std::array<Action, 3> actions = {{
        {.choice = {hire ? Catalogo : Lobby},
         .label = Textos::T(hire ? "resultado.contratar" : "resultado.lobby"),
         .glyph = Glyph::Forward},
        {.choice = {NovaPartida}, .label = Textos::T("resultado.nova"), .glyph = Glyph::Retry},
        {.choice = {AjustarEquipe, target ? target->lane : ""},
         .label =
             target ? Textos::T("resultado.ajustarOperador", ToUpper(NomeCurto(target->name, "?")))
                    : Textos::T("resultado.ajustar"),
         .glyph = Glyph::Squad,
         .primary = true},
    }};

    // An area 924 wide gives three cells of 300, starting at 0, 312 and 624.
    Rect cell = area.At(0, 0, (area.width - 2 * Gap) / 3, area.height);
    for (std::size_t i = 0; i < actions.size(); ++i, cell.x += cell.width + Gap) {
        // The index makes each control name distinct. A click returns at once, so the cells after
        // it are not drawn in that call.
        if (DrawAction(cell, fmt::format("{}{}", controlPrefix, i), actions[i]))
            return actions[i].choice;
    }
    // No click gives the default choice, Nenhuma.
    return {};
}

}  // namespace kvr::result
