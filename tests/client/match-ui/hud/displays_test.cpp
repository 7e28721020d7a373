// What the two heads-up displays, the chrome and the review do when they are worked.
#include <fmt/core.h>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/match-ui/hud/event_feed.h"
#include "client/match-ui/hud/hud_kit.h"
#include "client/match-ui/hud/minimap.h"
#include "contract/replay_configuracao.h"
#include "platform/app/screen.h"
#include "tests/client/match-ui/hud/hud_test.h"

namespace kvr {
namespace {

using namespace testing;
using enum ReplayEventoTipo;

// These ids are also part of control names that the tests write out, such as hud-ally-2 for Top
// and review-rival-4 for Rival, so a changed id must be changed in those strings too.
constexpr int Jungler = 1;
constexpr int Top = 2;
constexpr int Mid = 3;
constexpr int Rival = 4;

// The top laner is down from tick 300 on.
ReplayPlayback Skirmish(std::vector<ReplayEvento> events = {}) {
    const auto hero = [](int id, int team, const char* name, const char* lane) {
        return ReplayUnidade{.Id = id, .Time = team, .Tipo = "Hero", .Nome = name, .Rota = lane};
    };
    // Only the top laner's Hp differs between frames. The others stay at 9, so a fallen ally, a
    // living one and a rival are all at hand once tick 300 is reached.
    const auto frame = [](int tick, int topHp) {
        return ReplayQuadro{tick,
                            {{.Id = Jungler, .Hp = 9},
                             {.Id = Top, .Hp = topHp},
                             {.Id = Mid, .Hp = 9},
                             {.Id = Rival, .Hp = 9}}};
    };
    return {{.DuracaoTiques = 3000,
             .Elenco = {hero(Jungler, 0, "Ana, a Guia", "Jungle"), hero(Top, 0, "Bia", "Top"),
                        hero(Mid, 0, "Caio", "Mid"), hero(Rival, 1, "Davi", "Top")},
             .Quadros = {frame(0, 9), frame(300, 0)},
             .Eventos = std::move(events)},
            false};
}

// Tests seek or press, then read the labels of the last frame by the area in which they lie. The
// areas are asked of HudKit at each call, so they follow a change of scale or resolution.
class Displays : public test::HudTest {
protected:
    // In the order in which they were drawn.
    static std::vector<std::string> LabelsIn(const Rect& area) {
        std::vector<std::string> texts;
        for (const gui::LabelRecord& label : gui::LastFrame().labels) {
            // Labels are recorded in window pixels and the areas are in logical units, hence the
            // conversion. The centre decides: a label that merely reaches into the area is left
            // out.
            if (area.Contains(UIScale::ParaLogico(label.rect.Center())))
                texts.push_back(label.text);
        }
        return texts;
    }
    static std::vector<std::string> Toasts() { return LabelsIn(HudKit::HudAreas().feed); }
    static std::vector<std::string> Intentions() { return LabelsIn(HudKit::HudAreas().context); }
};

TEST_F(Displays, TheScoreAtTheEndIsTheSimulationsForEitherSide) {
    const test::RecordedMatch& recorded = test::RecordedMatch::Get();
    const Match& played = recorded.Played();
    for (const TeamSide viewer : PlayingSides) {
        side = viewer;
        // Each side has its own recorded stream, so the replay is loaded again for each viewer and
        // must still agree with the one simulation behind both.
        ShowReplay(recorded.Stream(side), played.Tick);
        EXPECT_THAT(LabelsIn({205, 4, 230, 42}),
                    ElementsAre(std::to_string(played.TeamKills(side)),
                                std::to_string(played.TeamKills(Opponent(side))),
                                MatchClock(played.Tick / 30), StartsWith("estruturas")));
        // Only the first 60 by 50 units of a card are searched, from its top left corner. A living
        // hero shows kills and deaths there, a fallen one FORA in their place.
        for (const Unit* hero : HeroesByLane(played, side)) {
            const Rect card = RectOf(fmt::format("hud-ally-{}", hero->Id));
            const Vec2 corner = UIScale::ParaLogico(card.Position());
            EXPECT_THAT(LabelsIn({corner.x, corner.y, 60, 50}),
                        Contains(hero->Living() ? fmt::format("{}/{}", hero->Kills, hero->Deaths)
                                                : "FORA"));
        }
    }
}

TEST_F(Displays, TheScoresFiguresFillTheTopOfItsPlateAndTheMacroLineItsFoot) {
    ShowReplay(Skirmish(), 0);
    // The rectangles below hold only for a screen 640 units wide, where the plate from 205 to 435
    // is centred. The three figures meet edge to edge, 212 + 46 = 258 and 258 + 124 = 382, and end
    // at 428, which leaves 7 units on either side.
    ASSERT_EQ(UIScale::Largura(), 640);
    std::vector<Rect> placed;
    for (const gui::LabelRecord& label : gui::LastFrame().labels) {
        const Vec2 at = UIScale::ParaLogico(label.rect.Position());
        const Vec2 size = UIScale::ParaLogico(label.rect.Size());
        const Rect r(at.x, at.y, size.x, size.y);
        if (Rect(205, 4, 230, 42).Contains(r.Center())) placed.push_back(r);
    }
    // Own kills, rival kills and the clock on the content's top edge, 11 down the screen.
    EXPECT_THAT(placed, ElementsAre(Rect(212, 11, 46, 24), Rect(382, 11, 46, 24),
                                    Rect(258, 11, 124, 24), Rect(214, 33, 212, 12)));
}

TEST_F(Displays, TheSelectionStaysWithALivingAllyExceptInAReview) {
    // A rival cannot stay selected outside a review. Jungler comes first both by id and in the
    // roster, yet Top is chosen, so the replacement follows neither of those orders.
    selected = Rival;
    ShowReplay(Skirmish(), 0);
    EXPECT_EQ(selected, Top);
    // Top has fallen at this tick, so the selection moves on to Mid.
    SeekTo(300);
    EXPECT_EQ(selected, Mid);
    // With the last argument true, as in a review, the fallen Top may stay selected, but a rival
    // is still replaced by a living ally.
    EXPECT_EQ(ReplayHudUI::GarantirSelecao(*playback, side, Top, true), Top);
    EXPECT_EQ(ReplayHudUI::GarantirSelecao(*playback, side, Rival, true), Mid);

    // The card of a fallen ally raises no request to follow. That of a living one selects and
    // raises it, and reading the request also clears it, so the second read finds none.
    Click("hud-ally-2");
    EXPECT_EQ(ReplayHudUI::ConsumirPedidoSeguir(), std::nullopt);
    Click("hud-ally-1");
    EXPECT_EQ(selected, Jungler);
    EXPECT_EQ(ReplayHudUI::ConsumirPedidoSeguir(), Jungler);
    EXPECT_EQ(ReplayHudUI::ConsumirPedidoSeguir(), std::nullopt);
}

TEST_F(Displays, TheFeedShowsTheNewestHeadlinesAndEmptiesOnASeekBack) {
    // Two kills, a purchase and a fallen tower, in order of tick. The purchase is there to show
    // that it makes no headline.
    const std::vector<ReplayEvento> events = {
        {10, Abate, Rival},
        {20, Abate, Jungler},
        {25, Compra, Mid},
        {30, Estrutura, ReplayEvento::WholeTeam2, -1, "torre-2-meio"}};
    const Vec2 underTheTopBand(600, 60);
    ShowReplay(Skirmish(events), 25);
    // Newest first. An ally goes by the part of the name before the comma, while the rival's kill
    // is told without the name Davi.
    EXPECT_THAT(Toasts(), ElementsAre("Ana garantiu um abate", "Rival garantiu um abate"));
    EXPECT_TRUE(ReplayHudUI::ContemInterface(underTheTopBand));
    // Unlike a living ally's card, a toast selects its hero without asking the camera to follow.
    Click("hud-toast-0");
    EXPECT_EQ(selected, Jungler);
    EXPECT_EQ(ReplayHudUI::ConsumirPedidoSeguir(), std::nullopt);

    // Going back empties the feed, although the kills of ticks 10 and 20 are not later than the
    // new position. Going on to 30 then adds only what happened after 20.
    SeekTo(20);
    EXPECT_THAT(Toasts(), IsEmpty());
    EXPECT_FALSE(ReplayHudUI::ContemInterface(underTheTopBand));
    SeekTo(30);
    EXPECT_THAT(Toasts(), ElementsAre("Rival derrubou a T2 do meio"));

    // A feed that knew its replay by address alone would take this for a seek back from 30 to 10
    // and stay empty. The toast shows that it noticed the new replay.
    ShowReplay(Skirmish(events), 10);  // at the same address
    EXPECT_THAT(Toasts(), ElementsAre("Rival garantiu um abate"));
}

TEST_F(Displays, TheTimelineListsARepeatedDecisionOnceAndOnlyTargetsInSight) {
    // Target 99 is in no roster, so the retreat must be listed without a target. The last entry
    // belongs to Mid and must stay out of Top's timeline.
    ShowReplay(Skirmish({{30, Intencao, Top, 99, "Retreat"},
                         {60, Intencao, Top, Rival, "Gank"},
                         {90, Intencao, Top, Rival, "Gank"},
                         {95, Intencao, Mid, Rival, "Fight"}}),
               0);
    EXPECT_THAT(Intentions(), ElementsAre("Bia · INTENÇÕES", "00:00", "ler o campo", _));
    // The repeated decision keeps its latest time: 90 / 30 is 00:03, where the first of the two
    // would give 00:02. The retreat of tick 30 stands at 00:01.
    SeekTo(100);
    EXPECT_THAT(Intentions(), ElementsAre(_, "00:03", "atacar rota · Davi", "00:01", "recuar", _));
}

TEST_F(Displays, ALocalTimelineLeadsWithAnIntentionNotYetRecorded) {
    ShowLocalMatch(90);
    // The intention is set on the unit itself and no event is recorded for it, so the leading
    // entry can come only from the live match. Its time is 90 / 30 = 3 seconds, and the entry
    // after it must differ, lest the same decision be listed twice.
    match->FindById(selected)->Intent = HeroIntent::Dodge;
    Step();
    EXPECT_THAT(Intentions(), ElementsAre(_, "00:03", "esquivar", _, Ne("esquivar"), _, _));
}

TEST_F(Displays, AReleaseChipShrinksALongNameDownToEightAndNeverShortensIt) {
    ShowLocalMatch(1);
    MatchChromeUI::ShowReleaseFor(5);
    match->FindById(selected)->HeroName = "Quarentena, Oficial de Contágio";
    // The label is found by its tooltip, which keeps the full name, while its text is the part
    // before the comma. With no such label the size is 0, which matches none of the expected
    // sizes.
    const auto sizeOfTheName = [] {
        for (const gui::LabelRecord& label : gui::LastFrame().labels) {
            if (label.tooltip == "Quarentena, Oficial de Contágio") {
                EXPECT_EQ(label.text, "Quarentena");
                return label.size;
            }
        }
        ADD_FAILURE() << "no chip";
        return 0;
    };
    // A larger scale leaves the chip less room in the same window, so the type steps down from 11
    // to 10 to 8 while the text stays whole.
    for (const auto& [scale, size] :
         {std::pair(1.6f, 11), std::pair(2.0f, 10), std::pair(3.0f, 8)}) {
        UIScale::EscalaForcada = scale;
        Step();
        EXPECT_EQ(sizeOfTheName(), size) << scale;
    }
}

TEST_F(Displays, TheScoreboardCoversTheDisplayUntilItIsClosed) {
    ShowReplay(Skirmish(), 0);
    const Vec2 battle(320, 150);
    // Read while the scoreboard is closed, since the same spot is pressed once to open it and once
    // more to close it.
    const Vec2 score = RectOf("hud-score").Center();
    EXPECT_FALSE(ReplayHudUI::ContemInterface(battle));
    ClickAt(score);
    EXPECT_TRUE(ReplayHudUI::ContemInterface(battle));
    // The open scoreboard lies over the cards and takes this press, so the selection stays on Top.
    Click("hud-ally-1");
    EXPECT_EQ(selected, Top);
    ClickAt(score);
    EXPECT_FALSE(ReplayHudUI::BloqueiaMapa());

    Click("hud-score");
    Click("scoreboard-close");
    // False means that there was no scoreboard left to close: the button had already done it.
    EXPECT_FALSE(ReplayHudUI::FecharPlacar());
}

TEST_F(Displays, TheConfigurationPanelShowsWhatWasInForceAndClosesThreeWays) {
    const auto configured = [](int tick) {
        return ReplayEvento{
            tick, Configuracao, Mid, -1,
            ReplayConfiguracaoCodec::Serializar({.Doutrina = "a", .DoutrinaDeEquipe = "b"})};
    };
    // The configuration of 1830 is in force until 2000. The entry between them cannot be decoded,
    // and must neither replace the earlier one nor hide the button.
    const std::vector events = {
        configured(1830), {1900, Configuracao, Mid, -1, "unreadable"}, configured(2000)};
    // One tick before the first configuration there is nothing to show, hence no button.
    ShowReplay(Skirmish(events), 1829);
    EXPECT_FALSE(Has("hud-configuration"));
    SeekTo(1999);
    Click("hud-configuration");
    // 1830 / 30 is 61 seconds, so the panel reads 01:01 and not the 01:03 of the unreadable entry.
    EXPECT_TRUE(Shows("Caio · registrada às 01:01"));
    EXPECT_TRUE(Shows("Descrição indisponível"));

    // A press within the panel leaves it open.
    ClickAt({640, 200});
    EXPECT_TRUE(ReplayHudUI::BloqueiaMapa());
    Click("hud-score");
    EXPECT_FALSE(ReplayHudUI::BloqueiaMapa()) << "a press outside closes it, and goes no further";

    Click("hud-configuration");
    Click("configuration-close");
    EXPECT_FALSE(ReplayConfiguracaoUI::Aberta());

    Click("hud-configuration");
    // The third way is a new replay, even with the same events and at the same tick.
    ShowReplay(Skirmish(events), 1999);
    EXPECT_FALSE(ReplayConfiguracaoUI::Aberta());
}

TEST_F(Displays, ALocalMatchLeavesNoPanelOrEventToTheNext) {
    // Four minutes of play give the feed something to hold, without which its emptiness at the end
    // would prove nothing.
    ShowLocalMatch(4 * Minute);
    ASSERT_TRUE(MatchEventFeedUI::TemEventos());
    // The small minimap opens a large one that blocks the map, and a press on the large one closes
    // it.
    Click("hud-minimap");
    EXPECT_TRUE(MatchHudUI::BloqueiaMapa());
    Click("hud-minimap-large");
    EXPECT_FALSE(MatchHudUI::BloqueiaMapa());

    Click("hud-minimap");
    Click("hud-score");
    MatchHudUI::FecharPaineis();
    // The new match is a single tick old, so an event still in the feed would be the earlier
    // match's.
    ShowLocalMatch(1);
    EXPECT_FALSE(MatchHudUI::BloqueiaMapa());
    EXPECT_FALSE(MatchEventFeedUI::TemEventos());
}

TEST_F(Displays, TheMenuAndTheQuestionBeforeLeavingReportTheirChoices) {
    ShowReplay(Skirmish(), 0);
    // The menu closes itself after either choice, so it is opened anew for each.
    for (const char* entry : {"match-menu-hud", "match-menu-leave"}) {
        Click("match-menu");
        Click(entry);
        EXPECT_FALSE(menuOpen);
    }
    EXPECT_THAT(menuChoices, ElementsAre(MatchMenuChoice::ToggleHud, MatchMenuChoice::Leave));

    askingToLeave = true;
    Step();
    // The score is pressed first, beneath the question. The scoreboard must not open, which the
    // last expectation confirms.
    for (const char* control : {"hud-score", "leave-stay", "leave-confirm"}) Click(control);
    EXPECT_THAT(leaveAnswers, ElementsAre(LeaveAnswer::Stay, LeaveAnswer::Leave));
    EXPECT_FALSE(ReplayHudUI::BloqueiaMapa());
}

TEST_F(Displays, EveryActionOfTheReviewBarIsReached) {
    using enum ReplayReviewAction;
    ShowReplay(Skirmish({{60, Abate, Top}, {90, Abate, Rival}, {1830, Morte, 0, Mid}}), 100);
    // The three events make two moments, seen from side 0, and the first stands at 60 / 30 = 2
    // seconds.
    review.emplace(playback->Data(), 0);
    Step();
    EXPECT_TRUE(Shows("1/2 · 00:02 · Abate de sua equipe"));
    EXPECT_THAT(Labels(),
                IsSupersetOf({"00:03  Rival garantiu um abate", "00:02  Abate de sua equipe"}));
    // On the first moment the button for the previous one does nothing, so these three presses
    // report only Next and TogglePlay.
    for (const char* control : {"review-previous", "review-next", "review-play"}) Click(control);
    // On the last moment it is the next button that does nothing, which leaves Previous and Result
    // to complete the four reports.
    review->Proximo();
    Step();
    for (const char* control : {"review-next", "review-previous", "review-result"}) Click(control);
    EXPECT_THAT(reviewActions, ElementsAre(Next, TogglePlay, Previous, Result));

    // The strip holds the details of one operator from either team: first an ally, then the rival
    // whose row is pressed.
    const Rect detail(109, 263, 350, 89);
    EXPECT_THAT(LabelsIn(detail), Contains("Ana"));
    Click("review-rival-4");
    EXPECT_THAT(LabelsIn(detail), Contains("Davi"));
    Click("match-menu");
    EXPECT_FALSE(menuOpen) << "it lies under the rivals' panel";
}

TEST_F(Displays, AReviewLeavesTheDisplayOnlyItsMinimapInTheCornerOfThePanels) {
    ShowReplay(test::RecordedMatch::Get().Stream(side), 4 * Minute);
    // Makes sure that the score was there before, so that its absence below is the review's doing.
    ASSERT_TRUE(Has("hud-score"));
    review.emplace(playback->Data(), 0);
    Step();
    EXPECT_TRUE(Has("review-result"));
    EXPECT_FALSE(Has("hud-score"));
    EXPECT_FALSE(Has(fmt::format("hud-ally-{}", selected)));
    EXPECT_EQ(ReplayHudUI::AreaMinimapa(), ReplayReviewUI::MinimapArea());
}

// A large interface leaves the team panels room for four rows and a sliver of the fifth: the bar
// beside the rows says that there is more, and dragged down it shows the last row whole.
TEST_F(Displays, AReviewTeamThatItsPanelCutsShowsABarThatScrollsToItsLastRow) {
    Screen::SetResolution(2560, 1440);
    ShowReplay(test::RecordedMatch::Get().Stream(side), 4 * Minute);
    review.emplace(playback->Data(), 0);
    Step();
    EXPECT_FALSE(Has("review-own-bar")) << "every row fits at the standard size";

    ConfiguracoesJogo::InMemory().Interface = TamanhoDaInterface::Ampliada;
    Step();
    // The last row's id comes from the same readout as the panel's rows, so the test does not
    // depend on the order in which they are listed.
    const int own = SideIndex(side);
    const std::string last = fmt::format(
        "review-own-{}", MatchBuildReadoutUI::Replay(*playback, own, own, false).back().Id);
    ASSERT_TRUE(Has("review-own-bar"));
    const Rect bar = RectOf("review-own-bar");
    EXPECT_GE(bar.x, RectOf(last).Right()) << "it lies beside the rows, not over them";
    // The last row ends below the bar, and so below what the panel shows, until it is scrolled.
    EXPECT_GT(RectOf(last).Bottom(), bar.Bottom() + 1);

    // The thumb is taken 20 pixels below the bar's top and let go 100 past its foot, so the list
    // must stop at its end rather than run on.
    Drag(bar.Position() + Vec2(bar.width / 2, 20), {bar.Center().x, bar.Bottom() + 100});
    EXPECT_LE(RectOf(last).Bottom(), bar.Bottom() + 1);
    EXPECT_GE(RectOf(last).y, bar.y);
}

// A detail strip as low as the review's shows one phase of an operator's triggers at a time: a bar
// beside them says that there are more, and the phases lie clear of it. One phase shows no bar.
TEST_F(Displays, TriggerPhasesThatTheirStripCutsShowABarBesideThem) {
    MatchBuildReadoutUI::Row row;
    row.Id = 7;
    row.PrivateAvailable = true;
    // The row is captured by reference, so each Step draws the phases that the loop has just put
    // into it.
    Show([&] {
        MatchBuildReadoutUI::DrawDetails({20, 20, 240, 30}, row, MatchBuildReadoutUI::TriggersTab,
                                         HudKit::Ink);
    });
    for (const int phases : {1, 3}) {
        row.Phases.assign(phases, {.Gatilho = "vida", .Valor = 50, .Personalidade = {1, 2, 3}});
        Step();
        EXPECT_EQ(Has("readout-phases-7"), phases > 1) << phases;
    }
    const Rect bar = RectOf("readout-phases-7");
    for (const gui::LabelRecord& label : gui::LastFrame().labels) {
        // Only the visible part of a label counts; what the strip cuts away may well lie in line
        // with the bar.
        EXPECT_FALSE(label.Visible().Overlaps(bar)) << label.text;
    }
}

TEST_F(Displays, AScreenTooSmallForTheCardsLeavesThemOut) {
    UIScale::EscalaForcada = 8;
    ShowReplay(test::RecordedMatch::Get().Stream(side), 4 * Minute);
    EXPECT_FALSE(Has(fmt::format("hud-ally-{}", selected)));
    // With the cards gone, the scoreboard must still open and close, and the review must still
    // offer its way to the result.
    Click("hud-score");
    Click("scoreboard-close");
    review.emplace(playback->Data(), 0);
    Step();
    EXPECT_TRUE(Has("review-result"));
}

TEST_F(Displays, WhileTheBannerShowsTheContextPanelGivesWayOnlyToTheMenuButton) {
    // The banner has to show through all nine pairs of screen and interface size tried below.
    MatchChromeUI::ShowReleaseFor(60);
    // The menu button is recorded in pixels and HudAreas answers in logical units, so one must be
    // converted before they are compared.
    const auto logical = [](const Rect& pixels) {
        const Vec2 at = UIScale::ParaLogico(pixels.Position());
        const Vec2 size = UIScale::ParaLogico(pixels.Size());
        return Rect(at.x, at.y, size.x, size.y);
    };
    for (const auto& [width, height] : {std::pair(960, 540), {1280, 720}, {2400, 1080}}) {
        for (const TamanhoDaInterface size :
             {TamanhoDaInterface::Compacta, TamanhoDaInterface::Padrao,
              TamanhoDaInterface::Ampliada}) {
            SCOPED_TRACE(fmt::format("{}x{} at {}", width, height, static_cast<int>(size)));
            Screen::SetResolution(width, height);
            ConfiguracoesJogo::DefinirInterface(size);
            // The menu is drawn alone, just to learn where its button falls at this size.
            Show([] {
                UIScale::Aplicar();
                bool open = false;
                MatchChromeUI::Menu(open, false);
            });
            const Rect menu = logical(RectOf("match-menu"));
            const Rect page = MM_MobileLayout::Page(8);
            const HudLayout at = HudKit::HudAreas();
            EXPECT_FALSE(at.context.Overlaps(menu));
            EXPECT_LE(at.context.Bottom(), at.cards.y);
            // The panel may give up at most 12 of the 132 units of height that it has in its usual
            // place.
            EXPECT_GE(at.context.height, 120);
            // The panel's usual place: at the page's right edge, with its foot 240 - 132 = 108
            // units above the page's. It must be exactly there unless the button reaches into it.
            const Rect asDrawn(page.Right() - 156, page.Bottom() - 240, 156, 132);
            // Only the largest interface brings the menu down into the panel's place.
            EXPECT_EQ(asDrawn.Overlaps(menu), size == TamanhoDaInterface::Ampliada);
            if (!asDrawn.Overlaps(menu)) {
                EXPECT_EQ(at.context, asDrawn);
            }
        }
    }
}

TEST_F(Displays, ABarLabelIsLightInkInABlackOutlineOnePixelWide) {
    const Rect bar(20, 20, 60, 10);
    Show([&] {
        // At twice the size a shift of one unit would be two pixels, so the copies found one pixel
        // apart show that the outline does not grow with the scale.
        gui::SetTransform(gui::Transform::Scaling(2));
        gui::Fill(bar, Color::Gray(0.5f));
        HudKit::BarLabel(bar, "1234/1234");
    });
    std::vector<Rect> copies;
    for (const gui::LabelRecord& label : gui::LastFrame().labels) {
        if (label.text == "1234/1234") copies.push_back(label.rect);
    }
    ASSERT_EQ(copies.size(), 5u);
    // The light ink is the last of the five copies and so lies on top; the four before it are the
    // outline, one to each side.
    const Rect ink = copies.back();
    EXPECT_EQ(ink, Rect(40, 40, 120, 20));
    EXPECT_THAT(std::vector(copies.begin(), copies.end() - 1),
                ElementsAre(ink.Moved(-1, 0), ink.Moved(1, 0), ink.Moved(0, -1), ink.Moved(0, 1)));

    // The label's box is counted pixel by pixel. The grey bar sums to about 384 over its three
    // channels, between the limits of 60 and 540, so it counts as neither dark nor light.
    const Image shot = Screen::ReadPixels();
    int dark = 0;
    int light = 0;
    for (int y = 40; y < 60; ++y) {
        for (int x = 40; x < 160; ++x) {
            const Color32 pixel = shot.FromTop(x, y);
            dark += pixel.r + pixel.g + pixel.b < 60;
            light += pixel.r + pixel.g + pixel.b > 540;
        }
    }
    EXPECT_GT(dark, 20);
    EXPECT_GT(light, 20);
}

// Draws the plate, the guides and the markers that a test gives it.
class BareSource final : public HudSource {
public:
    using HudSource::HudSource;

    // Filled by the test before drawing; the other answers stay empty, so nothing but the plate,
    // guides and these markers is drawn.
    std::vector<HudMarker> markers;

    std::vector<HudHero> Allies() const override { return {}; }
    int Kills(TeamSide) const override { return 0; }
    std::vector<HudMarker> Markers() const override { return markers; }
    std::vector<MatchBuildReadoutUI::Row> Readout(TeamSide) const override { return {}; }
    const ReplayUnidade* Actor(int) const override { return nullptr; }
    std::string TargetName(int) const override { return ""; }
};

TEST_F(Displays, TheMinimapsGuidesAreTheSameOnEveryMapAndForEitherSide) {
    const std::unique_ptr<Match> battlefield =
        test::RecordedMatch::Ticket().Criar(Match::TicksPerSecond);
    const ReplayEventIndex events;
    // The drawing area, in which the tests measure. DrawMinimap is given the plate, 9 pixels
    // larger on each side, here from 40 to 458.
    const Rect area(49, 49, 400, 400);
    const auto draw = [&](const Match* map, TeamSide viewer, bool middle) {
        // The drawing may run again after this lambda has returned, so its parameters are copied
        // in. The event index lives as long as the test and is only referred to.
        Show([=, &events] {
            const BareSource source({viewer, 0, Match::TicksPerSecond, map, events});
            DrawMinimap(HudKit::Inside(area, -9), source, {.middleGuide = middle});
        });
        return Screen::ReadPixels();
    };
    // Whether a guide passes near that point of the drawing area, with (0, 0) at the bottom left.
    const auto lit = [&](const Image& shot, Vec2 at) {
        // Pictures count rows from the top, so the height is taken off the bottom edge: (0.5, 0.5)
        // is pixel (249, 249). The brightest of 5 by 5 pixels decides, which forgives rounding.
        const int x = static_cast<int>(area.x + area.width * at.x);
        const int y = static_cast<int>(area.Bottom() - area.height * at.y);
        int brightest = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const Color32 pixel = shot.FromTop(x + dx, y + dy);
                brightest = std::max(brightest, pixel.r + pixel.g + pixel.b);
            }
        }
        return brightest > 80;
    };

    for (const bool middle : {false, true}) {
        SCOPED_TRACE(middle);
        const Image usual = draw(nullptr, TeamSide::Team1, middle);
        EXPECT_EQ(lit(usual, {0.5f, 0.5f}), middle);
        // Two bends of the upper guide, then the same two with x and y exchanged for the lower
        // one. The last pair are the midpoints between the bends, such as (0.09 + 0.46) / 2 =
        // 0.275, so the guide must run straight from one to the other.
        for (const Vec2 bend : {Vec2(0.09f, 0.55f), Vec2(0.46f, 0.91f), Vec2(0.55f, 0.09f),
                                Vec2(0.91f, 0.46f), Vec2(0.275f, 0.73f), Vec2(0.73f, 0.275f)}) {
            EXPECT_TRUE(lit(usual, bend)) << bend.x << ", " << bend.y;
        }
        // Between the outer guides and the middle the ground stays dark, with or without the
        // middle guide.
        EXPECT_FALSE(lit(usual, {0.3f, 0.6f}));
        EXPECT_FALSE(lit(usual, {0.6f, 0.3f}));
        for (const TeamSide viewer : PlayingSides) {
            // Every pixel is compared, so a real map or the other side may not change even one.
            EXPECT_TRUE(draw(battlefield.get(), viewer, middle).pixels == usual.pixels)
                << "side " << SideIndex(viewer);
        }
    }
}

TEST_F(Displays, OnlyTheLocalMinimapDrawsAllGlowsBeforeTheMarkers) {
    const ReplayEventIndex events;
    const Rect area(49, 49, 400, 400);  // 150 map units, as a replay without its battlefield
    // A rival tower, and then an own hero close enough for its glow to reach the tower's middle.
    const Vec2 tower(75, 75);
    const auto towerMiddle = [&](bool glowsFirst) {
        Show([&, glowsFirst] {
            BareSource source({TeamSide::Team1, 0, Match::TicksPerSecond, nullptr, events});
            // Markers are drawn in this order. The hero stands 1.5 units to the right, and at 400
            // pixels for 150 units that is 4 pixels from the tower's middle.
            source.markers = {{.id = 1, .team = TeamSide::Team2, .position = tower, .size = 3.4f},
                              {.id = 2,
                               .team = TeamSide::Team1,
                               .hero = true,
                               .position = tower + Vec2(1.5f, 0),
                               .size = 5.5f}};
            DrawMinimap(HudKit::Inside(area, -9), source, {.glowsFirst = glowsFirst});
        });
        // The tower is at the centre of the map, so its middle is pixel (249, 249).
        const Vec2 at = MinimapPoint(area, tower, 150, TeamSide::Team1);
        return Screen::ReadPixels().FromTop(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const Color32 rival = ToColor32(HudKit::Enemy);

    const Color32 local = towerMiddle(true);
    // With all glows laid down first, the tower's marker covers the hero's glow and keeps its own
    // colour, give or take one step of rounding.
    EXPECT_NEAR(local.g, rival.g, 1);
    EXPECT_NEAR(local.b, rival.b, 1);
    const Color32 replay = towerMiddle(false);
    EXPECT_GT(replay.g, rival.g + 5) << "the hero's glow lies over the tower drawn before it";
    EXPECT_GT(replay.b, rival.b + 5);
}

TEST(Minimap, PutsTheViewersBaseAtTheBottomLeftOfAMapOfAnySize) {
    const Rect area(0, 0, 100, 100);
    // 50 of 200 is a quarter of the way across, and height 0 is the bottom edge, which is y = 100
    // since y grows downwards.
    EXPECT_EQ(MinimapPoint(area, {50, 0}, 200, TeamSide::Team1), Vec2(25, 100));
    // Positions off the map are held to its edge: 900 becomes 200 and -5 becomes 0.
    EXPECT_EQ(MinimapPoint(area, {900, -5}, 200, TeamSide::Team1), Vec2(100, 100));
    // For Team2 the axes change places as well as direction: 200 - 150 = 50 goes across and 200 -
    // 200 = 0 goes up. A plain half turn would give (0, 75) instead.
    EXPECT_EQ(MinimapPoint(area, {200, 150}, 200, TeamSide::Team2), Vec2(25, 100));
}

}  // namespace
}  // namespace kvr
