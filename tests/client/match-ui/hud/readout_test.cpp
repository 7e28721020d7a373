// What the build readout tells each side, and the wording that the overlays derive from labels.
#include "client/match-ui/hud/event_feed.h"
#include "client/match-ui/hud/intention_texts.h"
#include "client/ui-toolkit/text/textos.h"
#include "tests/client/match-ui/hud/hud_test.h"

namespace kvr {
namespace {

using namespace testing;
using Readout = MatchBuildReadoutUI;

// Checks the rows of the build readout as data, without drawing a frame: what a replay tells about
// either side while it runs, what it tells once finished, and what a local match tells about
// rivals. The finished replay is held against rows built from the simulation that was recorded.
// The wording tests do without this fixture and create their own stores.
class ReadoutTest : public test::AppTest {
protected:
    test::FreshStores stores;
    const test::RecordedMatch& recorded = test::RecordedMatch::Get();
};

TEST_F(ReadoutTest, ARunningReplayKeepsTheRivalsBuildsToThemselves) {
    ReplayPlayback playback = recorded.Stream(TeamSide::Team2, 48);
    playback.SeekForQa(30);
    EXPECT_THAT(Readout::Replay(playback, 1, 1, false),
                Each(Field(&Readout::Row::Triggers, "Base")));

    // The end of the recording is reached, yet the last argument below stays false, so the rivals'
    // modules and triggers must still be withheld.
    playback.SeekToEndForQa();
    const auto own = Readout::Replay(playback, 1, 1, false);
    const auto rivals = Readout::Replay(playback, 0, 1, false);
    ASSERT_EQ(own.size(), 5u);
    ASSERT_EQ(rivals.size(), 5u);
    for (const Readout::Row& row : own) {
        EXPECT_EQ(row.Modules, "Sensor de Predação · Turbina de Rotação");
        EXPECT_THAT(row.Triggers, EndsWith(" · 2"));
        EXPECT_THAT(row.Kda, EndsWith("/—"));
    }
    for (const Readout::Row& row : rivals) {
        EXPECT_FALSE(row.PrivateAvailable);
        EXPECT_EQ(row.Modules + row.Triggers, "");
        // Holds in both directions: a rival without a state must read as unseen, and one with a
        // state must not.
        EXPECT_EQ(row.Stats == "SEM VISÃO", !playback.TryState(row.Id));
        EXPECT_THAT(row.Items, Not(IsEmpty())) << "purchases are public";
    }
}

TEST_F(ReadoutTest, AFinishedReplayAgreesWithTheSimulationOnEveryOperator) {
    for (const int viewer : {0, 1}) {
        const ReplayPlayback playback = recorded.Stream(static_cast<TeamSide>(viewer));
        for (const int team : {0, 1}) {
            // The team is its own viewer here, so nothing in the reference rows is hidden by
            // sight, whichever side `viewer` is.
            const auto played = Readout::Local(recorded.Played(), team, team, true);
            const auto rows = Readout::Replay(playback, team, viewer, true);
            ASSERT_EQ(rows.size(), 5u);
            for (const Readout::Row& row : rows) {
                // Rows are paired by id, so the two lists need not share an order.
                const auto truth = std::ranges::find(played, row.Id, &Readout::Row::Id);
                ASSERT_NE(truth, played.end());
                EXPECT_EQ(std::tie(row.Portrait, row.Kda, row.Items, row.Phases),
                          std::tie(truth->Portrait, truth->Kda, truth->Items, truth->Phases));
                const int level = recorded.Played().FindById(row.Id)->Level;
                // The trailing space matters: without it level 1 would also accept "NV 12".
                EXPECT_THAT(row.Stats, StartsWith("NV " + std::to_string(level) + " "));
                EXPECT_TRUE(row.EndLoadout);
            }
        }
    }
}

TEST_F(ReadoutTest, ALocalRivalShowsOnlyItsRecordWhileOutOfSight) {
    const auto match = test::RecordedMatch::Ticket().Criar(Match::TicksPerSecond);
    match->Step();
    const auto rivals = Readout::Local(*match, 1, 0, false);
    ASSERT_EQ(rivals.size(), 5u);
    for (const Readout::Row& row : rivals) {
        // Joined in one string, the expected text leaves room for the unseen notice and the record
        // only; modules and triggers add nothing.
        EXPECT_EQ(row.Stats + row.Modules + row.Triggers + row.Kda, "SEM VISÃO0/0/0");
        EXPECT_THAT(row.Items, IsEmpty());
    }
}

TEST(HudWording, CountsEqualModulesWithinEachFamily) {
    const test::FreshStores stores;
    std::vector<std::string> slots(11, "A");
    // Blanks at 1 and 4 split the equal names, which must still be counted together. The first ten
    // slots are red: eight "A" and two empty. Slot 10 is the one green, and the blues keep their
    // heading with nothing after it.
    slots[1] = slots[4] = "";
    EXPECT_EQ(Readout::ModuleSlots(slots, ""), "Vermelhos: A ×8 · Vazio ×2\nVerdes: A ×1\nAzuis: ");
    // Without any slots the second argument is returned as it is.
    EXPECT_EQ(Readout::ModuleSlots({}, "Padrão"), "Padrão");
}

TEST(HudWording, TranslatesTheSimulationsSummaryOfModules) {
    const test::FreshStores stores;
    Textos::SetAtual(Textos::Idioma::En);
    const auto match = test::RecordedMatch::Ticket().Criar(Match::TicksPerSecond);
    // Every hero gets the same summary, so the row at index 0 carries it whichever hero comes
    // first. Count and ellipsis must survive the translation.
    for (Unit* hero : match->Heroes()) hero->RuneName = "Aríete · 6× Lastro… · vazio";
    EXPECT_THAT(Readout::Local(*match, 0, 0, false).at(0).Modules,
                StartsWith("Ram · 6× Ballast… · empty\n"));
}

TEST(HudWording, ReadsTheLabelsOfEventsAndFallsBackOnUnknownOnes) {
    const test::FreshStores stores;
    // Known labels sit beside ones that fall back: a tower without a lane becomes "uma torre", a
    // number out of range and a word get different names, and a blank hero name counts as none.
    const std::pair<std::string, std::string> cases[] = {
        {MatchEventFeedUI::NomeEstrutura("inibidor-baixo"), "o inibidor do baixo"},
        {MatchEventFeedUI::NomeEstrutura("torre-1-rio"), "a T1 do rio"},
        {MatchEventFeedUI::NomeEstrutura("torre-1"), "uma torre"},
        {MatchEventFeedUI::NomeEstrutura("nexus"), "o núcleo"},
        {IntencaoUI::Nome("3"), "salvar aliado"},
        {IntencaoUI::Nome("42"), "ler o campo"},
        {IntencaoUI::Nome("retreat"), "avaliando o campo"},
        {IntencaoUI::Explicacao("42"), "avaliando o campo"},
        {IntencaoUI::NomeAlvo("Tower", "Ana"), "uma torre"},
        {IntencaoUI::NomeAlvo("Hero", " "), "ponto tático"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    for (int intent = 0; intent < HeroIntentCount; ++intent) {
        // A result starting with "hud." would be a text key instead of a sentence, so each intent
        // needs its own entry.
        EXPECT_THAT(IntencaoUI::Explicacao(std::to_string(intent)), Not(StartsWith("hud.")));
    }
}

}  // namespace
}  // namespace kvr
