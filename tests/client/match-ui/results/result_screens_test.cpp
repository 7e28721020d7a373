/*
 * Draws the three result screens and checks the choices that clicks return, the texts shown and
 * whether labels fit across languages, interface sizes and windows. Play records a match and
 * leaves a playback at its end, from the losing side. A test then hands a drawing function to Show
 * or ShowChoices and clicks controls by name; the list from ShowChoices is read after the clicks.
 */
#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/layout-checks/layout_checks.h"
#include "client/match-ui/hud/build_readout.h"
#include "client/match-ui/hud/hud_kit.h"
#include "client/match-ui/replay/replay_playback.h"
#include "client/match-ui/results/replay_resultado_ui.h"
#include "client/match-ui/results/result_figures.h"
#include "client/match-ui/results/resultado_remoto_ui.h"
#include "client/match-ui/results/resultado_ui.h"
#include "client/ui-toolkit/command-deck/deck_style.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/textos.h"
#include "platform/app/screen.h"
#include "platform/gui/gui.h"
#include "server/match_recording.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/client/match-ui/recorded_match.h"
#include "tests/harness/gui_test.h"

namespace kvr {
namespace {

using enum AcaoDeResultado;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Gt;
using ::testing::IsEmpty;
using ::testing::Lt;
using ::testing::Not;

constexpr MatchRewards Reward{.Fragments = 80, .AccountXp = 150, .AccountLevel = 3};

class ResultScreensTest : public test::GuiTest {
protected:
    // These screens are drawn through static functions, so whatever they remember, such as the
    // open tab, would otherwise carry over from one test to the next.
    ResultScreensTest() {
        ReplayResultadoUI::Reset();
        ResultadoUI::Reset();
    }

    // The losing side's view of the match, up to the limit.
    void Play(int tickLimit = PlayoutTickLimit) {
        recording.emplace(test::RecordedMatch::Ticket(),
                          std::vector{TeamSide::Team1, TeamSide::Team2}, tickLimit);
        // Both sides' segments are kept until the match is over, because the loser is not known
        // before that.
        std::vector<std::vector<Replay>> segments;
        while (!recording->Finished()) segments.push_back(recording->NextSegments());
        // Any outcome but a win of Team1 gives side 0, a draw included.
        side = recording->Played().Outcome == MatchOutcome::Team1Wins ? 1 : 0;
        playback.emplace(segments.front()[side], true);
        for (std::size_t i = 1; i < segments.size(); ++i)
            playback->Append(std::move(segments[i][side]));
        // The result describes the end of the match, and appending alone does not move the clock
        // there.
        playback->SeekToEndForQa();
    }

    static void ExpectFits(std::string_view name) {
        Step();
        // Language and interface factor are part of the name, so the shots of one screen do not
        // overwrite each other.
        Shot(fmt::format("{}-{}-{}", name, L("pt", "en"), ConfiguracoesJogo::FatorInterface()));
        EXPECT_THAT(CutLabels(), IsEmpty()) << name;
        for (const gui::LabelRecord& label : gui::LastFrame().labels) {
            // A label with this mark is taken for a list of modules. It has to fit its clip
            // without scrolling, give or take a pixel; other labels may be taller than theirs.
            const bool listsModules = label.text.find("×10") != std::string::npos;
            EXPECT_TRUE(!listsModules || label.rect.height <= label.clip.height + 1) << label.text;
        }
    }

    // A member is built before the constructor's body runs, so the screens are reset with the
    // fresh stores already in place.
    test::FreshStores stores;
    // Empty until Play runs. Tests that draw a remote result or the shared match do without it.
    std::optional<server::MatchRecording> recording;
    std::optional<ReplayPlayback> playback;
    int side = 0;
};

TEST_F(ResultScreensTest, EveryActionOfAStreamedDefeatIsWithinReach) {
    Play(900);
    int retries = 0;
    const auto& choices = ShowChoices([&] {
        // This button lies under the whole result and is drawn first, so it would answer a click
        // that the result let through.
        EXPECT_FALSE(gui::Button(gui::ScreenArea(1))) << "the HUD beneath took a click";
        return ReplayResultadoUI::Desenhar(*playback, side, {}, false, "Sem resposta.",
                                           [&] { ++retries; });
    });
    Click("replay-retry");
    // The retry goes through its callback and adds nothing to the choices compared below.
    EXPECT_EQ(retries, 1);
    Click("result-tab-0");
    EXPECT_TRUE(Shows("NÍVEL"));
    Click("replay-review");
    for (int i = 0; i < 3; ++i) Click(fmt::format("replay-result-action-{}", i));
    // With 200 fragments to spend, the first action leads to the catalogue. The same control gave
    // Lobby a moment ago, which is why it is clicked twice.
    ProgressionSystem::ApplyServerSnapshot(api::Progression{.fragments = 200});
    Click("replay-result-action-0");

    // The lane is worked out from the same figures, so the test does not depend on who played
    // worst. The target is null after a victory, so this relies on Play choosing the losing side.
    const std::string lane = AdjustmentTarget(ResultFigures::Of(*playback, side))->lane;
    using Choice = EscolhaDeResultado;
    EXPECT_THAT(choices,
                ElementsAre(Choice{ReverPartida}, Choice{Lobby}, Choice{NovaPartida},
                            Choice{AjustarEquipe, lane}, Choice{AcaoDeResultado::Catalogo}));
}

TEST_F(ResultScreensTest, ALocalDefeatOffersItsWeakestLaneAndNoReview) {
    Play(900);
    const Match& match = recording->Played();
    const auto& choices =
        ShowChoices([&] { return ResultadoUI::Desenhar(match, side, Reward, true, 30); });
    // A local match has no streamed replay to go back to, so the three actions are all there is to
    // click.
    EXPECT_FALSE(Has("replay-review"));
    for (int i = 0; i < 3; ++i) Click(fmt::format("local-result-action-{}", i));

    const std::string lane = AdjustmentTarget(ResultFigures::Of(match, side, 30))->lane;
    using Choice = EscolhaDeResultado;
    EXPECT_THAT(choices,
                ElementsAre(Choice{Lobby}, Choice{NovaPartida}, Choice{AjustarEquipe, lane}));
}

TEST_F(ResultScreensTest, TheServersResultShowsItsVerdictDurationAndRating) {
    // At 30 ticks a second 117,000 ticks are 3900 seconds, shown as 65:00: the minutes run on past
    // the hour.
    const api::Result result{.result = "draw",
                             .durationTicks = 117'000,
                             .reward = api::Reward{.mode = "ranked", .ratingDelta = 12}};
    const auto& choices = ShowChoices([&] { return ResultadoRemotoUI::Desenhar(result); });
    for (const char* text : {"EMPATE", "65:00", "+12 pontos"}) EXPECT_TRUE(Shows(text)) << text;
    Click("remote-continue");
    // Drawing returns true on the click alone; the frames before it leave no entry.
    EXPECT_THAT(choices, ElementsAre(true));
}

// The header's word is taller than its box, and keeps its size all the same.
TEST_F(ResultScreensTest, TheServersVerdictShrinksOnlyWhenItIsTooWide) {
    // The verdict is drawn twice, so the sizes are collected in drawing order: 70 for the header's
    // word, then 88 for the large one.
    const auto sizesOf = [](std::string_view word) {
        std::vector<int> sizes;
        for (const gui::LabelRecord& label : gui::LastFrame().labels) {
            if (label.text == word) sizes.push_back(label.size);
        }
        return sizes;
    };
    for (const auto& [verdict, word] :
         {std::pair("victory", "VITÓRIA"), std::pair("defeat", "DERROTA"),
          std::pair("draw", "EMPATE")}) {
        const api::Result result{.result = verdict};
        Show([&] { ResultadoRemotoUI::Desenhar(result); });
        EXPECT_THAT(sizesOf(word), ElementsAre(70, 88)) << word;
    }

    ConfiguracoesJogo::DefinirInterface(TamanhoDaInterface::Ampliada);
    Show([&] { ResultadoRemotoUI::Desenhar({.result = "defeat"}); });
    // In the enlarged interface the large word no longer fits its width and shrinks, though not as
    // far as 34, while the header's stays at 70.
    EXPECT_THAT(sizesOf("DERROTA"), ElementsAre(70, AllOf(Lt(88), Gt(34))));
    EXPECT_THAT(CutLabels(), IsEmpty());
}

TEST_F(ResultScreensTest, EveryTextFitsInBothLanguagesAtEverySize) {
    Play();
    const api::Result remote{
        .result = "victory", .durationTicks = 14'000, .reward = api::Reward{.fragments = 80}};
    // The smallest and the largest interface are the extremes for fitting, so the sizes between
    // them are left out.
    for (const auto& [language, size] :
         {std::pair(Textos::Idioma::PtBr, TamanhoDaInterface::Ampliada),
          std::pair(Textos::Idioma::En, TamanhoDaInterface::Ampliada),
          std::pair(Textos::Idioma::PtBr, TamanhoDaInterface::Compacta),
          std::pair(Textos::Idioma::En, TamanhoDaInterface::Compacta)}) {
        ConfiguracoesJogo::DefinirIdioma(language);
        ConfiguracoesJogo::DefinirInterface(size);
        Show([&] { ResultadoRemotoUI::Desenhar(remote); });
        ExpectFits("result-remote");
        for (int tab = 0; tab < 4; ++tab) {
            Show([&] { ReplayResultadoUI::Desenhar(*playback, side, Reward, true, "", {}); });
            Click(fmt::format("result-tab-{}", tab));
            ExpectFits(fmt::format("result-replay-{}", tab));
            // The local page gets the other side, so a decided match has its defeat measured on
            // the replay page and its victory here.
            Show([&] { ResultadoUI::Desenhar(recording->Played(), 1 - side, Reward, true, 30); });
            Click(fmt::format("result-tab-{}", tab));
            ExpectFits(fmt::format("result-local-{}", tab));
        }
    }
}

// A tall window holds the result page of its band of 5:4, lower by the band's top, and the page
// answers there.
TEST_F(ResultScreensTest, ATallWindowHoldsThePageOfItsBand) {
    Play(900);
    const auto lay = [&](int height) {
        // The resolution is set before the page is drawn, so the tabs are laid out for this
        // window.
        Screen::SetResolution(960, height);
        std::vector<Rect> tabs;
        Show([&] { ReplayResultadoUI::Desenhar(*playback, side, {}, false, "", {}); });
        for (int tab = 0; tab < 4; ++tab) {
            const Rect at = RectOf(fmt::format("result-tab-{}", tab));
            // Whole pixels let the two layouts be compared exactly.
            tabs.push_back(
                {std::round(at.x), std::round(at.y), std::round(at.width), std::round(at.height)});
        }
        Click("result-tab-0");
        EXPECT_TRUE(Shows("NÍVEL")) << height;
        EXPECT_THAT(CutLabels(), IsEmpty()) << height;
        return tabs;
    };
    // 960 by 768 is 5:4, so this window is the band itself. In a height of 1080 the band is
    // centred and starts at (1080 - 768) / 2 = 156.
    const std::vector<Rect> band = lay(768);
    const std::vector<Rect> tall = lay(1080);
    ASSERT_EQ(tall.size(), band.size());
    for (std::size_t i = 0; i < band.size(); ++i) EXPECT_EQ(tall[i], band[i].Moved(0, 156)) << i;
}

// Narrow windows with an enlarged interface leave the Portuguese tabs too thin for their labels at
// one width each: the tab that needs more takes it, and no label falls below the smallest type of
// the smallest window. Where one width holds them all, as in a 16:9 window, it stays.
TEST_F(ResultScreensTest, TheLocalTabsKeepTheirLabelsAtAReadableSize) {
    ConfiguracoesJogo::DefinirIdioma(Textos::Idioma::PtBr);
    ConfiguracoesJogo::DefinirInterface(TamanhoDaInterface::Ampliada);
    // The floors depend on the interface factor and the labels below on the language, so both
    // settings come first.
    const LayoutFloors floors = LayoutFloors::OfToolkit(ConfiguracoesJogo::FatorInterface());
    std::vector<std::string> labels;
    for (const std::string_view key : MatchBuildReadoutUI::TabKeys)
        labels.push_back(Textos::T(key));
    const auto tabWidths = [] {
        std::vector<float> widths;
        for (int tab = 0; tab < 4; ++tab) {
            const Rect at = RectOf(fmt::format("result-tab-{}", tab));
            if (tab > 0) {
                // Neighbours may touch but not overlap, even where one tab has taken width from
                // the others.
                EXPECT_LE(RectOf(fmt::format("result-tab-{}", tab - 1)).Right(), at.x);
            }
            widths.push_back(at.width);
        }
        return widths;
    };

    for (const auto& [width, height, oneWidth] :
         {std::tuple(960, 540, false), std::tuple(960, 720, false), std::tuple(1024, 768, false),
          std::tuple(1280, 720, true)}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetResolution(width, height);
        Show([] {
            ResultadoUI::Desenhar(test::RecordedMatch::Get().Played(), 0, Reward, true, 30);
        });
        EXPECT_THAT(CutLabels(), IsEmpty());
        for (const gui::LabelRecord& label : gui::LastFrame().labels) {
            // The floor is checked for the tab labels alone; the page's other texts are passed
            // over.
            if (std::ranges::find(labels, label.text) == labels.end()) continue;
            EXPECT_FALSE(floors.Under(label)) << label.text;
        }
        const std::vector<float> widths = tabWidths();
        const auto [narrowest, widest] = std::ranges::minmax(widths);
        // Widths within half a pixel of each other count as equal. The check works both ways: the
        // narrow windows must differ and the 16:9 one must not.
        EXPECT_EQ(widest - narrowest < 0.5f, oneWidth);
    }
}

// A result page fits its build text down to the deck's least type itself; what is still too long
// scrolls at that type in whole lines rather than shrink below it.
TEST_F(ResultScreensTest, BuildTextInWholeLinesKeepsTheTypeThatItIsGiven) {
    // One word of 400 letters has no space to break at and is far too long for a box 60 high.
    const std::string text(400, 'x');
    const gui::TextStyle style = DeckArt::Type(SmallestDeckType, {.wrap = true});
    // The drawing function holds this by reference, so it has to outlive the frames drawn below.
    Vec2 scroll(0);
    Show([&] { DrawWholeLines({0, 0, 300, 60}, 290, text, style, scroll); });
    Step();
    // Without a label the loop would check nothing and still pass.
    ASSERT_THAT(gui::LastFrame().labels, Not(IsEmpty()));
    for (const gui::LabelRecord& label : gui::LastFrame().labels) {
        EXPECT_EQ(label.size, SmallestDeckType);
        EXPECT_GT(label.rect.height, label.clip.height) << "it scrolls";
    }
}

}  // namespace
}  // namespace kvr
