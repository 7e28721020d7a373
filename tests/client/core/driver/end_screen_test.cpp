// Where the choices at the foot of a match's end screen lead.

#include "client/ui-toolkit/text/textos.h"
#include "tests/client/game-harness/game_test.h"

namespace kvr::test {
namespace {

class EndScreen : public GameTest {
protected:
    EndScreen() {
        // Has to precede the launch, so that the game starts against this server. The member is
        // already constructed here, although it is declared last.
        UseServer(shortMatches.Url());
        LaunchUnpainted();
    }

    // Leaving the end screen must also let go of the match: no replay loaded, no receipt held and
    // no flow running.
    void Choose(std::string_view control, std::string_view surface) {
        Click(control);
        EXPECT_EQ(Surface(), surface);
        EXPECT_EQ(Game().LoadedMatch(), nullptr);
        EXPECT_FALSE(Game().HeldReceipt() || Game().HasRunningFlow());
    }

    // Replaces the balance as a server answer would, then steps the game once before the test goes
    // on.
    static void SetFragments(int fragments) {
        ProgressionSystem::ApplyServerSnapshot(api::Progression{.fragments = fragments});
        Step();
    }

    // Its matches end in a draw, after which the screen names an operator to adjust.
    InProcessServer shortMatches{300};
};

TEST_F(EndScreen, ANewMatchIsPlayedAndPaysAgain) {
    ASSERT_NO_FATAL_FAILURE(PlayMatch());
    const int fragments = ProgressionSystem::GetStats().Fragments;
    Choose("replay-result-action-1", "modos");

    Click("mode-confirm");
    ASSERT_NO_FATAL_FAILURE(AwaitResult());
    EXPECT_GT(ProgressionSystem::GetStats().Fragments, fragments);
}

TEST_F(EndScreen, AdjustingOpensTheEditorOverTheSquad) {
    ASSERT_NO_FATAL_FAILURE(PlayMatch());
    Choose("replay-result-action-2", "editor");
    Choose("editor-return", "equipe");
    Choose("squad-back", "lobby");
    EXPECT_TRUE(Shows(Textos::T("menu.buscar")));
}

TEST_F(EndScreen, TheWayOutIsTheCatalogueWhileAnOperatorIsAffordable) {
    for (const auto& [fragments, surface] : {std::pair{0, "lobby"}, {100'000, "catalogo"}}) {
        ASSERT_NO_FATAL_FAILURE(PlayMatch());
        // Set after the match, whose pay would otherwise lift the balance above 0.
        SetFragments(fragments);
        Choose("replay-result-action-0", surface);
    }
}

}  // namespace
}  // namespace kvr::test
