// The laboratory's five tabs, each of which edits one aspect of a role's draft.
#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "client/build-editing/ability_summary.h"
#include "client/build-editing/command_deck_laboratory_ui.h"
#include "client/build-editing/editor_kit.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/progression_system.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/content_labels.h"
#include "client/ui-toolkit/text/item_icone.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "sim/content/hero_roster.h"
#include "sim/content/shop.h"
#include "sim/content/summoner_spell.h"

namespace kvr {
namespace {

using namespace editor;

// The member pointer lets one loop read and write any of the weights without a branch for each
// trait.
struct Trait {
    std::string_view portuguese;
    std::string_view english;
    int HeroPersonality::*weight;
};

// Entries pair by index with PersonalityTraits, which supplies each explanation, so both must keep
// the same order. A trait added there but not here would leave a zeroed entry whose null member
// pointer must not be followed.
constexpr std::array<Trait, PersonalityTraits.size()> Traits = {{
    {"AGRESSIVIDADE", "AGGRESSION", &HeroPersonality::Aggression},
    {"FARME", "FARMING", &HeroPersonality::Farming},
    {"CAÇA", "KILLING", &HeroPersonality::Killing},
    {"EQUIPE", "TEAMPLAY", &HeroPersonality::Teamplay},
    {"OBJETIVOS", "OBJECTIVES", &HeroPersonality::Objectives},
    {"CAUTELA", "CAUTION", &HeroPersonality::Caution},
}};

// The button is lit while the draft leaves the choice open. The caller clears its own field on a
// click, since nothing is changed here.
bool AutomaticButton(const Rect& rect, std::string_view id, bool chosen) {
    return DeckControls::Button(rect, id, L("AUTOMÁTICO", "AUTOMATIC"), {.primary = chosen});
}

// Outside English the hero's own text is used as it is. In English the catalogue's text wins,
// unless the hero is not listed or its entry is empty.
std::string SubtypeCaption(const HeroDef& hero) {
    if (Textos::Atual() != Textos::Idioma::En) return hero.Subtype;
    CatalogoStore::Atual();  // a lookup alone would not notice a change of language
    const OperadorDto* listed = CatalogoStore::Operador(hero.Id);
    return listed && !listed->Subtipo.empty() ? listed->Subtipo : hero.Subtype;
}

// Finds the catalogue module by slot and name to get the key that its caption needs. If no module
// has that name, the caller's own text is returned, so a rune always has something to show.
std::string RuneCaption(const Rune& rune, std::string_view own, std::string_view field) {
    for (const ModuloDto* module : CatalogoStore::ModulosDa(ToString(rune.Slot))) {
        if (module->Nome == rune.Name) return Caption("module", module->Chave, own, field);
    }
    return std::string(own);
}

void DrawHeroSheet(const Rect& sheet, const HeroDef& hero) {
    deck::Plate(sheet);
    const Rect inner = sheet.Inset(20, 0);
    EditorText(inner.At(0, 14, inner.width, 54), NomeCurto(hero.Name), {40, 28},
               {.face = Face::Bold});
    EditorText(inner.At(0, 68, inner.width, 50),
               fmt::format("{} · {}", SubtypeCaption(hero), ToString(hero.Corp)), {25, 20},
               {.color = DeckArt::Muted});
    // The portrait starts at 125 and gives up 235 in all, which leaves 16 above the stats. In a
    // sheet 800 high it is 565 high and ends at 690, and the stats begin at 706. Below a height of
    // 305 the floor of 70 takes over.
    deck::Portrait(inner.At(0, 125, inner.width, std::max(70.0f, sheet.height - 235)),
                   deck::PortraitOf(hero.Id, hero.PortraitKey));

    const std::pair<std::string_view, int> stats[] = {{"attr.vida", hero.Hp},
                                                      {"attr.dano", hero.Dmg},
                                                      {"attr.blindagem", hero.Armor},
                                                      {"attr.isolamento", hero.Mr}};
    // The width is divided by the size of the table, so a fifth stat would narrow the cells
    // without other changes. Each name lies directly under its number, 42 lower.
    Rect cell = sheet.At(0, sheet.height - 94, sheet.width / std::size(stats), 42);
    for (const auto& [key, value] : stats) {
        deck::Label(cell, std::to_string(value), 32,
                    {.face = Face::Bold, .align = Align::MiddleCenter});
        deck::Label(cell.At(0, 42, cell.width, 30), Textos::T(key), {21, 16},
                    {.color = DeckArt::Muted, .align = Align::MiddleCenter});
        cell.x += cell.width;
    }
}

void DrawItemIcon(const Rect& rect, const Item& item) {
    DeckControls::Icon(rect, ArtCache::IconeItem(ItemIcone::Chave(item)));
}

// At the row's right end and mid-height.
Rect RowButton(const Rect& row, float width, float height) {
    // The 12 is the margin at the right edge. A button 230 by 60 in a row 1000 by 134 lies at 758
    // across and 37 down.
    return row.At(row.width - width - 12, (row.height - height) / 2, width, height);
}

}  // namespace

// The inspected hero and the drafted one are separate: a click on a locked hero shows its sheet
// but leaves the draft alone. The automatic button clears the draft's hero and keeps the inspected
// one on view.
void CommandDeckLaboratoryUI::DrawOperatorTab(const Rect& area, HeroRole route,
                                              const HeroDef*& inspected, Draft& draft) {
    const float hit = Deck().Hit();
    const float pitch = hit + 64;
    const std::span<const HeroDef> heroes = HeroRoster::For(route);
    // The list takes 31% of the width within fixed limits: 496 of 1600, but 350 of 1000 and 560 of
    // 2000.
    const Rect panel = area.At(0, 0, Clamp(0.31f * area.width, 350, 560), area.height);
    // The extra pitch makes room for the automatic button. Heroes start at hit + 12, which is less
    // than one pitch of hit + 64, so the last row stays inside the scrolled height.
    const Rect list = Deck().Scroll(panel, scrollList, pitch * (heroes.size() + 1), "lab-operators",
                                    {.title = Textos::T("cat.operadores")});
    if (AutomaticButton({0, 0, list.width, hit}, "lab-hero-auto", draft.Heroi.empty())) {
        draft.Heroi.clear();
    }
    Rect row(0, hit + 12, list.width, pitch - 10);
    for (const HeroDef& hero : heroes) {
        // The highlight compares addresses, so the inspected pointer must refer to the roster's
        // own entry and not to a copy.
        if (DrawHeroRow(row, hero, &hero == inspected)) {
            inspected = &hero;
            // Another hero has another kit, so its sheet starts again from the top.
            scrollDetail = Vec2(0);
            if (ProgressionSystem::IsHeroUnlocked(hero.Id)) draft.Heroi = hero.Id;
        }
        row.y += pitch;
    }
    Deck().EndScroll();
    if (!inspected) return;

    const Rect rest = area.Inset(panel.width + 24, 0, 0, 0);
    // The kit takes a larger share when space is short: 390 of 1000, but 384 of 800. The hero
    // sheet gets the remainder less a gap of 16.
    const float kitWidth = (rest.width >= 900 ? 0.39f : 0.48f) * rest.width;
    DrawHeroSheet(rest.Inset(0, 0, kitWidth + 16, 0), *inspected);
    DrawKit(rest.Inset(rest.width - kitWidth, 0, 0, 0), *inspected);
}

bool CommandDeckLaboratoryUI::DrawHeroRow(const Rect& row, const HeroDef& hero, bool inspected) {
    Deck().Plate(row, inspected);
    Deck().Icon(SquareIn(row, 14, 90), ArtCache::Retrato(hero.PortraitKey));
    const Rect lines = row.Inset(118, 0, 14, 0);
    Deck().ElidedLabel(lines.At(0, 20, lines.width, 44), NomeCurto(hero.Name), 30,
                       {.face = Face::Bold});
    // Rows are hit + 54 high, so this label gets hit - 22 and ends 12 above the row's bottom.
    Deck().Label(lines.At(0, 64, lines.width, row.height - 76),
                 ProgressionSystem::IsHeroUnlocked(hero.Id) ? SubtypeCaption(hero)
                                                            : L("BLOQUEADO", "LOCKED"),
                 24,
                 {.color = DeckArt::Muted, .align = Align::UpperLeft, .overflow = Overflow::Wrap});
    return Deck().Select(row, ControlName("lab-hero", hero.Id));
}

// Works in two passes, because the scroll view must be told the total height before any card is
// drawn. Both passes use the same height function, which keeps the scroll range in step with the
// cards.
void CommandDeckLaboratoryUI::DrawKit(const Rect& area, const HeroDef& hero) {
    constexpr int SummarySize = 25;
    const std::vector<Ability> kit = hero.CreateKit();
    const float cardWidth = area.width - 20;
    // The summary starts 52 below the card's top, so the added 65 leaves 13 under it. A summary
    // 100 high gives a card of 165, while one of 40 would give 105 and is raised to 124. A change
    // to the title's place or height must be carried over to the 65.
    const auto heightOf = [&](const Ability& ability) {
        return std::max(
            124.0f,
            deck::ParagraphHeight(cardWidth - 40, EffectSummary(ability), SummarySize) + 65);
    };
    float height = 0;
    for (const Ability& ability : kit) height += heightOf(ability) + 12;

    Rect card =
        Deck().Scroll(area, scrollDetail, height, "lab-sheet", {.title = Textos::T("sec.kit")});
    for (const Ability& ability : kit) {
        card.height = heightOf(ability);
        Deck().Quiet(card);
        const Rect title = card.At(20, 10, card.width - 40, 40);
        // The kit's first ability is the one marked with the prefix, so the order from CreateKit
        // matters. The address test needs the loop to run by reference; a copy would never match.
        EditorText(title,
                   &ability == &kit.front() ? Textos::T("hab.ult") + ability.Name : ability.Name,
                   {29, 22}, {.face = Face::Bold});
        Deck().Paragraph(title.Moved(0, 42), EffectSummary(ability), SummarySize);
        card.y = card.Bottom() + 12;
    }
    Deck().EndScroll();
}

// Column numbers also index ModuleFamilies and RuneCatalog::Colours, so the three draft fields
// must stay in the order of those tables. An area 1232 wide gives columns of 400 at 0, 416 and
// 832.
void CommandDeckLaboratoryUI::DrawModulesTab(const Rect& area, Draft& draft) {
    const float width = (area.width - 32) / 3;
    int column = 0;
    for (const Rune** chosen : {&draft.Vermelha, &draft.Verde, &draft.Azul}) {
        DrawRuneColumn(area.At(column * (width + 16), 0, width, area.height), column, *chosen);
        ++column;
    }
}

// A null choice means automatic. The choice is passed as a reference to the draft's own pointer,
// so a click here changes the draft directly.
void CommandDeckLaboratoryUI::DrawRuneColumn(const Rect& area, int column, const Rune*& chosen) {
    const ModuleFamily& family = ModuleFamilies[column];
    const std::span<const Rune* const> runes = RuneCatalog::Da(RuneCatalog::Colours[column]);
    const float pitch = Deck().Hit() + 12;
    // One pitch for the automatic button, one for each rune, and 100 for the description at the
    // end.
    Rect row = Deck().Scroll(area, moduleScroll[column], pitch * (runes.size() + 1) + 100,
                             ControlName("lab-runes", column),
                             {.title = ToUpper(Textos::T(family.labelKey))});
    row.height = Deck().Hit();
    if (AutomaticButton(row, ControlName("lab-rune-auto", family.column), !chosen))
        chosen = nullptr;
    for (const Rune* rune : runes) {
        // Moving before drawing skips the automatic button's row. It also leaves the row on the
        // last rune after the loop, which is where the description's place is measured from.
        row.y += pitch;
        if (Deck().Button(row, fmt::format("lab-rune-{}-{}", family.column, rune->Name),
                          RuneCaption(*rune, rune->Name, "name"), {.primary = rune == chosen})) {
            chosen = rune;
        }
    }
    // Tested after the buttons, so a rune picked in this pass is described in the same pass.
    if (chosen) {
        Deck().Paragraph(row.Moved(0, pitch).Inset(12, 0),
                         RuneCaption(*chosen, chosen->Descricao, "desc"), 25);
    }
    Deck().EndScroll();
}

// Both panels edit the same list. The order is drawn first, so an item added in the catalogue
// appears there at the next draw.
void CommandDeckLaboratoryUI::DrawGearTab(const Rect& area, Draft& draft) {
    const Rect order = area.At(0, 0, std::min(0.4f * area.width, 620.0f), area.height);
    DrawItemOrder(order, draft.Ordem);
    DrawItemCatalogue(area.Inset(order.width + 18, 0, 0, 0), draft.Ordem);
}

void CommandDeckLaboratoryUI::DrawItemOrder(const Rect& area, std::vector<const Item*>& order) {
    constexpr float Pitch = 177;
    // The minimum of 140 keeps room for the message when the order is empty.
    const Rect list = Deck().Scroll(area, queueScroll, std::max(140.0f, Pitch * order.size()),
                                    "lab-order", {.title = L("ORDEM DE COMPRA", "PURCHASE ORDER")});
    if (order.empty()) {
        Deck().Paragraph(
            list.Inset(12),
            L("Vazia: usa a build padrão do papel.", "Empty: uses the default role build."), 27);
    }
    for (int i = 0; i < std::ssize(order); ++i) {
        const Rect row(0, Pitch * i, list.width, 165);
        Deck().Quiet(row);
        DrawItemIcon(row.At(16, 14, 68, 68), *order[i]);
        EditorText(row.At(98, 12, row.width - 114, 74),
                   fmt::format("{}. {} · {}", i + 1, order[i]->Name, Price(order[i]->TotalCost())),
                   26);
        // The control is named by position and not by item, so two copies of one item would still
        // have separate buttons.
        if (Deck().Button(row.At(12, 94, row.width - 24, 60), ControlName("lab-queue-remove", i),
                          L("REMOVER", "REMOVE"))) {
            // Erasing shifts the later items down by one, so going on would skip the next item.
            // The rows after this one are left for the next draw.
            order.erase(order.begin() + i);
            break;
        }
    }
    Deck().EndScroll();
}

void CommandDeckLaboratoryUI::DrawItemCatalogue(const Rect& area, std::vector<const Item*>& order) {
    constexpr float Pitch = 146;
    Rect row = Deck().Scroll(area, scrollList, Pitch * Shop::Todos().size(), "lab-item-catalog",
                             {.title = L("CATÁLOGO DE ITENS", "ITEM CATALOGUE")});
    row.height = 134;
    for (const Item& item : Shop::Todos()) {
        const Rect button = RowButton(row, std::min(0.3f * row.width, 230.0f), Deck().Hit());
        Deck().Quiet(row);
        DrawItemIcon(SquareIn(row, 16, 88), item);
        EditorText(row.Inset(120, 12, button.width + 24, 12),
                   item.Name + "\n" + Price(item.TotalCost()), 26);

        // The search compares addresses, so the order must hold pointers to the shop's own items.
        // If an item is queued twice, the first copy is found and removed.
        const auto place = std::ranges::find(order, &item);
        const bool queued = place != order.end();
        if (Deck().Button(button, ControlName("lab-item", item.Name),
                          queued ? L("REMOVER", "REMOVE") : L("ADICIONAR", "ADD"))) {
            if (queued) {
                order.erase(place);
            } else {
                // New items go to the end of the purchase order.
                order.push_back(&item);
            }
        }
        row.y += Pitch;
    }
    Deck().EndScroll();
}

void CommandDeckLaboratoryUI::DrawPersonalityTab(const Rect& area, HeroRole route, Draft& draft) {
    constexpr float Pitch = 172;
    constexpr float Gutter = 24;
    const float hit = Deck().Hit();
    const int columns = area.width >= 1120 ? 2 : 1;
    const int rows = (std::ssize(Traits) + columns - 1) / columns;  // a short last row counts
    // The view stops hit + 16 above the bottom, which leaves the reset button its own strip
    // outside the scrolled part.
    const Rect grid = Deck().Scroll(area.Inset(0, 0, 0, hit + 16), scrollDetail, Pitch * rows,
                                    "lab-personality", {.title = Textos::T("aba.personalidade")});
    const float width = (grid.width - Gutter * (columns - 1)) / columns;

    // The weights are edited on a copy that starts from the draft, or from the role's default when
    // the draft has none.
    const HeroPersonality before = draft.Personalidade.value_or(HeroPersonality::Default(route));
    HeroPersonality weights = before;
    for (int i = 0; i < std::ssize(Traits); ++i) {
        int& weight = weights.*Traits[i].weight;
        const int row = i / columns;
        weight =
            Deck().Weight({(width + Gutter) * (i % columns), Pitch * row, width, 160},
                          ControlName("lab-weight", i), L(Traits[i].portuguese, Traits[i].english),
                          Textos::T(PersonalityTraits[i].explanationKey), weight);
    }
    Deck().EndScroll();
    // Written only on a change, so that merely opening the tab does not turn the role's default
    // into a choice. Moving a weight back by hand still leaves a stored set; the button below is
    // what clears it.
    if (weights != before) draft.Personalidade = weights;

    if (Deck().Button(area.Inset(0, area.height - hit, 0, 0), "lab-weight-reset",
                      L("VOLTAR AO PADRÃO DO PAPEL", "RESTORE ROLE DEFAULT"),
                      {.enabled = draft.Personalidade.has_value()})) {
        draft.Personalidade.reset();
    }
}

// An empty protocol means the role's default. The rows begin at hit + 12, and the one extra pitch
// of 157 covers that as long as hit is at most 145.
void CommandDeckLaboratoryUI::DrawProtocolTab(const Rect& area, Draft& draft) {
    constexpr float Pitch = 157;
    const float hit = Deck().Hit();
    const std::vector<Ability> spells = SummonerSpell::Todos();
    const Rect list = Deck().Scroll(area, scrollDetail, Pitch * (spells.size() + 1),
                                    "lab-protocols", {.title = Textos::T("aba.protocolo")});
    if (Deck().Button({0, 0, list.width, hit}, "lab-protocol-auto",
                      L("PADRÃO DO PAPEL", "ROLE DEFAULT"), {.primary = !draft.Protocolo})) {
        draft.Protocolo.reset();
    }

    // The name column includes the icon's 124. In a list 1000 wide it is 280, so the name gets 156
    // and the summary starts at 292.
    const float nameWidth = std::min(0.28f * list.width, 350.0f);
    Rect row(0, hit + 12, list.width, 145);
    for (const Ability& spell : spells) {
        const Rect button = RowButton(row, std::min(0.2f * list.width, 240.0f), hit);
        Deck().Quiet(row);
        Deck().Icon(SquareIn(row, 16, 92), ArtCache::IconeProtocolo(spell.Name));
        EditorText(row.At(124, 0, nameWidth - 124, row.height), spell.Name, 30,
                   {.face = Face::Bold});
        EditorText(row.Inset(nameWidth + 12, 12, button.width + 24, 12), EffectSummary(spell), 26);
        // The spells live in a vector local to this call, so the choice is recognised by name and
        // not by address. The draft keeps its own copy.
        if (Deck().Button(button, ControlName("lab-protocol", spell.Name),
                          L("SELECIONAR", "SELECT"),
                          {.primary = draft.Protocolo && draft.Protocolo->Name == spell.Name})) {
            draft.Protocolo = spell;
        }
        row.y += Pitch;
    }
    Deck().EndScroll();
}

}  // namespace kvr
