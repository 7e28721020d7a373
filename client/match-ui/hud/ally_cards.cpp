#include "client/match-ui/hud/ally_cards.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "client/core/stores/catalogo_store.h"
#include "client/match-ui/hud/hud_kit.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/industrial/industrial_glyph.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "client/ui-toolkit/text/vocabulary.h"

namespace kvr {
namespace {

constexpr int MaxAbilities = 3;
constexpr Color DeadPortrait{0.45f, 0.45f, 0.43f};
constexpr Color ReadingShade{0.82f, 0.57f, 0.18f, 0.68f};

std::string LevelText(const HudHero& hero) {
    return hero.down ? Textos::T("hud.ko") : L("NV", "LV") + std::to_string(hero.level);
}

// `first` is the first line; the others follow at its height.
void DrawFigures(const Rect& first, std::span<const std::string> lines, Color ink) {
    for (int i = 0; i < std::ssize(lines); ++i) {
        HudKit::Label(first.Moved(0, first.height * i), lines[i], HudKit::Type(9, {.color = ink}));
    }
}

// The two thin bars follow the health bar, 3 and then 2 apart.
void DrawBars(const Rect& health, float thinHeight, const HudHero& hero) {
    const float life = hero.maxHp < 1 ? 0 : static_cast<float>(hero.hp) / hero.maxHp;
    HudKit::Progress(health, hero.showsHealth ? life : 0,
                     hero.down ? MMAction::Neutral : MMAction::Success);
    if (hero.showsHealth) {
        HudKit::BarLabel(health, fmt::format("{}/{}", std::max(hero.hp, 0), hero.maxHp));
    }
    const Rect energy = health.At(0, health.height + 3, health.width, thinHeight);
    HudKit::Progress(energy, hero.energy, MMAction::Info);
    HudKit::Progress(energy.Moved(0, thinHeight + 2), hero.experience, MMAction::Focus);
}

// The cells are squares as high as the row, centred in it.
void DrawAbilities(const Rect& row, float gap, const HudHero& hero, AllyLook look) {
    const OperadorDto* known = CatalogoStore::OperadorPorNome(hero.name);
    const int count = std::min<int>(MaxAbilities, std::ssize(hero.cooldownSeconds));
    const float side = std::min(row.height, (row.width - gap * (count - 1)) / MaxAbilities);
    const Rect cells = Rect::Around(row.Center(), (side + gap) * count - gap, side);
    for (int i = 0; i < count; ++i) {
        const Rect cell = ColumnOf(cells, i, count, gap);
        const bool inKit = known && i < std::ssize(known->Kit);
        const Texture* icon = inKit ? ArtCache::IconeHabilidade(known->Kit[i].Chave) : nullptr;
        if (look == AllyLook::ReleaseChip) {
            HudKit::Card(cell);
            HudKit::Icon(HudKit::Inside(cell, 2), icon, !hero.down);
        } else {
            HudKit::Icon(cell, icon);
        }
        if (hero.cooldownSeconds[i] <= 0) continue;
        MM_ComponentCore::Solid(cell, Color::Gray(0, 0.7f));
        HudKit::Label(cell, std::to_string(hero.cooldownSeconds[i]),
                      HudKit::Type(9, {.align = Align::MiddleCenter}));
    }
}

constexpr int SmallestName = 7;
constexpr int SmallestChipName = 8;
constexpr float SmallestPortrait = 18;

// The names of a row of cards share one size, which the longest sets, and one portrait width.
struct NameFit {
    float portrait = 0;
    int size = 0;
};

Rect NameArea(const Rect& card, float portrait) {
    return card.At(portrait + 6, 5, card.width - portrait - 9, 14);
}

// Whether the row of cards has less room than in a wide window at the standard size: in a narrow
// window, and in a wide one that an enlarged interface leaves narrower than that, as narrow as a
// narrow window's.
bool NarrowCards() {
    constexpr float Rounding = 0.5f;
    return DeckFrame::Narrow() || UIScale::Largura() < UIScale::LogicalWidth - Rounding;
}

// Wide cards keep their names at 7 at least and elide beyond. On narrow cards a name shrinks as far
// as the kit's smallest type rather than lose the end of a word, and where even that is too wide
// the portrait gives way to it.
NameFit FitNames(std::span<const HudHero> allies, const Rect& card) {
    NameFit fit{.portrait = std::min(0.43f * card.width, 30.0f), .size = HudKit::ElidedSize};
    const bool narrow = NarrowCards();
    const int smallest = narrow ? HudKit::SmallestType : SmallestName;
    const float room = NameArea(card, fit.portrait).width;
    float widest = 0;
    for (const HudHero& hero : allies) {
        const std::string name = NomeCurto(hero.name, "?");
        fit.size = std::min(fit.size, HudKit::ElidedSizeFor(name, room, smallest));
        widest =
            std::max(widest, gui::TextWidth(name, HudKit::Type(smallest, {.face = Face::Bold})));
    }
    if (narrow && widest > room)
        fit.portrait = std::max(SmallestPortrait, fit.portrait - (widest - room));
    return fit;
}

void DrawCard(const Rect& card, const HudHero& hero, bool selected, const NameFit& names) {
    const Color ink = HudKit::CardInk(selected);
    const float portrait = names.portrait;
    const Rect text = card.Inset(portrait + 6, 0, 3, 0);
    const std::array figures{LevelText(hero), hero.economy, hero.record};

    HudKit::Card(card, selected);
    HudKit::Icon(card.At(4, 5, portrait, 35), ArtCache::Retrato(hero.portraitKey), !hero.down);
    HudKit::ElidedLabel(NameArea(card, portrait), NomeCurto(hero.name, "?"), ink, names.size);
    DrawFigures(text.At(0, 20, text.width, 10),
                std::span(figures).first(hero.down ? 1 : figures.size()), ink);
    DrawBars(card.At(4, 51, card.width - 8, 10), 4, hero);
    DrawAbilities(card.At(4, card.height - 22, card.width - 8, 18), 2, hero, AllyLook::Card);
}

void DrawReleaseChip(const Rect& chip, const HudHero& hero, bool selected, const NameFit&) {
    const Color ink = HudKit::CardInk(selected);
    const float portrait = std::min(0.51f * chip.width, 58.0f);
    const Rect text = chip.Inset(portrait + 11, 0, 5, 0);

    HudKit::Card(chip, selected);
    DeckArt::Cover(chip.At(6, 7, portrait, 44), ArtCache::Retrato(hero.portraitKey), {},
                   hero.down ? DeadPortrait : Color::White());
    if (selected) {
        IndustrialGlyph::Draw(text.At(-5, 2, text.width + 5, 51), Glyph::ReadingShade,
                              ReadingShade);
    }
    const std::string name = NomeCurto(hero.name, "?");
    const gui::TextStyle nameType = deck::FittedStyle(name, {text.width, 0}, {11, SmallestChipName},
                                                      {.face = Face::Bold, .color = ink});
    gui::Label(text.At(0, 7, text.width, 13), name, nameType, hero.name);
    DrawFigures(text.At(0, 21, text.width, 10),
                std::array{LevelText(hero), hero.economy, hero.record}, ink);
    DrawBars(chip.At(6, 54, chip.width - 12, 10), 3, hero);
    DrawAbilities(chip.At(0, 79, chip.width, 17), 8, hero, AllyLook::ReleaseChip);
}

}  // namespace

std::optional<int> DrawAllies(const Rect& area, std::span<const HudHero> allies, int selected,
                              AllyLook look) {
    const bool chips = look == AllyLook::ReleaseChip;
    const int count = std::ssize(allies);
    const NameFit names = count > 0 ? FitNames(allies, ColumnOf(area, 0, count, 3)) : NameFit{};
    std::optional<int> tapped;
    for (int i = 0; i < count; ++i) {
        const HudHero& hero = allies[i];
        const Rect place = ColumnOf(area, i, count, chips ? 4 : 3);
        if (place.Empty()) break;
        (chips ? DrawReleaseChip : DrawCard)(place, hero, hero.id == selected, names);
        const std::string control = fmt::format("hud-ally-{}", hero.id);
        if (gui::Button(place, {.name = control, .tooltip = hero.name}) && hero.alive) {
            tapped = hero.id;
        }
    }
    return tapped;
}

}  // namespace kvr
