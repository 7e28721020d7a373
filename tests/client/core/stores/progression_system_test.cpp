/*
 * Checks level, fragments and hired operators, both when matches are booked offline and when a
 * server snapshot overrules them. Offline calls add to the stored figures, while a snapshot
 * replaces them after limiting them to their ranges. The roster reaches into the profile too:
 * losing an operator changes the lane that used it.
 */
#include "client/core/stores/progression_system.h"

#include "client/core/stores/perfil_store.h"
#include "platform/io/preferences.h"
#include "tests/client/core/stores/stores_test.h"

namespace kvr {
namespace {

using Progression = test::StoresTest;

TEST_F(Progression, TheFirstMatchPaysForOneHire) {
    // A hire costs 200, and the first match tops the balance up to that: 100 held pays 100. With
    // 150 held the gap is just 50, so the win's 80 is paid; a negative balance counts as 0.
    const struct {
        bool won;
        int played, balance, reward;
    } cases[] = {{false, 0, 0, 200},
                 {true, 0, 100, 100},
                 {true, 0, 150, 80},
                 {true, 0, -9, 200},
                 {false, 1, 0, 50}};
    for (const auto& c : cases) {
        EXPECT_EQ(ProgressionSystem::CalculateFragmentReward(9, c.won, c.played, c.balance),
                  c.reward);
    }
}

TEST_F(Progression, AnOfflineMatchLevelsUpToTheCap) {
    // Level 1 takes 100 XP, so 150 gives level 2 with 50 left over.
    EXPECT_EQ(ProgressionSystem::RegisterMatch(7, 1, 2, true),
              (MatchRewards{.Fragments = 200, .AccountXp = 150, .AccountLevel = 2, .Won = true}));
    test::RestartStores();
    EXPECT_EQ(ProgressionSystem::GetStats(), (AccountStats{.Fragments = 200,
                                                           .AccountLevel = 2,
                                                           .AccountXp = 50,
                                                           .MatchesPlayed = 1,
                                                           .TotalKills = 7,
                                                           .TotalWins = 1,
                                                           .NextHeroCost = 200}));

    // The loss adds 100 to 9000 and level 29 takes 1220. The remaining 7880 stay as XP, since
    // level 30 is the last.
    ProgressionSystem::ApplyServerSnapshot(api::Progression{.accountLevel = 29, .accountXp = 9000});
    EXPECT_EQ(ProgressionSystem::RegisterMatch(0, 0, 0, false).AccountLevel, 30);
    EXPECT_EQ(ProgressionSystem::GetStats().AccountXp, 9100 - 1220);
}

TEST_F(Progression, AnOfflineHireNeedsFragmentsAndALockedOperator) {
    // One short of two hires: 399 - 200 leaves 199, which also shows that the refused calls cost
    // nothing.
    Preferences::SetInt("kvr.fragments", 399);
    EXPECT_FALSE(ProgressionSystem::BuyHero(Starter("Top")));
    EXPECT_FALSE(ProgressionSystem::BuyHero("nobody"));
    EXPECT_TRUE(ProgressionSystem::BuyHero(Hirable("Top")));
    EXPECT_FALSE(ProgressionSystem::BuyHero(Hirable("Mid")));

    test::RestartStores();
    EXPECT_EQ(ProgressionSystem::GetStats().Fragments, 199);
    EXPECT_EQ(Preferences::GetString("kvr.unlockedOperatorIds"), "v3\n" + Hirable("Top"));
    // Five starters and one hire, though the stored list names the hire alone.
    EXPECT_EQ(ProgressionSystem::UnlockedHeroCount(), 6);
    EXPECT_FALSE(ProgressionSystem::IsHeroUnlocked(Hirable("Mid")));
    ProgressionSystem::TrainingRosterEnabled = true;
    EXPECT_TRUE(ProgressionSystem::IsHeroUnlocked(Hirable("Mid")));
}

TEST_F(Progression, AnOlderUnlockedListIsDropped) {
    // Without the v3 line the list is dropped when first read, and a bare v3 line takes its place.
    Preferences::SetString("kvr.unlockedOperatorIds", Hirable("Top"));
    EXPECT_FALSE(ProgressionSystem::IsHeroUnlocked(Hirable("Top")));
    EXPECT_EQ(Preferences::GetString("kvr.unlockedOperatorIds"), "v3\n");
}

TEST_F(Progression, ASnapshotIsLimitedAndReplacesTheRoster) {
    ProgressionSystem::SaveUnlockedOperatorIds({Hirable("Top")});
    PerfilStore::Atual()->Rota("Top")->Operador = Hirable("Top");

    // Level 45 is cut to 30, XP -1 is raised to 0 and 5 slots become 2. The starter and the
    // unknown name are left out of the roster.
    const api::Progression snapshot{
        .fragments = -5,
        .accountLevel = 45,
        .casualMatches = 2,
        .unlockedOperatorIds = {Hirable("Mid"), Starter("Mid"), "nobody", ""},
        .operatorMastery = {{.operatorId = "a", .xp = -1, .unlockedTacticalSlots = 5}}};
    const MatchRewards reward = ProgressionSystem::ApplyServerReward(api::Reward{
        .fragments = 80, .mode = "ranked", .ratingDelta = -12, .progression = snapshot});

    EXPECT_EQ(reward, (MatchRewards{
                          .Fragments = 80, .AccountLevel = 1, .Ranked = true, .RatingDelta = -12}));
    // The reward's 80 fragments are reported but not added: the snapshot's -5, raised to 0, is the
    // balance.
    EXPECT_EQ(ProgressionSystem::GetStats(),
              (AccountStats{.AccountLevel = 30, .NextHeroCost = 200}));
    // Ranked play asks for 3 casual matches, and 3 - 2 = 1.
    EXPECT_EQ(ProgressionSystem::CasualMatchesRemainingForRanked(), 1);
    EXPECT_EQ(ProgressionSystem::GetOperatorMastery("a").Xp, 0);
    EXPECT_EQ(ProgressionSystem::GetOperatorMastery("a").UnlockedTacticalSlots, 2);
    EXPECT_THAT(ProgressionSystem::UnlockedOperatorIds(), testing::ElementsAre(Hirable("Mid")));
    EXPECT_EQ(PerfilStore::Atual()->Rota("Top")->Operador, Starter("Top"));
}

}  // namespace
}  // namespace kvr
