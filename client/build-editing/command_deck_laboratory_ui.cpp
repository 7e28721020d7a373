/*
 * Draws the laboratory in one immediate-mode pass: a row of lanes, a row of tabs, the open tab's
 * body and a footer. The order matters, because the lane row may change the role, the role picks
 * the draft, the tab body edits that draft, and the footer judges the team built from the result.
 * The drafts are reached through the caller's getDraft, while the open tab and the scroll
 * positions are kept here between passes. Clearing and saving are not done here but returned as an
 * action.
 */
#include "client/build-editing/command_deck_laboratory_ui.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "base/text.h"
#include "client/build-editing/editor_kit.h"
#include "client/core/stores/progression_system.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "sim/content/hero_roster.h"
#include "sim/content/role_names.h"
#include "sim/content/team_rules.h"

namespace kvr {
namespace {

using Action = CommandDeckLaboratoryAction;
using editor::ControlName;

// Indexed by the value of Tab, so the order here must stay that of the enum.
constexpr std::array<std::string_view, 5> TabKeys = {
    "aba.operador", "aba.modulos", "aba.equipamentos", "aba.personalidade", "aba.protocolo"};

// Four gaps of 8 make up the 32 taken off. In a row 1032 wide each button gets 200, the third
// starts at 416 and the fifth ends at 1032.
bool FifthOfRow(const Rect& row, int index, std::string_view id, std::string_view text,
                bool selected) {
    const float width = (row.width - 32) / 5;
    return deck::Button(row.At(index * (width + 8), 0, width, row.height), id, ToUpper(text),
                        {.primary = selected, .caption = {.size = {28, 20}}});
}

}  // namespace

Action CommandDeckLaboratoryUI::Draw(HeroRole& route, const HeroDef*& inspected,
                                     const std::function<Draft&(HeroRole)>& getDraft,
                                     const std::function<TeamBuild()>& build) {
    if (!surface.Ready()) return Action::Nenhuma;
    // Ends the surface on leaving the function, after the returned action has been worked out.
    const ScopeExit end([this] { surface.End(); });
    const AccountStats account = ProgressionSystem::GetStats();
    const bool back =
        surface.Begin({.title = L("LABORATÓRIO DE OPERADORES", "OPERATOR LABORATORY"),
                       .subtitle = Textos::T("cat.saldo", account.Fragments, account.AccountLevel),
                       .backId = "lab-back"});

    const float hit = Deck().Hit();
    const Rect routes = surface.Content.At(0, 0, surface.Content.width, hit);
    // Leaves room for two rows of height `hit`, the 12 between them and 16 below.
    Rect area = surface.Content.Inset(0, 2 * hit + 28, 0, 0);
    area.height = std::max(1.0f, area.height);

    const bool switched = DrawRoutes(routes, route);
    DrawTabs(routes.Moved(0, hit + 12));
    Draft& draft = getDraft(route);
    // The draft is fetched after the lane row, so it is already the new role's. A hero inspected
    // in the old lane gives way to the one in this draft; otherwise the inspection is kept, even
    // when it differs from the draft.
    if (switched || !inspected) inspected = HeroFor(route, draft.Heroi);
    switch (tab) {
        case Tab::Operator: DrawOperatorTab(area, route, inspected, draft); break;
        case Tab::Modules: DrawModulesTab(area, draft); break;
        case Tab::Gear: DrawGearTab(area, draft); break;
        case Tab::Personality: DrawPersonalityTab(area, route, draft); break;
        case Tab::Protocol: DrawProtocolTab(area, draft); break;
    }

    // The team is built after the tab body has run, so an edit made in this pass already counts.
    // Back takes precedence over the footer's action.
    const Action footer = DrawFooter(TeamRules::Problemas(build()));
    return back ? Action::Voltar : footer;
}

void CommandDeckLaboratoryUI::Reset() {
    tab = Tab::Operator;
    scrollList = scrollDetail = queueScroll = Vec2(0);
    moduleScroll.fill(Vec2(0));
}

// An id unknown to this role falls back to the role's first hero, so null means that the role has
// no heroes.
const HeroDef* CommandDeckLaboratoryUI::HeroFor(HeroRole role, std::string_view id) {
    if (const HeroDef* hero = HeroRoster::FindById(role, id)) return hero;
    const std::span<const HeroDef> heroes = HeroRoster::For(role);
    return heroes.empty() ? nullptr : &heroes.front();
}

bool CommandDeckLaboratoryUI::DrawRoutes(const Rect& row, HeroRole& route) {
    const HeroRole before = route;
    for (int i = 0; i < std::ssize(Routes); ++i) {
        const std::string_view name = ToString(Routes[i]);
        // Compared with the role at entry, so a press halfway through the loop cannot light two
        // lanes in one pass.
        if (FifthOfRow(row, i, ControlName("lab-route", name), NomeDaRota(name),
                       Routes[i] == before)) {
            route = Routes[i];
        }
    }
    if (route != before) scrollList = Vec2(0);
    return route != before;
}

void CommandDeckLaboratoryUI::DrawTabs(const Rect& row) {
    for (int i = 0; i < std::ssize(TabKeys); ++i) {
        const bool open = i == static_cast<int>(tab);
        // The button call comes first in the condition because it also draws; testing `open` first
        // would leave the open tab out.
        if (FifthOfRow(row, i, ControlName("lab-tab", i), Textos::T(TabKeys[i]), open) && !open) {
            tab = static_cast<Tab>(i);
            scrollList = Vec2(0);
        }
    }
}

Action CommandDeckLaboratoryUI::DrawFooter(const std::vector<std::string>& problems) {
    const Rect footer = surface.Footer;
    const Rect clear = footer.At(0, 0, 210, footer.height);
    // The save button takes 48% of the footer up to 560: 480 of 1000, but 560 of 1500.
    const Rect save = footer.Inset(footer.width - std::min(0.48f * footer.width, 560.0f), 0, 0, 0);
    const bool valid = problems.empty();

    const Rect note = footer.Inset(clear.width + 16, 0, save.width + 16, 0);
    const std::string text = valid ? L("Campos automáticos seguem o papel da rota.",
                                       "Automatic fields follow the lane role.")
                                   : Join(problems, " · ");
    // A note too long for its line in a narrow window wraps, shrinking as far as the wrapped
    // type, while two lines can hold it; a wider window elides it.
    constexpr int NoteType = 24;
    constexpr int WrappedNoteType = 18;
    const gui::TextStyle wrapped = DeckArt::Type(WrappedNoteType, {.wrap = true});
    // The height is measured at the smallest type, 18. If the text does not fit even then, it is
    // elided.
    if (DeckFrame::Narrow() && gui::TextWidth(text, DeckArt::Type(NoteType)) > note.width &&
        gui::TextHeight(text, wrapped, note.width) <= note.height) {
        deck::Label(note, text, {NoteType, WrappedNoteType},
                    {.color = DeckArt::Muted, .overflow = Overflow::Wrap});
    } else {
        Deck().ElidedLabel(note, text, NoteType, {.color = DeckArt::Muted});
    }
    const bool clearing = Deck().Button(clear, "lab-clear", L("LIMPAR", "CLEAR"));
    // Stored before the action is chosen, so that both buttons are drawn in each pass. With two
    // problems the English caption reads "FIX 2 ISSUES" and the button is disabled.
    const bool saving =
        Deck().Button(save, "lab-save",
                      valid ? L("SALVAR", "SAVE")
                            : Format(L("CORRIJA {0} PROBLEMAS", "FIX {0} ISSUES"), problems.size()),
                      {.primary = true, .enabled = valid});
    return clearing ? Action::Limpar : saving ? Action::Salvar : Action::Nenhuma;
}

}  // namespace kvr
