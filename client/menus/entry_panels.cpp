/*
 * Draws the full-screen panels of a match entry: the search, the confirmation with its progress,
 * and three kinds of failure. Each panel takes its page from the frame's safe area, sets the
 * footer from the bottom up, and lets the two columns fill the height between the headings and
 * that footer. The panels are redrawn on each call and keep no state; even the search's moving bar
 * is worked out from the clock. Those with buttons return the player's choice, or Nenhuma when
 * nothing was clicked, and leave the change of stage to the caller.
 */
#include "client/menus/entry_panels.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/textos.h"
#include "platform/app/time.h"

namespace kvr::entry {
namespace {

using Acao = AcaoDeEntradaPartida;

constexpr PlateStyle TrackPlate{.coreExposure = 0.45f};
// A sweep is one pass across the track, so a pass takes about 5.6 seconds and the way there and
// back about 11.
constexpr double SweepsPerSecond = 0.18;

void BuscaLabel(const Rect& rect, std::string_view text, TextSize size, LabelStyle style = {}) {
    // Overrides whatever overflow the caller's style asks for, so that long translations wrap on
    // all of these panels.
    style.overflow = Overflow::Wrap;
    deck::Label(rect, text, size, style);
}

void Headline(const Rect& rect, std::string_view key, int minimumSize) {
    BuscaLabel(rect, Textos::T(key), {80, minimumSize}, {.face = Face::Wide});
}

void BrandPlate(const Rect& plate, TextSize size) {
    deck::Plate(plate);
    BuscaLabel(plate.Inset(24, 0), "KARVU VELLOMAR", size,
               {.face = Face::Display, .align = Align::MiddleCenter});
}

void ModeName(const Rect& rect, ModoPartida modo, TextSize size, Align align) {
    // A mode not named here reads as casual.
    const char* key = modo == ModoPartida::Treino      ? "modo.treino"
                      : modo == ModoPartida::Ranqueada ? "modo.ranqueada"
                      : modo == ModoPartida::Desafio   ? "modo.desafio"
                                                       : "modo.casual";
    BuscaLabel(rect, ToUpper(Textos::T(key)), size,
               {.face = Face::Display, .color = DeckArt::Amber, .align = align});
}

Rect FooterOf(const Rect& page, float height, float margin = 18) {
    // On a page 1000 high, a height of 120 and a margin of 18 place the footer from 862 to 982.
    return page.Inset(0, page.height - margin - height, 0, margin);
}

struct ColumnBand {
    float top = 0;
    float clearance = 0;  // above the footer
    float tallest = 0;
};

Rect ColumnArea(const Rect& page, const Rect& footer, const ColumnBand& band) {
    // The footer's y is a screen position while the band's top counts from the page, so the page's
    // y is added first. With the page at 0, the footer at 862, a top of 230 and a clearance of
    // 100, the room is 532, which the search panel cuts to its tallest, 466. With the footer at
    // 562 the room is 232 and is used whole.
    const float room = footer.y - (page.y + band.top) - band.clearance;
    return page.At(0, band.top, page.width, std::min(room, band.tallest));
}

bool BackButton(const Rect& rect, std::string_view control, std::string_view key, float fontSize) {
    return DeckArt::Button(rect, control, Textos::T(key),
                           {.icon = CommandIcon::Arrow, .fontSize = fontSize});
}

// A search has no progress to show, so a bar sweeps to and fro.
void DrawSweep(const Rect& plate) {
    deck::Plate(plate);
    const float middle = plate.height / 2;
    IndustrialGlyph::Draw(plate.At(50, middle - 28, 56, 56), Glyph::Retry, DeckArt::Amber);
    const Rect track = plate.At(140, middle - 18, plate.width - 174, 36);
    deck::Plate(track, TrackPlate);

    const Rect run = track.Inset(6, 7);
    const float width = 0.46f * run.width;
    // Runs from 0 to 2 and starts again; the first half is the way right, the second the way back.
    const float phase = std::fmod(SweepsPerSecond * Time::Unscaled(), 2);
    // Folds the phase into a triangle: 0 gives 0, 1 gives 1 and 1.5 gives 0.5. In a run 500 wide
    // the bar is 230 and can travel 270, so at 1.5 it stands at 135. It never leaves the run,
    // because only the free width is multiplied.
    const float along = 1 - std::abs(phase - 1);
    IndustrialGlyph::Draw(run.At((run.width - width) * along, 0, width, run.height), Glyph::Stripes,
                          DeckArt::Amber);
}

bool CancelButton(const Rect& rect) {
    // The button gets an empty caption; the cross and the words are drawn over it afterwards. The
    // click is kept until then, so the button looks complete in the frame of the click too.
    const bool clicked = deck::Button(rect, "entry-cancel", "", {.primary = true});
    IndustrialGlyph::Draw(rect.At(48, rect.height / 2 - 22, 44, 44), Glyph::Cross,
                          DeckArt::SelectedInk);
    BuscaLabel(
        rect.Inset(116, 0, 24, 0), Textos::T("fila.cancelar"), {42, 26},
        {.face = Face::Display, .color = DeckArt::SelectedInk, .align = Align::MiddleCenter});
    return clicked;
}

// The mode, and under it the format of the match on two lines.
void DrawTerms(const Rect& block, ModoPartida modo) {
    constexpr LabelStyle Right{.align = Align::MiddleRight};
    const std::string& format = Textos::T("fila.formato");
    // "A • B • C" becomes "A" on the first line and "B • C" on the second. With fewer than three
    // parts the second line shows the whole text, and parts past the third are left out.
    const std::vector<std::string> parts = Split(format, "•");
    ModeName(block.At(0, 72, block.width, 44), modo, {36, 26}, Align::MiddleRight);
    BuscaLabel(block.At(0, 116, block.width, 34), Trim(parts.front()), {27, 20}, Right);
    BuscaLabel(block.At(0, 148, block.width, 32),
               parts.size() < 3 ? format : Trim(parts[1]) + " • " + Trim(parts[2]), {23, 17},
               Right);
}

void DrawProgress(const Rect& plate, float progress) {
    deck::Plate(plate);
    // The track leaves 162 on the right; the percentage starts 130 from the edge, which keeps 32
    // between them.
    const Rect track = plate.At(74, 26, plate.width - 74 - 162, 32);
    deck::Plate(track, TrackPlate);
    if (progress > 0) {
        const Rect fill = track.Inset(6);
        // The ochre plate is drawn at full width and cut off by the clip, so its look doesn't
        // squeeze as progress changes: of a fill 500 wide, 0.58 shows the first 290. The clip must
        // be popped before the percentage, which lies outside it.
        gui::PushClip(fill.At(0, 0, fill.width * progress, fill.height));
        deck::Plate(fill, {.ochre = true});
        gui::PopClip();
    }
    BuscaLabel(plate.At(plate.width - 130, 0, 110, plate.height),
               std::to_string(RoundToInt(progress * 100)) + "%", {44, 30},
               {.face = Face::Display, .color = DeckArt::Amber, .align = Align::MiddleCenter});
}

// Both profile choices are drawn through this and look equally prominent; the glyph and the words
// tell them apart.
bool ConflitoAcao(const Rect& rect, std::string_view control, Glyph glyph, std::string_view key) {
    return deck::Button(rect, control, Textos::T(key),
                        {.primary = true,
                         .caption = {.size = {40, 25},
                                     .glyph = glyph,
                                     .markSize = 48,
                                     .gap = 24,
                                     .margin = 21,
                                     .overflow = Overflow::Wrap}});
}

Acao DrawConflictChoices(const Rect& footer) {
    deck::Plate(footer.Inset(-16, -8));
    // Three equal buttons with two gaps of 24: a footer 1248 wide gives each 400, at 0, 424 and
    // 848.
    const Rect back = footer.At(0, 8, (footer.width - 48) / 3, footer.height - 16);
    const Rect account = back.Moved(back.width + 24, 0);
    const Rect device = account.Moved(back.width + 24, 0);
    // A click returns at once, so one call reports a single choice and the buttons after it are
    // not drawn in that call.
    if (BackButton(back, "entry-back", "fila.voltarCurto", 36)) return Acao::Voltar;
    if (ConflitoAcao(account, "entry-profile-account", Glyph::CloudDownload, "fila.usarDaConta")) {
        return Acao::UsarPerfilDaConta;
    }
    if (ConflitoAcao(device, "entry-profile-device", Glyph::Device, "fila.usarDesteAparelho")) {
        return Acao::UsarPerfilDesteAparelho;
    }
    return Acao::Nenhuma;
}

}  // namespace

Acao DesenharBuscaAprovada(const Contest& contest) {
    const DeckFrame frame;
    const Rect page = frame.SafeArea().Inset(48, 0);
    const Rect footer = FooterOf(page, frame.TouchHeight());

    const Rect format = page.At(-20, 18, std::min(0.7f * page.width, 750.0f), 70);
    deck::Plate(format);
    BuscaLabel(format.Inset(36, 0), Textos::T("fila.formato"), {26, 19});
    // Starts 190 before the page's right edge and is 230 wide, so it reaches 40 into the side
    // margin of 48.
    const Rect mode = page.At(page.width - 190, 8, 230, 82);
    deck::Plate(mode);
    ModeName(mode.Inset(22, 0), contest.modo, {40, 26}, Align::MiddleCenter);
    Headline(page.At(0, 98, std::min(page.width, 850.0f), 80), "fila.buscando", 46);
    BuscaLabel(page.At(0, 172, page.width, 48), Textos::T("fila.buscandoSub"), {29, 22});

    DrawColumns(ColumnArea(page, footer, {.top = 230, .clearance = 100, .tallest = 466}), contest,
                {.squad = SquadForm::Standard, .rival = RivalForm::Open});

    const float cancelWidth = std::min(0.375f * page.width, 600.0f);
    // The negative inset carries the plate 28 into the left margin, and on the right it stops 6
    // short of the cancel button. On a page 1200 wide the button takes 450 and the sweep's plate
    // ends 456 from the right.
    DrawSweep(footer.Inset(-28, 0, cancelWidth + 6, 0));
    return CancelButton(footer.Inset(footer.width - cancelWidth, 0, 0, 0)) ? Acao::Cancelar
                                                                           : Acao::Nenhuma;
}

// Nothing is returned because this stage offers no choice: once confirmed, the entry can't be
// cancelled from here.
void DesenharConfirmacaoAprovada(const Contest& contest, std::string_view titleKey,
                                 float progress) {
    const DeckFrame frame;
    const Rect page = frame.SafeArea().Inset(30, 0);
    // The footer holds the progress bar and the seal one above the other, hence the larger height
    // asked for.
    const Rect footer = FooterOf(page, frame.TouchHeight(170), 24);

    BrandPlate(page.At(0, 18, 470, 72), {35, 27});
    DrawTerms(page.Inset(page.width - 430, 0, 0, 0), contest.modo);
    Headline(page.At(18, 118, std::min(page.width - 440, 850.0f), 84), titleKey, 38);
    // The subtitle's key is made from the title's, as "fila.preparando" gives
    // "fila.preparandoSub". A new title key passed in needs a text under both.
    BuscaLabel(page.At(18, 198, page.width - 18, 48), Textos::T(std::string(titleKey) + "Sub"),
               {29, 22});

    DrawColumns(ColumnArea(page, footer, {.top = 262, .clearance = 32, .tallest = 450}), contest,
                {.squad = SquadForm::Sealed, .rival = RivalForm::Sealed});

    DrawProgress(footer.At(0, 0, footer.width, 84), progress);
    // Begins 6 under the bar, which is 84 high; a footer of 170 leaves the seal 80.
    const Rect seal = footer.Inset(0, 90, 0, 0);
    deck::Plate(seal);
    // Only the look of a button's caption on a bare plate: no control stands behind it, so it
    // takes no clicks.
    deck::ButtonCaption(seal, Textos::T("fila.selado"), DeckArt::Amber,
                        {.size = {34, 23},
                         .face = Face::Body,
                         .glyph = Glyph::Forward,
                         .markSize = 44,
                         .gap = 32,
                         .margin = 37});
}

Acao DesenharConflitoAprovado(const Contest& contest) {
    const DeckFrame frame;
    const Rect page = frame.SafeArea().Inset(40, 0);
    const Rect footer = FooterOf(page, frame.TouchHeight());

    const Rect back = page.At(-12, 18, 230, 76);
    // This panel has a second way back in its footer, so the header's button bears its own control
    // name. A click here returns before the rest of the panel is drawn.
    if (BackButton(back, "entry-back-header", "fila.voltarCurto", 30)) return Acao::Voltar;
    BrandPlate(back.At(back.width + 8, 0, 410, 76), {32, 24});
    // The shade goes down before the headline and the reason, which have to stand on top of it.
    IndustrialGlyph::Draw(page.At(-24, 108, std::min(page.width, 1250.0f), 140),
                          Glyph::ReadingShade, {0.01f, 0.014f, 0.012f, 0.8f});
    Headline(page.At(0, 116, std::min(page.width, 920.0f), 84), "fila.falha", 44);
    BuscaLabel(page.At(0, 202, page.width, 56), Textos::T("fila.falhaPerfil"), {29, 23});

    // The clearance is counted from the footer itself, while the choices' plate rises 8 above it,
    // so 98 stays free.
    DrawColumns(ColumnArea(page, footer, {.top = 262, .clearance = 106, .tallest = 434}), contest,
                {.squad = SquadForm::Sealed, .rival = RivalForm::Conflict});
    return DrawConflictChoices(footer);
}

// For a failure that can't be retried: going back is the one choice.
Acao DesenharFalhaFinalAprovada(const Contest& contest, std::string_view reasonKey) {
    const DeckFrame frame;
    const Rect page = frame.SafeArea().Inset(48, 0);
    const Rect footer = FooterOf(page, frame.TouchHeight());

    const float titleWidth = std::min(page.width, 940.0f);
    IndustrialGlyph::Draw(page.At(-24, 12, std::min(0.7f * page.width, 1100.0f), 232),
                          Glyph::ReadingShade, {0.008f, 0.012f, 0.01f, 0.88f});
    BuscaLabel(page.At(0, 30, std::min(page.width, 760.0f), 40), Textos::T("fila.formato"),
               {24, 18}, {.color = DeckArt::Muted});
    Headline(page.At(0, 78, titleWidth, 88), "fila.falha", 44);
    deck::Rule(page.At(0, 172, titleWidth, 2));
    BuscaLabel(page.At(0, 182, page.width, 56), Textos::T(reasonKey), {30, 23});

    DrawColumns(ColumnArea(page, footer, {.top = 248, .clearance = 88, .tallest = 466}), contest,
                {.squad = SquadForm::Standard, .rival = RivalForm::Final, .squadShare = 0.63f});

    // Grows the plate 12 above and below the footer; of the 18 under the footer, 6 stay free.
    deck::Plate(footer.Inset(0, -12));
    const Rect back =
        Rect::Around(footer.Center(), std::min(0.36f * footer.width, 600.0f), footer.height);
    const bool leaving =
        DeckArt::Button(back, "entry-back", Textos::T("fila.voltar"),
                        {.primary = true, .icon = CommandIcon::Arrow, .fontSize = 38});
    return leaving ? Acao::Voltar : Acao::Nenhuma;
}

Acao DesenharFalhaRetentavelAprovada(const Contest& contest, std::string_view reasonKey) {
    const DeckFrame frame;
    const Rect page = frame.SafeArea().Inset(30, 0);
    const Rect footer = FooterOf(page, frame.TouchHeight(142));

    const Rect format = page.At(-14, 18, std::min(0.6f * page.width, 680.0f), 72);
    deck::Plate(format);
    BuscaLabel(format.Inset(36, 0), Textos::T("fila.formato"), {26, 19}, {.color = DeckArt::Muted});
    const Rect failure = page.At(-14, 96, std::min(0.66f * page.width, 1000.0f), 174);
    deck::Plate(failure);
    Headline(failure.At(50, 14, failure.width - 100, 84), "fila.falha", 42);
    BuscaLabel(failure.At(50, 96, failure.width - 100, 60), Textos::T(reasonKey), {29, 23});

    DrawColumns(
        ColumnArea(page, footer, {.top = 280, .clearance = 64, .tallest = 420}), contest,
        {.squad = SquadForm::Compact, .rival = RivalForm::Slots, .squadShare = 0.59f, .gap = 22});

    // Two halves with 16 between them: a footer 1216 wide gives plates of 600, at 0 and 616.
    const Rect left = footer.At(0, 0, (footer.width - 16) / 2, footer.height);
    const Rect right = left.Moved(left.width + 16, 0);
    deck::Plate(left);
    deck::Plate(right);
    // The button keeps at least 24 from the plate's sides; on a plate 600 wide the share wins with
    // 96. A click returns before the retry button is drawn, so the two can't both be reported.
    if (BackButton(left.Inset(std::max(0.16f * left.width, 24.0f), 18), "entry-back", "fila.voltar",
                   36)) {
        return Acao::Voltar;
    }
    const bool retry =
        DeckArt::Button(right.Inset(24, 18), "entry-retry", Textos::T("fila.tentarNovamente"),
                        {.primary = true, .fontSize = 40});
    return retry ? Acao::TentarNovamente : Acao::Nenhuma;
}

}  // namespace kvr::entry
