/*
 * Draws the mode chooser afresh on each call to Desenhar and returns at most one action per frame.
 * The selected mode is first turned into a Variant, and LayoutFor turns that into one set of
 * rectangles that the drawing functions share, so that what is measured and what is drawn stay in
 * step. The list may change the selection on the way, and the reading panel then shows the texts
 * of the chosen mode. Texts are found by joining a mode's key with a field's suffix. Apart from
 * the two public members of ModoPartidaUI, the page depends on the count of casual matches still
 * owed, which comes from the progression store.
 */
#include "client/menus/modo_partida_ui.h"

#include <algorithm>

#include "client/core/stores/progression_system.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {
namespace {

constexpr int SmallestText = 22;
constexpr int SubtitleSize = 26;

struct ModeNames {
    std::string_view control;
    std::string_view key;  // of its name, and the prefix of its fields' keys
};

// In the order of ModoPartida.
constexpr ModeNames Names[] = {
    {.control = "mode-option-Treino", .key = "modo.treino"},
    {.control = "mode-option-Casual", .key = "modo.casual"},
    {.control = "mode-option-Ranqueada", .key = "modo.ranqueada"},
};

// The clamp keeps the index inside the table: a mode whose number is 7 would read the last entry,
// and a negative one the first. The lookup goes by number, so the rows must follow the numbering
// of the enum.
const ModeNames& NamesOf(ModoPartida mode) {
    return Names[Clamp(static_cast<int>(mode), 0, std::ssize(Names) - 1)];
}

struct Field {
    std::string_view labelKey;
    std::string_view suffix;
};

constexpr Field Fields[] = {
    {.labelKey = "modo.rotuloAdversario", .suffix = "Adversario"},
    {.labelKey = "modo.rotuloElenco", .suffix = "Elenco"},
    {.labelKey = "modo.rotuloConsequencia", .suffix = "Recompensa"},
};

// The selection decides how the page is arranged.
enum class Variant { Contest, Training, Locked };

// Asks the progression store on each call, so the lock lifts as soon as the store reports no
// matches left. Treino is decided first and never locks.
Variant VariantOf(ModoPartida selected) {
    if (selected == ModoPartida::Treino) return Variant::Training;
    const bool locked = selected == ModoPartida::Ranqueada &&
                        ProgressionSystem::CasualMatchesRemainingForRanked() > 0;
    return locked ? Variant::Locked : Variant::Contest;
}

// The rectangles of one frame. The aside holds the squad button in Training and the lock notice in
// Locked; in Contest nothing but the footer's plate is drawn there.
struct Layout {
    Rect safe;
    Rect back;
    Rect header;
    Rect list;
    Rect reading;
    Rect aside;  // of the footer, left of the confirm button
    Rect confirm;
};

// Fixes the header at the top and the footer at the bottom, then gives the list and the reading
// panel what is left between them. The variant changes only that middle part.
Layout LayoutFor(const DeckFrame& frame, Variant variant) {
    Layout at{.safe = frame.SafeArea()};
    const Rect page =
        at.safe.At(24, 24, std::max(at.safe.width - 48, 1.0f), std::max(at.safe.height - 48, 1.0f));
    const float row = frame.TouchHeight();
    at.back = page.At(0, 0, std::min(0.22f * page.width, 250.0f), row);
    at.header = page.Inset(at.back.width + 28, 0, 0, 0);

    const Rect footer = page.Inset(0, page.height - row, 0, 0);
    // In a page 1600 wide, 0.52 of 1576 exceeds the cap, so the button is 680 wide and the aside
    // keeps 896, with a gap of 24 between them.
    const float confirmWidth = std::min(0.52f * (page.width - 24), 680.0f);
    at.confirm = footer.Inset(footer.width - confirmWidth, 0, 0, 0);
    at.aside = footer.Inset(0, 0, confirmWidth + 24, 0);

    // The subtitle can wrap, so its height is measured at the header's width. The 70 added below
    // is the offset at which DrawHeader places it, and the two must change together. With a row of
    // 100 and a subtitle of 32, the area starts at 102 + 16 = 118.
    const float subtitle =
        deck::ParagraphHeight(at.header.width, Textos::T("modo.subtitulo"), SubtitleSize);
    Rect area = page.Inset(0, std::max(row, subtitle + 70) + 16, 0, 0);
    float listWidth = std::min(0.307f * area.width, 496.0f);
    // The height of 0 given here is a placeholder: the line after this block sets it, so that
    // assignment must stay below.
    if (variant == Variant::Training) {
        area = area.At(0, 14, std::min(area.width, 1410.0f), 0);
        listWidth = std::min(0.34f * area.width, 480.0f);
    }
    area.height = Clamp(footer.y - 24 - area.y, 1, 500);
    // Locked starts 14 higher and may grow to 530, to make room for the mark and the fields beside
    // it. The height is worked out again because it depends on the raised top.
    if (variant == Variant::Locked) {
        area.y -= 14;
        area.height = std::min(footer.y - area.y - 28, 530.0f);
        listWidth = std::min(0.245f * area.width, 400.0f);
    }
    at.list = area.At(0, 0, listWidth, area.height);
    at.reading = area.Inset(listWidth + 28, 0, 0, 0);
    return at;
}

// Only Contest shows the title and subtitle; the other two show the game's name on a plate.
// LayoutFor reserves the subtitle's height in all three.
void DrawHeader(const Rect& header, Variant variant) {
    if (variant == Variant::Contest) {
        deck::Label(header.At(0, 0, header.width, 62), Textos::T("modo.titulo"), 48,
                    {.face = Face::Display});
        deck::Paragraph(header.Moved(0, 70), Textos::T("modo.subtitulo"), SubtitleSize,
                        {.color = DeckArt::Muted});
        return;
    }
    const Rect brand = header.At(0, 0, std::min(header.width, 390.0f), 76);
    deck::Plate(brand.Inset(-14, 0));
    deck::Label(brand, "KARVU VELLOMAR", {32, SmallestText},
                {.face = Face::Display, .align = Align::MiddleCenter});
}

// True when it is clicked.
bool Opcao(const Rect& row, ModoPartida mode, bool selected) {
    const ModeNames& names = NamesOf(mode);
    // A locked mode looks locked only while it is selected; before that, its row looks like any
    // other unselected one.
    const bool locked = selected && VariantOf(mode) == Variant::Locked;
    if (locked) {
        deck::Plate(row, {.ochre = true, .coreExposure = 0.16f});
    } else {
        deck::Plate(row, {.ochre = selected, .tint = deck::HoverTint(row, names.control)});
    }

    const Color ink = selected && !locked ? DeckArt::SelectedInk : DeckArt::Ink;
    // An unselected name is centred, 34 being half of its height of 68. A selected one moves up to
    // 18 from the top, to leave room for the line beneath it.
    const Rect name = row.At(32, selected ? 18 : row.height / 2 - 34, row.width - 64, 68);
    deck::Label(name, Textos::T(names.key), {52, SmallestText},
                {.face = Face::Display, .color = locked ? DeckArt::Amber : ink});
    if (selected) {
        deck::Rule(row.At(-14, 0, 8, row.height), DeckArt::Amber);
        // In a row 128 high the line goes 64 below the name's top instead of 78; from 142 upwards
        // the full 78 applies.
        const float belowName = std::min(78.0f, row.height - 64);  // and clear of the rim
        deck::Paragraph(name.Moved(0, belowName), Textos::T("modo.selecionado"), 23,
                        {.face = Face::Bold, .color = ink});
    }
    // The whole row is the target of the click, under the same control name that the hover tint
    // uses.
    return gui::Button(row, {.name = names.control});
}

void DrawModeList(const Rect& list, ModoPartida& selected) {
    deck::Plate(list);
    // The 116 is 40 above, two gaps of 18 and 40 below. A list 500 high gives rows of 128, the
    // last of which ends at 460.
    Rect row = list.At(20, 40, list.width - 40, (list.height - 116) / 3);
    for (const ModoPartida mode : ModoPartidaUI::Modos) {
        if (Opcao(row, mode, mode == selected)) selected = mode;
        row.y += row.height + 18;
    }
}

constexpr int ValueSize = 34;
constexpr deck::ParagraphStyle ValueStyle{.leading = 6};
constexpr float ValueTop = 32;     // below its label's top
constexpr float FieldGap = 42;     // below a value
constexpr float FieldsTop = 116;   // below the name's top
constexpr float PanelMargin = 26;  // inside the reading panel, above and below

// Joins the two parts into a text key: "modo.treino" and "Elenco" give "modo.treinoElenco". Each
// mode therefore needs a text for each suffix in Fields.
std::string FieldValue(std::string_view key, const Field& field) {
    return Textos::T(std::string(key) + std::string(field.suffix));
}

// From the first field's top to the last value's foot, in that width.
float FieldsHeight(float width, std::string_view key) {
    // Starts one gap below zero because the loop adds a gap after each value, including the last.
    // Three values 40 high give 3 * 114 - 42 = 300. The sum has to follow the spacing that Campo
    // uses, or the fit worked out from it will be off.
    float height = -FieldGap;
    for (const Field& field : Fields) {
        height += ValueTop +
                  deck::ParagraphHeight(width, FieldValue(key, field), ValueSize, ValueStyle) +
                  FieldGap;
    }
    return height;
}

// Returns where the next field starts.
float Campo(const Rect& column, float y, std::string_view label, std::string_view value) {
    deck::Label({column.x, y, column.width, 30}, label, 26,
                {.face = Face::Bold, .color = DeckArt::Muted});
    // The rectangle's height is 0 because the paragraph returns the height that the text took, and
    // the next field is placed from that.
    const float height =
        deck::Paragraph({column.x, y + ValueTop, column.width, 0}, value, ValueSize, ValueStyle);
    const float next = y + ValueTop + height + FieldGap;
    // The rule lies 18 below the value, 42 less 24. It is left out when the next field would start
    // within 55 of the column's foot, so that no separator is drawn with nothing under it.
    if (next < column.Bottom() - 55) deck::Rule({column.x, next - 24, column.width, 2});
    return next;
}

void DrawReading(const Rect& panel, ModoPartida mode, Variant variant) {
    deck::Plate(panel);
    Rect column = panel.Inset(42, 26);
    const std::string key(NamesOf(mode).key);
    deck::Label(column.At(0, 0, column.width, 76), Textos::T(key), {80, SmallestText},
                {.face = Face::Wide});
    deck::Rule(column.At(0, 90, column.width, 2));

    if (variant == Variant::Locked) {
        // The mark beside the fields gives way where their narrowed lines would run out of the
        // panel.
        constexpr float Step = 8;
        // The height that the fields may take, from where the first one starts down to the margin
        // at the panel's foot.
        const float room = panel.Bottom() - PanelMargin - (column.y + FieldsTop);
        const auto beside = [&column](float side) {
            return std::max(column.width - side - 36, 200.0f);
        };
        // A panel 500 high starts the mark at 388 and takes off 8 at a time until the fields fit.
        // The loop also stops once the side is 8 or less, so it ends even for texts that never
        // fit.
        float side = std::min(panel.height - 112, 410.0f);
        while (side > Step && FieldsHeight(beside(side), key) > room) side -= Step;
        gui::DrawTexturePart(column.At(column.width - side, 52, side, side),
                             ArtCache::Icone("Marca/marca-logo"), {0.07f, 0.07f, 0.86f, 0.86f},
                             {0.65f, 0.6f, 0.47f, 0.18f});
        // Narrowed only now, because the mark was placed from the right edge of the full column.
        column.width = beside(side);
    }
    float y = column.y + FieldsTop;
    for (const Field& field : Fields) {
        y = Campo(column, y, Textos::T(field.labelKey), FieldValue(key, field));
    }
}

// The training squad's button is a plate of its own; any other split would look like a dead button.
void DrawFooterPlates(const Layout& at, Variant variant) {
    // Reaches 8 above the buttons and 24 below them, which is the page's margin, so that the plate
    // runs down to the edge of the safe area.
    const Rect footer(at.safe.x, at.confirm.y - 8, at.safe.width, at.confirm.height + 32);
    if (variant != Variant::Training) return deck::Plate(footer);

    constexpr float HalfGap = 3;
    // The middle of the gap of 24 between the aside and the confirm button, measured from the
    // footer's left edge. Each plate stops 3 short of it, which leaves a slit of 6.
    const float seam = at.confirm.x - 12 - footer.x;
    deck::Plate(footer.At(0, 0, seam - HalfGap, footer.height));
    deck::Plate(footer.Inset(seam + HalfGap, 0, 0, 0));
}

bool TrainingSquadButton(const Rect& area) {
    constexpr std::string_view Control = "mode-training-edit";
    deck::ButtonCaption(area, Textos::T("modo.editarTreino"),
                        deck::Hot(area, Control) ? DeckArt::Amber : DeckArt::Ink,
                        {.size = {36, SmallestText},
                         .icon = CommandIcon::Edit,
                         .markSize = 68,
                         .gap = 20,
                         .margin = 22});
    return gui::Button(area, {.name = Control});
}

void DrawLockNotice(const Rect& area) {
    const int remaining = ProgressionSystem::CasualMatchesRemainingForRanked();
    // The second placeholder carries the word that changes with the number: 1 gives "COMPLETE 1
    // MORE CASUAL MATCH TO UNLOCK", and 3 ends in "MATCHES TO UNLOCK".
    const std::string notice =
        Format(L("CONCLUA MAIS {0} {1} PARA LIBERAR", "COMPLETE {0} MORE CASUAL {1} TO UNLOCK"),
               remaining, remaining == 1 ? L("CASUAL", "MATCH") : L("CASUAIS", "MATCHES"));
    deck::SignDisc(area.At(32, area.height / 2 - 29, 58, 58), "!", 46, DeckArt::Amber);
    deck::Label(area.Inset(122, 0, 22, 0), notice, {32, SmallestText},
                {.face = Face::Display, .color = DeckArt::Amber, .overflow = Overflow::Wrap});
}

bool ConfirmButton(const Rect& rect, bool enabled) {
    return deck::Button(rect, "mode-confirm", Textos::T("modo.confirmar"),
                        {.primary = enabled,
                         .enabled = enabled,
                         .caption = {.size = {44, SmallestText},
                                     .glyph = Glyph::Squad,
                                     .markSize = 64,
                                     .markLeft = 24,
                                     .gap = 18,
                                     .margin = 24},
                         .dimming = {.ink = Color(0.43f, 0.44f, 0.42f)}});
}

}  // namespace

// Accepts Ranqueada even while it is locked; the page then opens in its Locked form with the
// confirm button disabled.
void ModoPartidaUI::Abrir(ModoPartida selecionado) {
    Selecionado = std::ranges::count(Modos, selecionado) ? selecionado : ModoPartida::Casual;
    Aberto = true;
}

// Only reports what was clicked. It leaves Aberto as it is, so the screen stays until the caller
// uses Fechar.
AcaoModoPartida ModoPartidaUI::Desenhar() {
    if (!Aberto || !DeckArt::Ready()) return AcaoModoPartida::Nenhuma;
    const DeckFrame frame;
    // Taken before the list can change the selection, so that the rectangles and the parts drawn
    // agree within the frame. A click on a row rearranges the page from the next call on.
    const Variant variant = VariantOf(Selecionado);
    const Layout at = LayoutFor(frame, variant);

    if (DeckArt::Button(at.back, "mode-back", Textos::T("modo.voltar"),
                        {.icon = CommandIcon::Arrow, .fontSize = 34})) {
        return AcaoModoPartida::Voltar;
    }
    DrawHeader(at.header, variant);
    DrawModeList(at.list, Selecionado);
    DrawReading(at.reading, Selecionado, variant);

    // The plates come before the controls that lie on them, since later drawing covers earlier
    // drawing.
    DrawFooterPlates(at, variant);
    if (variant == Variant::Training && TrainingSquadButton(at.aside)) {
        return AcaoModoPartida::EditarTreino;
    }
    if (variant == Variant::Locked) DrawLockNotice(at.aside);
    return ConfirmButton(at.confirm, variant != Variant::Locked) ? AcaoModoPartida::Confirmar
                                                                 : AcaoModoPartida::Nenhuma;
}

}  // namespace kvr
