/*
 * Draws one named test page of overlay widgets, afresh on each call. DrawWidgetPage sets a scale
 * that fits a 960 x 540 page into the window, then runs the matching function from Pages. The page
 * functions share helpers in which the row number decides nearly everything: the y position, the
 * action, the selected or primary look and the test icon. Only the test icons are kept between
 * calls.
 */
#include "client/qa/widgets/widget_pages.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "client/ui-toolkit/command-deck/deck_art.h"
#include "client/ui-toolkit/overlay-kit/overlay_widgets.h"
#include "platform/app/screen.h"
#include "platform/render/texture.h"

namespace kvr {
namespace {

// The coordinates of the pages are in these units, not in screen pixels; a widget should end
// before 960 and 540 to be seen.
constexpr Vec2 PageSize{960, 540};
constexpr float Left = 30;
constexpr float BesideCaption = 210;

// Each draws a row's caption and returns its y.
float Caption(float y, std::string_view text) {
    gui::Label({Left, y, 170, 28}, text, MM_Text::FieldLabel());
    return y;
}

float RowOfFour(int row, std::string_view caption) {
    // Rows start at 88, 188, 288 and 388.
    return Caption(88.0f + 100.0f * row, caption);
}

float RowOfThree(int row, std::string_view caption) {
    // Rows start at 92, 232 and 372, which leaves room for a widget beneath the caption.
    return Caption(92.0f + 140.0f * row, caption);
}

// On every page the second row is the selected one and the third the primary one.
constexpr int SelectedRow = 1;
constexpr int PrimaryRow = 2;

// The row indexes Actions, so it must be 0 to 3. Row 1 is both focused and selected, row 2
// primary, and the outer two are neutral.
MMButtonOptions ButtonOfRow(int row, MMControlSize size) {
    constexpr std::array Actions{MMAction::Neutral, MMAction::Focus, MMAction::Primary,
                                 MMAction::Neutral};
    return {.action = Actions[row], .selected = row == SelectedRow, .size = size};
}

// Wide, tall and square, so that a stretched icon shows.
const Texture& TestIcon(int row) {
    const MM_UITheme& theme = MM_UITheme::Atual();
    // Built on the first call and kept, so drawing doesn't create textures each frame and the
    // returned reference stays valid. The colours are those of the theme at that first call. Rows
    // are 0 to 2.
    static const std::array<Texture, 3> icons{
        Texture(Image(48, 14, ToColor32(theme.focusCyan))),
        Texture(Image(14, 48, ToColor32(theme.primaryAmber))),
        Texture(Image(32, 32, ToColor32(theme.successGreen)))};
    return icons[row];
}

// Returns the trailing area.
Rect ListRow(int row, const Rect& rect, std::string_view text, float trailingWidth = 0) {
    MM_ListRow::Draw(rect, row == SelectedRow, row == PrimaryRow);
    // Takes the same rect as the row just drawn, so that icon, text and trailing area fall inside
    // it.
    const MM_ListRow::Layout at = MM_ListRow::GetLayout(rect, trailingWidth);
    MM_IconSlot::DrawContent(at.IconSlot, &TestIcon(row));
    gui::TextStyle style = MM_Text::FieldLabel();
    style.color = DeckArt::SelectedInk;  // the industrial rows are all ochre
    gui::Label(at.Text, text, style);
    return at.Trailing;
}

void ButtonWidths() {
    constexpr std::array Captions{"CURTO", "MÉDIO", "LONGO", "MUITO LONGO"};
    constexpr std::array<float, 4> Widths{180, 300, 500, 700};
    for (int i = 0; i < 4; ++i) {
        // RowOfFour draws the caption while the rect is being built and gives its y. The widest
        // button ends at 210 + 700 = 910, still on the page.
        MM_Button::Draw({BesideCaption, RowOfFour(i, Captions[i]) - 4, Widths[i], 40},
                        "AÇÃO MODULAR", ButtonOfRow(i, MMControlSize::Medium));
    }
}

void CompactButtons() {
    constexpr std::array Texts{"x", "<", "+", "MENU"};
    constexpr std::array<Vec2, 4> Sizes{{{19, 27}, {24, 27}, {32, 27}, {44, 38}}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 size = Sizes[i];
        // The caption is made from the size itself, as in "19 x 27", so the two can't drift apart
        // when a size changes.
        const float y = RowOfFour(i, fmt::format("{:.0f} x {:.0f}", size.x, size.y));
        MM_Button::Draw({BesideCaption, y - 4, size.x, size.y}, Texts[i],
                        ButtonOfRow(i, i == 3 ? MMControlSize::Small : MMControlSize::Compact));
    }
}

void TopBarWidths() {
    constexpr std::array Captions{"16:10", "16:9", "ULTRAWIDE"};
    constexpr std::array<float, 3> Widths{460, 650, 900};
    // Bars lie 26 below the caption's top, at 118, 258 and 398, and start at the left margin: 900
    // would not fit beside a caption.
    for (int i = 0; i < 3; ++i)
        MM_TopBar::Draw({Left, RowOfThree(i, Captions[i]) + 26, Widths[i], 46}, "TÍTULO FUNCIONAL");
}

void ListRowWidths() {
    constexpr std::array Captions{"CURTA", "MÉDIA", "LONGA"};
    constexpr std::array<float, 3> Widths{320, 580, 900};
    for (int i = 0; i < 3; ++i)
        ListRow(i, {Left, RowOfThree(i, Captions[i]) + 26, Widths[i], 44}, "CONTEÚDO INDEPENDENTE");
}

void IconSafeRows() {
    constexpr std::array Captions{"ÍCONE LARGO", "ÍCONE ALTO", "ÍCONE QUADRADO"};
    constexpr std::array Texts{"CURTA", "LINHA MÉDIA", "TEXTO SEGURO APÓS ÍCONE"};
    constexpr std::array<Vec2, 3> Sizes{{{132, 32}, {220, 38}, {420, 44}}};
    for (int i = 0; i < 3; ++i) {
        const Rect rect(BesideCaption, RowOfThree(i, Captions[i]) + 20, Sizes[i].x, Sizes[i].y);
        // Only the first row, the narrowest at 132, gives up 22 units for a button, so icon, text
        // and button are tested where space is tightest.
        const Rect trailing = ListRow(i, rect, Texts[i], i == 0 ? 22 : 0);
        if (i == 0) MM_Button::Draw(trailing, "+", {.size = MMControlSize::Compact});
    }
}

void SectionWidths() {
    constexpr std::array Captions{"CURTO", "MÉDIO", "LONGO"};
    constexpr std::array<float, 3> Widths{280, 560, 900};
    for (int i = 0; i < 3; ++i) {
        MM_SectionHeader::Draw({Left, RowOfThree(i, Captions[i]) + 28, Widths[i], 26},
                               "SECTION HEADER COM CONTENT RECT");
    }
}

void Modal(const Rect& rect, std::string_view caption) {
    MM_Modal::Draw(rect);
    // Placed from the modal's own corner, with 20 kept free on both sides: a modal 250 wide gives
    // the caption 210.
    gui::Label(rect.At(20, 20, rect.width - 40, 30), caption, MM_Text::FieldLabel());
}

// The three stand side by side without touching: 40 to 290, 330 to 630 and 670 to 920.
void ModalSizes() {
    Modal({40, 120, 250, 250}, "PEQUENO");
    Modal({330, 90, 300, 330}, "MÉDIO");
    Modal({670, 60, 250, 410}, "GRANDE");
}

struct Page {
    std::string_view name;
    void (*draw)();
};

// These names are what the capture's mode is compared with, letter for letter.
constexpr Page Pages[] = {
    {"button-widths", ButtonWidths},  {"compact-buttons", CompactButtons},
    {"topbar-widths", TopBarWidths},  {"listrow-widths", ListRowWidths},
    {"icon-safe-rows", IconSafeRows}, {"section-widths", SectionWidths},
    {"modal-sizes", ModalSizes},
};

}  // namespace

void DrawWidgetPage(std::string_view name, Color background) {
    // The smaller ratio wins, so the whole page fits: 1920 x 1080 gives 2, 1440 x 1080 gives 1.5,
    // and 2400 x 1080 stays at 2 with space left at the right.
    const float scale = std::min(Screen::Width() / PageSize.x, Screen::Height() / PageSize.y);
    gui::SetTransform(gui::Transform::Scaling(scale));
    // The area is asked for at this scale so that it covers the whole window, including what lies
    // outside the page.
    gui::Fill(gui::ScreenArea(scale), background);
    gui::Label({28, 18, 904, 34}, "SEMANTIC V3 · TESTE DE LARGURAS FIXED / PLAIN / ORNAMENTED",
               MM_Text::PageTitle());
    for (const Page& page : Pages) {
        // A name that no page has leaves just the title on the background.
        if (page.name == name) page.draw();
    }
}

}  // namespace kvr
