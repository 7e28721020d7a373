/*
 * Drives the hero codex by clicking its controls and compares what it saves with the team
 * builder's store. Choices gather on the screen over five tabs, Montar turns them into a team, and
 * "lab-save" stores that team and closes the screen. Clearing writes at once and leaves the screen
 * open, while going back stores nothing. Each check of the store therefore follows a particular
 * click.
 */
#include "client/build-editing/editor_kit.h"
#include "client/build-editing/hero_codex_ui.h"
#include "client/core/stores/team_builder_store.h"
#include "sim/content/hero_roster.h"
#include "sim/content/shop.h"
#include "tests/client/menus/menu_test.h"

namespace kvr {
namespace {

using namespace testing;

class HeroCodex : public test::MenuTest {
protected:
    const std::vector<bool>& Open() {
        codex.Abrir();
        return ShowChoices([this] { return codex.Desenhar(); });
    }

    static void ClickEach(std::initializer_list<std::string> controls) {
        for (const std::string& control : controls) Click(control);
    }

    HeroCodexUI codex;
    const std::span<const HeroDef> mids = HeroRoster::For(HeroRole::Mid);
    const Item& item = Shop::Todos()[1];
};

TEST_F(HeroCodex, EveryTabFitsEveryWindow) {
    Open();
    // A green rune and an item are chosen first, so that their tabs are measured with something in
    // them.
    ClickEach({"lab-tab-1", "lab-rune-Verde-Lastro", "lab-tab-2", "lab-item-" + item.Name});
    for (int tab = 0; tab < 5; ++tab) {
        Click(editor::ControlName("lab-tab", tab));
        ExpectFitsEveryWindow(editor::ControlName("codex", tab));
    }
}

TEST_F(HeroCodex, ASavedTeamComesBackWholeAndClearingDeletesItAtOnce) {
    const auto& saves = Open();
    ClickEach({"lab-route-Mid", "lab-hero-" + mids[0].Id, "lab-tab-1", "lab-rune-Vermelha-Coletor",
               "lab-rune-Verde-Placa", "lab-rune-Azul-Turbina", "lab-tab-2",
               "lab-item-" + item.Name, "lab-tab-3", "lab-weight-0-more", "lab-tab-4",
               "lab-protocol-Piscar", "lab-save"});
    EXPECT_THAT(saves, SizeIs(1));
    EXPECT_FALSE(codex.Aberto);
    // Only the middle role was edited, so the team must hold nothing for the others, here Top.
    EXPECT_FALSE(TeamBuilderStore::Atual().Para(HeroRole::Top));

    const OperatorBuild* mid = TeamBuilderStore::Atual().Para(HeroRole::Mid);
    ASSERT_TRUE(mid && mid->Runes && mid->Personality && mid->Spell);
    EXPECT_EQ(mid->HeroId, mids[0].Id);
    EXPECT_THAT(mid->Runes->Verdes, Each(&RuneCatalog::Placa));
    EXPECT_THAT(mid->BuildOrder, ElementsAre(&item));
    // One click on "lab-weight-0-more" moves the first weight one step up from the role's default,
    // which is what the + 1 expects.
    EXPECT_EQ(mid->Personality->Aggression, HeroPersonality::Default(HeroRole::Mid).Aggression + 1);
    EXPECT_EQ(mid->Spell->Name, "Piscar");

    const std::string saved = TeamBuilderStore::Texto();
    Open();
    Click("lab-save");
    // Opening loads the stored team into the controls, so saving untouched must write the very
    // same text; a choice lost on loading would show here.
    EXPECT_EQ(TeamBuilderStore::Texto(), saved);

    Open();
    Click("lab-clear");
    EXPECT_TRUE(codex.Aberto);
    EXPECT_FALSE(TeamBuilderStore::Atual().Para(HeroRole::Mid));
    // The choices on the screen must go as well as the stored team, or the next save would bring
    // the role back.
    EXPECT_FALSE(codex.Montar().Para(HeroRole::Mid));
}

TEST_F(HeroCodex, HalfMadeAndUndoneChoicesLeaveTheRoleOut) {
    const auto& saves = Open();
    ClickEach({"lab-route-Mid", "lab-hero-" + mids[1].Id});
    EXPECT_TRUE(Shows(mids[1].CreateKit().back().Name)) << "a locked hero can be inspected";
    // Several choices are made and taken back: an item leaves the queue, a weight is lowered and
    // then reset, a spell returns to automatic. Red and green runes are picked but no blue one.
    ClickEach({"lab-tab-1", "lab-rune-Vermelha-Coletor", "lab-rune-Verde-Placa", "lab-tab-2",
               "lab-item-" + item.Name, "lab-queue-remove-0", "lab-item-" + item.Name,
               "lab-item-" + item.Name, "lab-tab-3", "lab-weight-2-less", "lab-weight-reset",
               "lab-tab-4", "lab-protocol-Piscar", "lab-protocol-auto", "lab-back"});
    EXPECT_FALSE(codex.Montar().Para(HeroRole::Mid));
    EXPECT_FALSE(codex.Aberto);
    EXPECT_THAT(saves, IsEmpty());
}

}  // namespace
}  // namespace kvr
