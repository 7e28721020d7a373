// Every overlay of a match, its review and its results, at the window shapes that players use:
// nothing cut, no word elided, nothing outside the window, no text or control lying half over
// another control.
#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/layout-checks/layout_checks.h"
#include "client/match-ui/results/replay_resultado_ui.h"
#include "client/match-ui/results/resultado_remoto_ui.h"
#include "client/match-ui/results/resultado_ui.h"
#include "client/ui-toolkit/text/textos.h"
#include "platform/app/screen.h"
#include "tests/client/match-ui/hud/hud_test.h"

namespace kvr {
namespace {

using namespace testing;

struct Shape {
    int width;
    int height;
};

using Setting = std::tuple<Shape, Textos::Idioma, TamanhoDaInterface>;

std::string Name(const gui::ControlRecord& control) {
    return fmt::format("{}#{}", control.id.name, control.id.occurrence);
}

// Rectangles that meet along an edge, or by less than a pixel, do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.width > 1 && both.height > 1;
}

bool Within(const Rect& inner, const Rect& outer) {
    return outer.Inset(-1).Contains(inner.Position()) &&
           outer.Inset(-1).Contains({inner.Right(), inner.Bottom()});
}

bool Named(std::span<const std::string_view> names, const gui::ControlRecord& control) {
    return std::ranges::find(names, control.id.name) != names.end();
}

// What the last frame drew wrongly, in words: what the layout audit would find there, and what it
// leaves alone, a text lying half over a control and anything that reaches past the window. A
// control named in `above` lies over the others by design, and hides what it covers. Wide screens
// at the standard size keep their names' old elision, pinned elsewhere.
std::vector<std::string> Faults(std::span<const std::string_view> above, bool wordsWhole) {
    const gui::FrameRecord& frame = gui::LastFrame();
    const Rect window = gui::ScreenArea(1);
    std::vector<std::string> faults;
    for (const LayoutFault& fault :
         CheckLayout(frame, window, LayoutFloors::OfToolkit(ConfiguracoesJogo::FatorInterface()))) {
        if (wordsWhole || fault.kind != LayoutFault::Kind::TextElidedMidWord)
            faults.push_back(fmt::format("{}: {}", fault.what, fault.where));
    }
    // Beneath a modal panel or a veil what lies on the layers below is hidden, and so is the order
    // of its labels and controls: they are compared only where nothing covers them.
    const auto covered = [&](const Rect& at) { return frame.Blocked(0, at.Center()); };
    for (const gui::LabelRecord& label : frame.labels) {
        const Rect shown = label.rect.Intersection(label.clip);
        if (shown.width <= 0 || shown.height <= 0) continue;
        if (!Within(shown, window)) faults.push_back(fmt::format("outside: {}", label.text));
        if (covered(shown)) continue;
        for (const gui::ControlRecord& control : frame.controls) {
            if (control.id.kind == gui::ControlKind::ScrollView || Named(above, control)) continue;
            const Rect under = control.Visible();
            if (Overlap(shown, under) && !Within(shown, under)) {
                faults.push_back(fmt::format("over {}: {}", Name(control), label.text));
            }
        }
    }
    for (std::size_t i = 0; i < frame.controls.size(); ++i) {
        const gui::ControlRecord& control = frame.controls[i];
        const Rect shown = control.Visible();
        if (shown.width <= 0 || shown.height <= 0) continue;
        if (!Within(shown, window)) faults.push_back(fmt::format("outside: {}", Name(control)));
        for (std::size_t j = 0; j < i; ++j) {
            const gui::ControlRecord& other = frame.controls[j];
            const Rect beneath = other.Visible();
            const bool nested = Within(shown, beneath) || Within(beneath, shown);
            const bool onTop = Named(above, control) || Named(above, other);
            if (control.layer == other.layer && Overlap(shown, beneath) && !nested && !onTop &&
                control.id.kind != gui::ControlKind::ScrollView &&
                other.id.kind != gui::ControlKind::ScrollView) {
                faults.push_back(fmt::format("{} over {}", Name(control), Name(other)));
            }
        }
    }
    return faults;
}

class OverlayShapes : public test::HudTest, public WithParamInterface<Setting> {
protected:
    OverlayShapes() {
        const auto& [shape, language, size] = GetParam();
        Screen::SetResolution(shape.width, shape.height);
        Textos::SetAtual(language);
        ConfiguracoesJogo::DefinirInterface(size);
    }

    static void ClickFifthCard() {
        std::vector<std::string> cards;
        for (const gui::ControlRecord& control : gui::LastFrame().controls) {
            if (control.id.name.starts_with("hud-ally-")) cards.push_back(control.id.name);
        }
        ASSERT_EQ(cards.size(), 5u);
        Click(cards.back());
    }

    static void Check(std::string_view scene, std::span<const std::string_view> above = {}) {
        const auto& [shape, language, size] = GetParam();
        const std::string name =
            fmt::format("{}x{}-{}-{}-{}", shape.width, shape.height, L("pt", "en"),
                        ConfiguracoesJogo::FatorInterface(), scene);
        SCOPED_TRACE(name);
        MoveTo({0, 0});
        Shot(name);
        const bool narrow = shape.width * 9 < shape.height * 16;
        EXPECT_THAT(Faults(above, narrow || size == TamanhoDaInterface::Ampliada), IsEmpty());
    }
};

TEST_P(OverlayShapes, LocalMatch) {
    ShowLocalMatch(4 * Minute);
    ClickFifthCard();
    Check("local");
    Click("hud-score");
    for (const int tab : {0, 1, 2, 3}) {
        Click(fmt::format("scoreboard-tab-{}", tab));
        Check(fmt::format("scoreboard-{}", tab));
    }
    Click("scoreboard-close");
    Click("hud-minimap");
    constexpr std::string_view LargeMap[] = {"hud-minimap-large"};
    Check("map", LargeMap);
    Click("hud-minimap-large");
    MatchChromeUI::ShowReleaseFor(5);
    Check("release");
    MatchChromeUI::ShowReleaseFor(0);
    Click("match-menu");
    Check("menu");
    askingToLeave = true;
    Check("leave");
}

// Then the longest intention that the recorded match holds: an ally pushing its lane with a wave.
TEST_P(OverlayShapes, StreamedMatch) {
    ShowReplay(test::RecordedMatch::Get().Stream(side, 48), 4 * Minute);
    Check("replay");
    Click("hud-configuration");
    Check("configuration");
    Click("configuration-close");

    ReplayPlayback stream = test::RecordedMatch::Get().Stream(side);
    const auto towardsAWave = [&](const ReplayEvento& e) {
        const ReplayUnidade* actor = stream.TryUnit(e.AtorId);
        const ReplayUnidade* target = stream.TryUnit(e.AlvoId);
        return e.Tipo == ReplayEventoTipo::Intencao && actor && target &&
               actor->Time == SideIndex(side) && target->Tipo == "Minion";
    };
    const auto& events = stream.Data().Eventos;
    const auto found = std::ranges::find_if(events, towardsAWave);
    ASSERT_NE(found, events.end());
    const ReplayEvento intention = *found;
    ShowReplay(std::move(stream), intention.Tique + 1);
    selected = intention.AtorId;
    Step();
    EXPECT_TRUE(Shows(L("onda aliada", "allied wave")));
    Check("wave");
}

TEST_P(OverlayShapes, Review) {
    ShowEachReviewTab([](const std::string& name) { Check(name); });
}

TEST_P(OverlayShapes, Results) {
    // A whole match, so that its figures and names are as long as a player's.
    const test::RecordedMatch& recorded = test::RecordedMatch::Get();
    const int loser = recorded.Played().Outcome == MatchOutcome::Team1Wins ? 1 : 0;
    ReplayPlayback streamed = recorded.Stream(loser == 1 ? TeamSide::Team2 : TeamSide::Team1);
    streamed.SeekToEndForQa();
    constexpr MatchRewards Reward{.Fragments = 80, .AccountXp = 150, .AccountLevel = 3};
    ReplayResultadoUI::Reset();
    ResultadoUI::Reset();

    const api::Result remote{.result = "victory",
                             .durationTicks = 14'000,
                             .reward = api::Reward{.fragments = 80, .ratingDelta = 12}};
    Show([&] { ResultadoRemotoUI::Desenhar(remote); });
    Check("result-remote");
    for (const int tab : {0, 1, 2, 3}) {
        Show([&] { ReplayResultadoUI::Desenhar(streamed, loser, Reward, true, "", {}); });
        Click(fmt::format("result-tab-{}", tab));
        Check(fmt::format("result-replay-{}", tab));
        Show([&] { ResultadoUI::Desenhar(recorded.Played(), 1 - loser, Reward, true, 30); });
        Click(fmt::format("result-tab-{}", tab));
        Check(fmt::format("result-local-{}", tab));
    }
}

constexpr Shape Square[] = {{960, 720}, {1024, 768}, {1280, 960}, {1280, 1024}};
// The fit leaves 16:9 and wider alone at the standard size, which the other layout tests pin; one
// of each is enough. The enlarged size leaves a 16:9 window's cards as narrow as a narrow one's.
constexpr Shape Other[] = {{960, 540}, {1280, 800}, {1920, 1200}, {2560, 1080}};

std::string Describe(const TestParamInfo<Setting>& info) {
    const auto& [shape, language, size] = info.param;
    return fmt::format("{}x{}_{}_{}", shape.width, shape.height,
                       language == Textos::Idioma::En ? "en" : "pt", static_cast<int>(size));
}

INSTANTIATE_TEST_SUITE_P(FourByThreeAndFiveByFour, OverlayShapes,
                         Combine(ValuesIn(Square), Values(Textos::Idioma::PtBr, Textos::Idioma::En),
                                 Values(TamanhoDaInterface::Compacta, TamanhoDaInterface::Padrao,
                                        TamanhoDaInterface::Ampliada)),
                         Describe);

INSTANTIATE_TEST_SUITE_P(SixteenByTenAndWider, OverlayShapes,
                         Combine(ValuesIn(Other), Values(Textos::Idioma::PtBr, Textos::Idioma::En),
                                 Values(TamanhoDaInterface::Padrao, TamanhoDaInterface::Ampliada)),
                         Describe);

}  // namespace
}  // namespace kvr
