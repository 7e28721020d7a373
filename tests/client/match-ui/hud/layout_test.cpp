// Every overlay of a real match, in both languages and at the smallest and largest interface size.
#include <fmt/core.h>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/ui-toolkit/text/textos.h"
#include "tests/client/match-ui/hud/hud_test.h"

namespace kvr {
namespace {

using namespace testing;
using Setting = std::tuple<Textos::Idioma, TamanhoDaInterface>;

// Walks the overlays of a replay, a local match and a review under one pair of language and
// interface size, and checks every scene for cut labels and labels past the window's edge. The
// constructor applies the pair before a test body shows anything. Each test then clicks its way
// from scene to scene, so the order of its clicks matters.
class OverlayLayout : public test::HudTest, public WithParamInterface<Setting> {
protected:
    OverlayLayout() {
        Textos::SetAtual(std::get<0>(GetParam()));
        ConfiguracoesJogo::DefinirInterface(std::get<1>(GetParam()));
    }

    static void Check(std::string_view name) {
        SCOPED_TRACE(name);
        MoveTo({0, 0});
        // Language and size factor are part of the name, which keeps the shots of the four
        // settings apart.
        Shot(fmt::format("{}-{}-{}", name, L("pt", "en"), ConfiguracoesJogo::FatorInterface()));
        EXPECT_THAT(CutLabels(), IsEmpty());
        const Rect screen = gui::ScreenArea(1);
        for (const gui::LabelRecord& label : gui::LastFrame().labels) {
            // A label clipped to less than the whole screen is taken to lie in a scrolling area,
            // where running past the edge is allowed.
            const bool scrolls = label.clip != screen;
            EXPECT_TRUE(scrolls ||
                        screen.Inset(-1).Contains({label.rect.Right(), label.rect.Bottom()}))
                << label.text;
        }
    }

    static void CheckScoreboard(const std::string& name) {
        Click("hud-score");
        for (const int tab : {0, 1, 2, 3}) {
            Click(fmt::format("scoreboard-tab-{}", tab));
            Check(fmt::format("{}-scoreboard-{}", name, tab));
        }
        // Closed again so that callers can go on clicking the HUD.
        Click("scoreboard-close");
    }
};

TEST_P(OverlayLayout, StreamedMatch) {
    ShowReplay(test::RecordedMatch::Get().Stream(side, 48), 4 * Minute);
    Click("match-menu");
    Check("replay");
    CheckScoreboard("replay");
    Click("hud-configuration");
    Check("configuration");
    Click("configuration-close");
    // Draw reads this field at the next frame, so no new Show is needed.
    askingToLeave = true;
    Check("leave");
}

TEST_P(OverlayLayout, LocalMatch) {
    ShowLocalMatch(4 * Minute);
    Check("local");
    CheckScoreboard("local");
    Click("hud-minimap");
    Check("local-map");
    Click("hud-minimap-large");
    MatchChromeUI::ShowReleaseFor(5);
    Check("release");
}

TEST_P(OverlayLayout, Review) {
    ShowEachReviewTab([](const std::string& name) { Check(name); });
}

// Two languages by two sizes run each test four times.
INSTANTIATE_TEST_SUITE_P(All, OverlayLayout,
                         Combine(Values(Textos::Idioma::PtBr, Textos::Idioma::En),
                                 Values(TamanhoDaInterface::Compacta,
                                        TamanhoDaInterface::Ampliada)));

}  // namespace
}  // namespace kvr
