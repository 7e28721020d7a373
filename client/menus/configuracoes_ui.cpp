/*
 * Draws the settings screen and turns clicks into calls to the settings' own setters. Desenhar
 * picks one of two pages by categoria: volume sliders for Audio, rows of options for the rest.
 * Both pages read the stored values afresh on each draw and keep no copy, so a new choice is
 * marked once the next frame reads it back. The category list is drawn last on both pages, because
 * a click there overwrites categoria, the state that they share. Going back ends a page's drawing
 * early with true.
 */
#include "client/menus/configuracoes_ui.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/ui-toolkit/command-deck/deck_controls.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/windows_display_policy.h"

namespace kvr {
namespace {

using Settings = ConfiguracoesJogo;

// The values index Categories and are what categoria holds, so the table must keep this order.
// CategoryCount stays last: it sizes the table and divides the list into rows.
enum Category { Resolution, Interface, Hud, FrameRate, Language, Audio, Window, CategoryCount };

struct CategoryLook {
    std::string_view portuguese;
    std::string_view english;
    Glyph glyph;

    std::string Label() const { return L(portuguese, english); }
};

constexpr CategoryLook Categories[CategoryCount] = {
    {"RESOLUÇÃO 3D", "3D RESOLUTION", Glyph::Display},
    {"INTERFACE", "INTERFACE", Glyph::Gear},
    {"HUD", "HUD", Glyph::Crosshair},
    {"FLUIDEZ", "FRAME RATE", Glyph::Gauge},
    {"IDIOMA", "LANGUAGE", Glyph::Globe},
    {"ÁUDIO", "AUDIO", Glyph::Speaker},
    {"JANELA", "WINDOW", Glyph::Window},
};

struct Option {
    std::string label;
    std::string description;
    bool selected = false;
    std::function<void()> choose;
};

template <class Value>
struct Choice {
    Value value;
    std::string label;
    std::string description = {};
};

// Turns a setting's choices into rows and marks the one that equals the current value. Value is
// deduced from both current and the setter's parameter, so the two must have exactly the same
// type. A stored value that matches no choice, such as 45 beside 30 and 60, leaves the rows
// unmarked.
template <class Value>
std::vector<Option> Among(Value current, void (*set)(Value),
                          std::initializer_list<Choice<Value>> choices) {
    std::vector<Option> options;
    for (const Choice<Value>& choice : choices) {
        // The value is copied into the callback because the list of choices lives only until the
        // calling statement ends, while the callback runs later, from DrawOption.
        options.push_back({.label = choice.label,
                           .description = choice.description,
                           .selected = choice.value == current,
                           .choose = [set, value = choice.value] { set(value); }});
    }
    return options;
}

// Audio reaches the default and gets no rows, since its page draws Channels instead.
std::vector<Option> OptionsOf(int category) {
    switch (category) {
        case Resolution:
            return Among(Settings::Resolucao(), Settings::DefinirResolucao,
                         {{ResolucaoDeRender::Economia, L("ECONOMIA", "SAVER"),
                           L("Maior desempenho. Reduz detalhes visuais.",
                             "Higher performance. Reduces visual detail.")},
                          {ResolucaoDeRender::Equilibrada, L("EQUILÍBRIO", "BALANCED"),
                           L("Desempenho e qualidade visual balanceados.",
                             "Balanced performance and visual quality.")},
                          {ResolucaoDeRender::Nativa, L("NATIVA", "NATIVE"),
                           L("Máxima qualidade visual. Maior uso de recursos.",
                             "Maximum visual quality. Higher resource use.")}});
        case Interface:
            return Among(Settings::Interface(), Settings::DefinirInterface,
                         {{TamanhoDaInterface::Compacta, L("COMPACTA", "COMPACT")},
                          {TamanhoDaInterface::Padrao, L("PADRÃO", "STANDARD")},
                          {TamanhoDaInterface::Ampliada, L("AMPLIADA", "LARGE")}});
        case Hud:
            return Among(Settings::Hud(), Settings::DefinirHud,
                         {{DensidadeDoHud::Enxuta, L("ENXUTO", "COMPACT")},
                          {DensidadeDoHud::Completa, L("COMPLETO", "COMPLETE")}});
        case FrameRate:
            return Among(Settings::QuadrosPorSegundo(), Settings::DefinirFps,
                         {{30, "30 FPS"}, {60, "60 FPS"}});
        case Language:
            return Among(Textos::Atual(), Settings::DefinirIdioma,
                         {{Textos::Idioma::PtBr, "PORTUGUÊS"}, {Textos::Idioma::En, "ENGLISH"}});
        case Window:
            return Among(WindowsDisplayPolicy::PreferredHeight(), WindowsDisplayPolicy::Select,
                         {{540, "960 × 540"}, {720, "1280 × 720"}, {900, "1600 × 900"}});
        default: return {};
    }
}

struct Channel {
    std::string_view control;
    std::string_view portuguese;
    std::string_view english;
    int (*volume)();
    void (*setVolume)(int);
};

constexpr Channel Channels[] = {
    {"settings-audio-effects", "EFEITOS", "EFFECTS", Settings::VolumeEfeitos,
     Settings::DefinirVolumeEfeitos},
    {"settings-audio-narration", "NARRAÇÃO", "NARRATION", Settings::VolumeNarracao,
     Settings::DefinirVolumeNarracao},
    {"settings-audio-music", "MÚSICA", "MUSIC", Settings::VolumeMusica,
     Settings::DefinirVolumeMusica},
};

void SettingsText(const Rect& rect, std::string_view text, TextSize size, LabelStyle style = {}) {
    style.overflow = Overflow::Wrap;
    style.fitHeight = true;
    deck::Label(rect, text, size, style);
}

void DrawTitle(const Rect& rect) {
    SettingsText(rect, L("CONFIGURAÇÕES", "SETTINGS"), {48, 32}, {.face = Face::Display});
}

bool BackButton(const Rect& rect) {
    return DeckControls::Button(rect, "settings-back", Textos::T("nav.voltar"),
                                {.icon = CommandIcon::Arrow});
}

// The sizes between which the category names fit, on the options page and on the audio page.
constexpr TextSize OptionsPageNames{34, 24};
constexpr TextSize AudioPageNames{32, 23};

// Where the audio page puts a category's glyph and name, from the left of its row.
struct GlyphPlace {
    float size;
    float left;
    float gap;

    // What is left for the name after the glyph, its spacing and a caption's default margin. In a
    // row of 300 the full glyph takes 36 + 50 + 26 = 112 and leaves 188 less the margin; the small
    // one takes 68, which gives the name 44 more.
    float NameRoom(const Rect& row) const {
        return row.width - left - size - gap - CaptionStyle{}.margin;
    }
};

// The full-size glyph 50 in from the list's plate, and the name 126 in.
constexpr GlyphPlace FullGlyphs{.size = 50, .left = 36, .gap = 26};
// When a word of some name would not fit beside the full glyph even at the smallest size, as in
// a narrow window at the large interface size, smaller glyphs leave the names the room they need.
constexpr GlyphPlace SmallGlyphs{.size = 40, .left = 18, .gap = 10};

// Settles on one glyph size for the whole list, so that the names stay in line. A fitted size
// below the minimum means that a name did not fit, and one such name switches all rows to the
// small glyphs.
GlyphPlace GlyphsFor(const Rect& row) {
    const Vec2 room(FullGlyphs.NameRoom(row), row.height);
    for (const CategoryLook& category : Categories) {
        const auto type = deck::FittedStyle(category.Label(), room, AudioPageNames,
                                            {.face = Face::Display, .overflow = Overflow::Wrap});
        if (type.size < AudioPageNames.minimum) return SmallGlyphs;
    }
    return FullGlyphs;
}

// The audio page sets a glyph before each name.
void DrawCategories(const Rect& plate, int& selected) {
    constexpr float Gap = 10;
    const bool withGlyphs = selected == Audio;
    deck::Plate(plate);
    const Rect list = plate.Inset(14, 16);
    // Adding one gap before the division makes the seven rows and the six gaps between them fill
    // the list exactly: a height of 690 gives (690 + 10) / 7 - 10 = 90, and 7 × 90 + 6 × 10 is 690
    // again.
    Rect row = list.At(0, 0, list.width, (list.height + Gap) / float{CategoryCount} - Gap);
    const GlyphPlace glyphs = withGlyphs ? GlyphsFor(row) : FullGlyphs;
    for (int index = 0; index < CategoryCount; ++index, row.y += row.height + Gap) {
        CaptionStyle caption{.size = OptionsPageNames, .overflow = Overflow::Wrap};
        if (withGlyphs) {
            caption = {.size = AudioPageNames,
                       .glyph = Categories[index].glyph,
                       .markSize = glyphs.size,
                       .markLeft = glyphs.left,
                       .gap = glyphs.gap,
                       .overflow = Overflow::Wrap};
        }
        if (deck::Tab(row, "settings-category-" + std::to_string(index), Categories[index].Label(),
                      index == selected, {.caption = caption, .highlight = Vec2(12, 4)})) {
            selected = index;
        }
    }
}

void DrawOption(const Rect& row, const Option& option) {
    // The tab has an empty caption and serves as background and click area; the ring and the words
    // go on top. The choice takes effect at once, but selected was worked out earlier, so the mark
    // moves on the next frame.
    if (deck::Tab(row, "settings-option-" + option.label, "", option.selected)) option.choose();

    const Color ink = option.selected ? DeckArt::SelectedInk : DeckArt::Ink;
    const Rect ring = row.At(36, row.height / 2 - 18, 36, 36);
    IndustrialGlyph::Draw(ring, Glyph::ThinRing, ink);
    if (option.selected) IndustrialGlyph::Draw(ring.Inset(10), Glyph::Disc, ink);

    Rect words = row.Inset(108, 0, 20, 0);
    if (!option.description.empty()) {
        // Drawn before words is narrowed, as its place is measured from the whole row. In a row of
        // 98 it runs from about 47 to 89, under a name given 8 to 47.
        SettingsText(words.At(0, 0.48f * row.height, words.width, 0.43f * row.height),
                     option.description, {27, 21},
                     {.color = option.selected ? ink : DeckArt::Muted});
        words = words.At(0, 8, words.width, 0.4f * row.height);
    }
    SettingsText(words, option.label, {36, 26}, {.face = Face::Display, .color = ink});
}

// Paints from back to front, starting with the offset shadow. The four grips start at 11, 21, 31
// and 41, which leaves 11 free on both sides of a thumb 54 wide.
void DrawThumb(const Rect& thumb) {
    deck::Rule(thumb.Moved(3, 5).Inset(2), {0, 0, 0, 0.45f});
    deck::Plate(thumb);
    deck::Rule(thumb.Inset(7), {0.86f, 0.86f, 0.78f});
    for (int grip = 0; grip < 4; ++grip) {
        deck::Rule(thumb.At(11 + 10 * grip, 15, 2, 28), DeckArt::SelectedInk);
    }
}

// Stores the slider's answer only when it differs, so an untouched slider causes no write. The
// track and the thumb already follow the new volume, while the percentage was drawn from the
// stored one and catches up on the next frame.
void AudioCanalAprovado(const Rect& line, const Channel& channel) {
    constexpr float ThumbWidth = 54;
    const int stored = channel.volume();
    SettingsText(line, L(channel.portuguese, channel.english), {34, 26}, {.face = Face::Bold});
    SettingsText(line, Format("{0}%", stored), {34, 26}, {.align = Align::MiddleRight});

    const Rect track = line.At(0, 58, line.width, 40);
    // The negative inset makes the slider's area 10 taller than the track above and below, 60 in
    // all, which holds the thumb's 58.
    const Rect slider = track.Inset(4, -10);
    const int volume = deck::PercentSlider(slider, channel.control, stored, ThumbWidth);
    if (volume != stored) channel.setVolume(volume);

    const float share = volume / 100.0f;
    deck::Plate(track, {.coreExposure = 0.22f});
    if (volume > 0) deck::Plate(track.At(8, 9, (track.width - 16) * share, 22), {.ochre = true});
    // The thumb's own width is taken off its travel, so it stays inside the slider: in one 808
    // wide it moves over 754, standing at 377 for 50% and ending flush at 100%.
    DrawThumb(slider.At((slider.width - ThumbWidth) * share, 1, ThumbWidth, 58));
}

void DrawNote(const Rect& page) {
    const Rect footer = page.Inset(0, page.height - 110, 0, 0);
    deck::Rule(footer.At(0, 0, footer.width, 2), {0.42f, 0.43f, 0.40f});
    deck::SignDisc(footer.At(0, 38, 36, 36), "i", 28);
    SettingsText(footer.Inset(56, 14, 0, 12),
                 L("Estas opções mudam somente a apresentação neste aparelho. IA, combate e "
                   "ranking continuam no servidor.",
                   "These options only change presentation on this device. AI, combat and ranking "
                   "remain server-authoritative."),
                 {27, 22}, {.color = DeckArt::Muted});
}

}  // namespace

bool ConfiguracoesUI::Desenhar() {
    // Closed, or with the art not ready, the screen draws nothing and reports no way back. A true
    // result leaves Aberto as it is, so closing is up to the caller.
    if (!Aberto || !DeckArt::Ready()) return false;
    const DeckFrame frame;
    return categoria == Audio ? DesenharAudioAprovado(frame.SafeArea())
                              : DesenharOpcoesAprovadas(frame.SafeArea());
}

bool ConfiguracoesUI::DesenharOpcoesAprovadas(const Rect& safe) {
    const Rect header = safe.At(80, 26, safe.width - 160, 84);
    deck::Plate(header);
    if (BackButton(header.At(0, 0, 196, header.height))) return true;
    DrawTitle(header.Inset(224, 0, 290, 0));
    SettingsText(header.At(header.width - 270, 0, 246, header.height),
                 L("ESTE DISPOSITIVO", "THIS DEVICE"), {26, 22},
                 {.color = DeckArt::Muted, .align = Align::MiddleRight});

    const Rect body = safe.At(68, 130, safe.width - 148, 0.68f * safe.height);
    const Rect categories = body.At(0, 0, 0.23f * body.width, body.height);
    const Rect plate = body.Inset(categories.width + 20, 0, 0, 0);
    const Rect page = plate.Inset(34, 0);
    deck::Plate(plate);
    SettingsText(page.At(0, 26, page.width, 66),
                 Categories[Clamp(categoria, 0, CategoryCount - 1)].Label(), {54, 36},
                 {.face = Face::Display});
    if (categoria == Resolution) {
        SettingsText(page.At(0, 92, page.width, 44),
                     L("Qualidade visual da renderização 3D do jogo.",
                       "Visual quality of the game's 3D rendering."),
                     {28, 24}, {.color = DeckArt::Muted});
    }
    // The 326 is made of 156 above the rows, two gaps of 18, 110 for the note and 24 to spare, so
    // three rows fit. A page 560 high gives rows of 78 that end at 426, with the note at 450; from
    // 620 on, rows stay at 98.
    Rect row = page.At(0, 156, page.width, std::min((page.height - 326) / 3, 98.0f));
    for (const Option& option : OptionsOf(categoria)) {
        DrawOption(row, option);
        row.y += row.height + 18;
    }
    DrawNote(page);
    // Comes last because a click changes categoria: the title, options and note of one frame then
    // belong to the same category.
    DrawCategories(categories, categoria);
    return false;
}

bool ConfiguracoesUI::DesenharAudioAprovado(const Rect& safe) {
    if (BackButton(safe.At(32, 16, 208, 84))) return true;
    // Where there is room the brand's plate stands at the right edge; a narrow window moves it
    // clear of the title, or leaves it out.
    constexpr Rect Title{256, 16, 420, 84};
    constexpr float BrandWidth = 410;
    constexpr float Margin = 32;
    constexpr float TitleEnd = Title.Right() + 16;
    const Rect title = safe.At(Title.x, Title.y, Title.width, Title.height);
    // The title and its spacing end at 692, so the brand fits at the right edge from a safe width
    // of 1134. At 1100 it would start at 658, so it starts at 692 instead and is 376 wide; at 980
    // only 256 would be left, and it is not drawn.
    const float brandX = safe.width - (BrandWidth + Margin);
    const Rect brand = brandX >= TitleEnd
                           ? safe.At(brandX, 44, BrandWidth, 56)
                           : safe.At(TitleEnd, 44, safe.width - Margin - TitleEnd, 56);
    deck::Plate(title);
    DrawTitle(title.Inset(24, 0));
    if (brand.width >= 260) {
        deck::Plate(brand);
        SettingsText(brand.Inset(20, 0), "KARVU VELLOMAR", {25, 20},
                     {.face = Face::Display, .align = Align::MiddleCenter});
    }

    const Rect body = safe.At(32, 114, 0.88f * safe.width, safe.height - 190);
    const Rect categories = body.At(0, 0, 0.255f * body.width, body.height);
    const Rect plate = body.Inset(categories.width + 16, 0, 0, 0);
    const Rect page = plate.Inset(46, 0);
    deck::Plate(plate);
    SettingsText(page.At(0, 28, page.width, 74), Categories[Audio].Label(), {56, 40},
                 {.face = Face::Display});
    Rect line = page.At(0, 146, page.width, 48);
    for (const Channel& channel : Channels) {
        AudioCanalAprovado(line, channel);
        // A page 625 high sets the channels 120 apart, at 146, 266 and 386; the last track ends at
        // 484, above the note at 515. The 3 is the number of Channels and has to follow it.
        line.y += (page.height - 265) / 3;
    }
    DrawNote(page);
    DrawCategories(categories, categoria);
    return false;
}

}  // namespace kvr
