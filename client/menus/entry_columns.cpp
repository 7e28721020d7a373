/*
 * Lays out and draws the squad's column and the rival's column side by side. DrawColumns splits
 * the width, then each side draws its titled plate and fills it in the form that the caller chose:
 * the squad with one card per lane, the rival with an emblem and a tag that depend only on the
 * form and the mode. Most measures are fixed offsets from a plate's top or foot, so heights that
 * belong together, such as a caption and the portrait above it, have to change together.
 */
#include "client/menus/entry_columns.h"

#include <algorithm>

#include "base/text.h"
#include "client/core/stores/conta_local_store.h"
#include "client/menus/squad_lane.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"

namespace kvr::entry {
namespace {

constexpr int LaneCount = Rotas.size();
constexpr float BodyTop = 88;  // of a column, under its title
constexpr Color EmblemInk{0.28f, 0.3f, 0.29f};

void DrawColumnPlate(const Rect& column, std::string_view title, TextSize size) {
    deck::Plate(column);
    deck::Label(column.At(30, 10, column.width - 60, 62), title, size,
                {.face = Face::Display, .overflow = Overflow::Wrap});
    deck::Rule(column.At(24, 76, column.width - 48, 2), {0.42f, 0.42f, 0.38f});
}

// ---- The squad

float CaptionHeight(SquadForm form) {
    return form == SquadForm::Standard ? 104 : form == SquadForm::Sealed ? 92 : 74;
}

// The standard card's caption, above the card's foot: the icon's side and top, and the name's top.
struct StandardCaption {
    float icon = 0;
    float iconTop = 0;
    float nameTop = 0;
};
constexpr StandardCaption WideCaption{48, -95, -45};
// The thinner card of a narrow window lifts the name clear of the corner bolts, which stand level
// with it, and makes the icon above a little smaller for it.
constexpr StandardCaption NarrowCaption{42, -93, -50};

void DrawCardCaption(const Rect& card, const SquadLane& lane, SquadForm form) {
    // A rectangle without height on the card's bottom edge, so that negative tops below count
    // upwards from the foot.
    const Rect foot = card.At(0, card.height, card.width, 0);
    const std::string name = ToUpper(NomeDaRota(lane.rota));
    const Texture* icon = ArtCache::IconeRota(lane.rota);
    if (form == SquadForm::Standard) {
        // This asks about the window, while the test further down asks about the card's own width;
        // the two can differ.
        const StandardCaption& at = DeckFrame::Narrow() ? NarrowCaption : WideCaption;
        DeckArt::Fit(foot.At(card.width / 2 - at.icon / 2, at.iconTop, at.icon, at.icon), icon,
                     DeckArt::Ink);
        deck::Label(foot.At(12, at.nameTop, card.width - 24, 32), name, {25, 18},
                    {.align = Align::MiddleCenter});
        return;
    }

    // On a narrow card the words matter more than the icon beside them.
    const bool narrow = card.width < 140;
    if (narrow) icon = nullptr;
    // Without the icon the words take over its space: on a card 120 wide they get 96 instead of
    // 52.
    const Rect words = foot.Inset(narrow ? 12 : 56, 0, 12, 0);
    LabelStyle style{.align = narrow ? Align::MiddleCenter : Align::MiddleLeft,
                     .overflow = Overflow::Ellipsis};
    if (form == SquadForm::Compact) {
        DeckArt::Fit(foot.At(12, -62, 40, 46), icon, DeckArt::Ink);
        deck::Label(words.At(0, -62, words.width, 46), name, {25, 17}, style);
        return;
    }
    // The sealed form has two lines: the lane's name above, small and muted, and the operator's
    // name below. The shared style turns muted only after the operator's name is drawn.
    DeckArt::Fit(foot.At(12, -76, 38, 46), icon, DeckArt::Ink);
    deck::Label(words.At(0, -54, words.width, 36), lane.OperatorName(), {27, 17}, style);
    style.color = DeckArt::Muted;
    deck::Label(words.At(0, -80, words.width, 28), name, {21, 15}, style);
}

void DrawCard(const Rect& card, const SquadLane& lane, SquadForm form) {
    deck::Plate(card);
    // The portrait starts 5 below the card's top, so its foot lies 5 lower than the caption height
    // alone suggests.
    const Rect portrait = card.At(5, 5, card.width - 10, card.height - CaptionHeight(form));
    // A lane without an operator shows a muted bust, so an empty squad still draws a full row of
    // cards.
    if (lane.operador) {
        DeckArt::Cover(portrait, ArtCache::Retrato(lane.operador->ChaveRetrato));
    } else {
        IndustrialGlyph::Draw(portrait.Inset(0.2f * portrait.width), Glyph::Bust, DeckArt::Muted);
    }
    deck::Rule(portrait.At(0, portrait.height + 2, portrait.width, 1), {0.3f, 0.31f, 0.29f});
    DrawCardCaption(card, lane, form);
}

void BuscaNossaEquipe(const Rect& column, const PerfilDto& perfil, SquadForm form) {
    // The name in the title comes from the local account, not from the profile whose squad is
    // shown.
    DrawColumnPlate(column, Textos::T("fila.suaEquipe", ContaLocalStore::Atual().Codinome),
                    {36, 23});
    // The 96 is the two side margins of 24 and four gaps of 12, which fits five lanes: a column
    // 800 wide gives cards of 140.8, and the last one ends at 776. Another number of lanes needs
    // another allowance here.
    Rect card = column.At(24, BodyTop, (column.width - 96) / LaneCount, column.height - 112);
    for (const std::string_view rota : Rotas) {
        DrawCard(card, {perfil, rota}, form);
        card.x += card.width + 12;
    }
}

// ---- The rival

struct RivalNames {
    std::string title;
    std::string tag;
};

// Challenge and training have their own words; the remaining modes share the secret rival's title
// and tag.
RivalNames RivalOf(ModoPartida modo) {
    if (modo == ModoPartida::Desafio) {
        return {L("AMIGO CONVIDADO", "INVITED FRIEND"), L("AMIGO", "FRIEND")};
    }
    if (modo == ModoPartida::Treino) return {Textos::T("fila.rivalTreino"), Textos::T("fila.ia")};
    return {Textos::T("fila.rival"), Textos::T("fila.sigilo")};
}

void DrawTag(const Rect& rect, std::string_view tag, TextSize size, Color ink) {
    deck::Label(rect.Inset(16, 0), tag, size,
                {.face = Face::Display,
                 .color = ink,
                 .align = Align::MiddleCenter,
                 .overflow = Overflow::Wrap});
}

// A band of the plate that starts that far above its bottom.
Rect BottomBand(const Rect& plate, float above, float height) {
    return plate.At(0, plate.height - above, plate.width, height);
}

Rect CentredSquare(const Rect& plate, float top, float side) {
    return plate.At((plate.width - side) / 2, top, side, side);
}

void BuscaRival(const Rect& inner, std::string_view tag) {
    constexpr Color Keyhole{0.1f, 0.11f, 0.1f};
    constexpr float FullSide = 176;
    IndustrialGlyph::Draw(inner.Inset(8), Glyph::Stripes, {0.3f, 0.22f, 0.1f, 0.36f},
                          {.stripeEdges = true});
    // The emblem's side is what the height leaves after its top and the tag: with 300 of height
    // the top is 36, the side 134 and the foot 170, which is 15 above the tag at 185. That gap of
    // 15 holds until a limit of the clamp applies.
    const float top = std::min(0.12f * inner.height, 48.0f);
    const Rect emblem = CentredSquare(inner, top, Clamp(inner.height - 130 - top, 40, FullSide));
    // The parts of the padlock are placed on a square of 176 and scaled by this, so the keyhole
    // stays in the lock at any size.
    const float unit = emblem.width / FullSide;
    IndustrialGlyph::Draw(emblem, Glyph::Brackets, {0.53f, 0.54f, 0.5f});
    IndustrialGlyph::Draw(emblem.Inset(21 * unit), Glyph::Padlock, {0.48f, 0.49f, 0.45f});
    IndustrialGlyph::Draw(CentredSquare(emblem, 94 * unit, 16 * unit), Glyph::Disc, Keyhole);
    // The stem starts at 106, above the disc's foot at 110, so the two join into one keyhole; 84
    // plus half its width of 8 is the middle of 176.
    deck::Rule(emblem.At(84 * unit, 106 * unit, 8 * unit, 18 * unit), Keyhole);
    DrawTag(BottomBand(inner, 115, 78), tag, {46, 30}, DeckArt::Muted);
}

void SealedRival(const Rect& inner, std::string_view tag) {
    constexpr Color Band{0.3f, 0.32f, 0.3f, 0.35f};
    constexpr Color Stamp{0.34f, 0.36f, 0.34f};
    const Rect face = inner.Inset(8);
    IndustrialGlyph::Draw(face.At(0, 0, face.width, 54), Glyph::Stripes, Band);
    IndustrialGlyph::Draw(BottomBand(face, 54, 54), Glyph::Stripes, Band);
    // Ends level with the face's foot, because the distance from the bottom equals the band's
    // height.
    const Rect frame = Rect::Around(inner.Center(), 256, 128);
    IndustrialGlyph::DrawRegistration(frame, Stamp, 28, 5);
    DrawTag(frame, tag, {54, 30}, Stamp);
}

void ConflitoRival(const Rect& inner, std::string_view tag) {
    // Unless clamped, the emblem ends 100 above the plate's foot, 22 clear of the tag that starts
    // at 78.
    IndustrialGlyph::Draw(CentredSquare(inner, 16, Clamp(inner.height - 116, 40, 230)),
                          Glyph::Standard, EmblemInk);
    DrawTag(BottomBand(inner, 78, 62), tag, {38, 28}, {0.4f, 0.42f, 0.39f});
}

void FalhaFinalRival(const Rect& inner, std::string_view tag) {
    // Unless clamped, the emblem ends 102 above the foot, 14 clear of the tag that starts at 88.
    IndustrialGlyph::Draw(CentredSquare(inner, 14, Clamp(inner.height - 116, 40, 250)),
                          Glyph::WingedArrow, EmblemInk);
    DrawTag(BottomBand(inner, 88, 68), tag, {44, 30}, {0.37f, 0.39f, 0.37f});
}

void FalhaRival(const Rect& column, std::string_view tag) {
    // Two margins of 20 and four gaps of 10 make the 80, again for five lanes. The 214 in the
    // height leaves the tag's plate at least 78: in a column 360 high the slots are 146 and end at
    // 244, and the plate runs from 258 to 336.
    Rect slot =
        column.At(20, 98, (column.width - 80) / LaneCount, std::min(column.height - 214, 180.0f));
    const float side = std::min(slot.width / 2, 46.0f);
    for (int i = 0; i < LaneCount; ++i, slot.x += slot.width + 10) {
        deck::Plate(slot);
        IndustrialGlyph::Draw(slot.Inset(5, 8, 5, 6), Glyph::Silhouette, {0.035f, 0.042f, 0.04f});
        const Rect lock = Rect::Around(slot.Center(), side, side);
        IndustrialGlyph::Draw(lock, Glyph::Padlock, {0.45f, 0.47f, 0.43f});
        deck::Rule(lock.At(0.465f * side, 0.6f * side, 0.07f * side, 0.15f * side),
                   {0.06f, 0.07f, 0.065f});
    }
    // The loop has moved the slot sideways only, so its bottom still marks the foot of the row.
    // That bottom is a screen position, hence the column's own y is taken off to get an inset.
    const Rect plate = column.Inset(20, slot.Bottom() + 14 - column.y, 20, 24);
    deck::Plate(plate);
    DrawTag(plate, tag, {34, 25}, DeckArt::Muted);
}

void DrawRival(const Rect& column, ModoPartida modo, RivalForm form) {
    const auto [title, tag] = RivalOf(modo);
    DrawColumnPlate(column, title, {31, 20});
    // This plate is drawn for every form. The slots are laid out from the whole column instead and
    // stand on top of it.
    const Rect inner = column.Inset(18, BodyTop, 18, 22);
    deck::Plate(inner);
    switch (form) {
        case RivalForm::Open: return BuscaRival(inner, tag);
        case RivalForm::Sealed: return SealedRival(inner, tag);
        case RivalForm::Conflict: return ConflitoRival(inner, tag);
        case RivalForm::Final: return FalhaFinalRival(inner, tag);
        case RivalForm::Slots: return FalhaRival(column, tag);
    }
}

}  // namespace

void DrawColumns(const Rect& area, const Contest& contest, const Columns& columns) {
    // The gap comes off before the share is taken: 1224 of width with a gap of 24 and a share of
    // 0.65 gives the squad 780, and the rival starts at 804 with 420.
    const float squadWidth = (area.width - columns.gap) * columns.squadShare;
    BuscaNossaEquipe(area.At(0, 0, squadWidth, area.height), contest.perfil, columns.squad);
    DrawRival(area.Inset(squadWidth + columns.gap, 0, 0, 0), contest.modo, columns.rival);
}

}  // namespace kvr::entry
