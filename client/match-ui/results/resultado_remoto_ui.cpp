/*
 * Draws the result page from a finished api::Result alone: a verdict header, a contract panel, an
 * account panel and a band with the continue button. Desenhar first turns the record into a
 * Verdict and a reward text, which the drawing functions then take without looking at the record
 * again. It is called in each pass and returns true in the one where the button is clicked. The
 * account panel's scroll position is the only state kept between passes, and Reset clears it.
 */
#include "client/match-ui/results/resultado_remoto_ui.h"

#include <algorithm>

#include <fmt/core.h>

#include "client/match-ui/results/result_header.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/textos.h"
#include "platform/render/texture.h"

namespace kvr {
namespace {

constexpr int TicksPerSecond = 30;
constexpr int SmallestVerdict = 34;
// The verdict keeps its size as long as it fits the width of its box.
constexpr result::OutcomeStyle OnOneLine{.fitHeight = false};

Vec2 accountScroll{};

struct Verdict {
    bool won = false;
    std::string word;
    std::string duration;
};

// Any result other than "victory" or "draw" is shown as a defeat.
Verdict VerdictOf(const api::Result& result) {
    const bool won = result.result == "victory";
    // A negative duration counts as zero, and part seconds are dropped: 5430 ticks are 181
    // seconds, shown as 3 minutes and 1 second.
    const int seconds = std::max(0, result.durationTicks) / TicksPerSecond;
    return {.won = won,
            .word = Textos::T(won                       ? "res.vitoria"
                              : result.result == "draw" ? "res.empate"
                                                        : "res.derrota"),
            .duration = Textos::T("resultado.remoteDuration", seconds / 60, seconds % 60)};
}

std::string RewardText(const api::Reward& reward) {
    std::string text =
        Textos::T("resultado.recompensa", reward.fragments, reward.accountXp, reward.accountLevel);
    // Only ranked matches add the rating line. A gain carries a plus sign, so 12 reads "+12",
    // while -8 and 0 are written as they are.
    if (reward.mode != "ranked") return text;
    const std::string delta =
        fmt::format("{}{}", reward.ratingDelta > 0 ? "+" : "", reward.ratingDelta);
    return text + '\n' + Textos::T("resultado.rating", delta);
}

void DrawContract(const Rect& panel, const Verdict& verdict) {
    deck::Plate(panel);
    const float logoSide = std::min(260.0f, 0.34f * panel.width);
    if (const Texture* const logo = ArtCache::Icone("Marca/marca-logo")) {
        const Rect whole(0, 0, static_cast<float>(logo->Width()),
                         static_cast<float>(logo->Height()));
        DeckArt::Cover(panel.At(44, 104, logoSide, logoSide), logo,
                       whole.Inset(0.07f * whole.width, 0.07f * whole.height));
    }

    // The column starts to the right of the logo's place even when the logo is absent, so the text
    // does not shift once it is there.
    const Rect column = panel.Inset(44 + logoSide + 30, 0, 32, 0);
    deck::Label(column.At(0, 38, column.width, 44), Textos::T("approved.result.contract"), {30, 20},
                {.face = Face::Bold});
    result::Outcome(column.At(0, 96, column.width, 110), verdict.word, {88, SmallestVerdict},
                    verdict.won, OnOneLine);
    deck::Label(column.At(0, 214, column.width, 44), verdict.duration, 29);
    deck::Rule(column.At(0, 276, column.width, 2));
}

void DrawAccount(const Rect& panel, std::string_view reward) {
    deck::Plate(panel);
    const Rect view = panel.Inset(34, 122, 34, 30);
    deck::Label(panel.At(34, 38, view.width, 46), Textos::T("approved.result.account"), 30,
                {.face = Face::Bold});

    const std::string& saved = Textos::T("resultado.remoteSaved");
    const gui::TextStyle plain = DeckArt::Type(31, {.wrap = true});
    const gui::TextStyle amber = DeckArt::Type(31, {.color = DeckArt::Amber, .wrap = true});
    const float width = view.width - 12;
    // Heights are measured before the scroll view opens, because its content height depends on
    // them. The note starts at 136 to clear the glyph, which ends at 112.
    const Rect note(136, 18, width - 136, gui::TextHeight(saved, plain, width - 136));
    const Rect earned(0, note.height + 86, width,
                      reward.empty() ? 0 : gui::TextHeight(reward, amber, width));

    // The content is at least as high as the view, and grows only when the reward runs past it.
    // Positions from here to EndScrollView count from the content's corner, not the panel's.
    accountScroll = gui::BeginScrollView(
        view, accountScroll, {0, 0, width, std::max(view.height, earned.Bottom() + 24)});
    IndustrialGlyph::Draw({20, 18, 92, 92}, Glyph::CloudStack, DeckArt::Muted);
    gui::Label(note, saved, plain);
    if (!reward.empty()) {
        deck::Rule({0, note.height + 58, width, 2});
        gui::Label(earned, reward, amber);
    }
    gui::EndScrollView();
}

bool DrawContinue(const Rect& band) {
    deck::Plate(band);
    const Rect button = band.Inset(22, 18);
    // The click is kept until the glyph and caption are drawn over the button, so they do not
    // vanish in the pass that reports it.
    const bool clicked = DeckArt::Button(button, "remote-continue", "", {.primary = true});
    const Rect content =
        Rect::Around(button.Center(), std::min(520.0f, button.width - 40), button.height);
    IndustrialGlyph::Draw(content.At(0, 22, 62, 62), Glyph::Squad, DeckArt::SelectedInk);
    deck::Label(content.Inset(88, 0, 0, 0), Textos::T("resultado.remoteContinue"), 40,
                {.face = Face::Bold, .color = DeckArt::SelectedInk});
    return clicked;
}

}  // namespace

bool ResultadoRemotoUI::Desenhar(const api::Result& result) {
    // Until the art is ready nothing is drawn, and the caller gets the same answer as for no
    // click.
    if (!DeckArt::Ready()) return false;
    const DeckFrame frame;
    const Rect area = result::FitPage(frame);
    const Rect panels = area.Inset(0, 174, 0, 190);
    // Two equal panels with 18 between them: 1018 units give 500 each, the second starting at 518.
    const Rect left = panels.At(0, 0, (panels.width - 18) / 2, panels.height);

    const Verdict verdict = VerdictOf(result);
    result::Outcome(result::Header(area, verdict.duration), verdict.word, {70, SmallestVerdict},
                    verdict.won, OnOneLine);
    DrawContract(left, verdict);
    // An empty text tells DrawAccount to leave out the rule and the reward beneath the note.
    DrawAccount(left.Moved(left.width + 18, 0), result.reward ? RewardText(*result.reward) : "");
    return DrawContinue(panels.At(0, panels.height + 16, panels.width, 142));
}

void ResultadoRemotoUI::Reset() {
    accountScroll = {};
}

}  // namespace kvr
