/*
 * Walks the privacy screen through consent, the account page and the deletion of data, checking
 * what each click reports and what reaches the store. The state of PrivacyStore at launch decides
 * which page appears, so tests prepare it before Launch. Results leave by two routes: actions
 * collected from Draw, and an exit requested from App. Most tests check both, since the back
 * button means something different on different pages.
 */
#include "client/menus/privacy_ui.h"
#include "platform/app/app.h"
#include "platform/app/process.h"
#include "tests/client/menus/menu_test.h"

namespace kvr {
namespace {

using namespace testing;
using Action = PrivacyUI::Action;

class Privacy : public test::MenuTest {
protected:
    // Makes the screen here and not with the fixture, so that a test can first accept the terms or
    // mark a deletion as pending.
    const std::vector<Action>& Launch() {
        screen = std::make_unique<PrivacyUI>();
        return ShowChoices([this] { return screen->Draw(); });
    }

    std::unique_ptr<PrivacyUI> screen;
};

TEST_F(Privacy, ConsentNeedsBothAnAgeBandAndTheTerms) {
    const auto& actions = Launch();
    ExpectFitsEveryWindow("privacy-consent");
    Click("privacy-agree");
    EXPECT_TRUE(Shows("Escolha sua faixa etária"));
    Click("privacy-start");

    // This second click takes the agreement back. An age is then chosen without it, so the hint
    // moves on to the documents.
    Click("privacy-agree");
    Click("privacy-age-adult");
    Click("privacy-age-minor");
    EXPECT_TRUE(Shows("Leia os documentos"));
    Click("privacy-start");
    EXPECT_THAT(actions, IsEmpty());
    EXPECT_TRUE(screen->Needed());

    Click("privacy-agree");
    ExpectFitsEveryWindow("privacy-agreed");
    Click("privacy-start");
    EXPECT_THAT(actions, ElementsAre(Action::Accept));
    // The band of the minor's button, clicked last: it replaced the adult choice.
    EXPECT_EQ(PrivacyStore::AgeBand(), "16-17");
    EXPECT_FALSE(screen->Needed());
}

TEST_F(Privacy, ConsentPageLinksTheDocumentsAndItsBackQuits) {
    setenv("KVR_SERVER_URL", "https://karvu.example", 1);
    const auto& actions = Launch();
    Click("privacy-policy");
    Click("privacy-terms");
    EXPECT_THAT(logLines, Contains(EndsWith("/privacidade")));
    EXPECT_THAT(logLines, Contains(EndsWith("/termos")));

    // Before consent, back asks the app to exit and reports no action; once the terms are
    // accepted, it reports Close and the app stays.
    Click("privacy-back");
    EXPECT_TRUE(App::RequestedExitCode());
    EXPECT_THAT(actions, IsEmpty());
    EXPECT_FALSE(PrivacyStore::Accepted());
}

TEST_F(Privacy, DeletionCodeCanBeCopiedButNotChanged) {
    PrivacyStore::Accept(PrivacyStore::AdultBand);
    const auto& actions = Launch();
    // There is nothing to copy until a code has been set.
    EXPECT_FALSE(IsEnabled("privacy-copy"));

    const std::string code = "kvr-delete-v1:0123456789abcdef0123456789abcdef";
    screen->Code = code;
    // Focuses the field, so that the two keys below would alter the code if it could be edited.
    Click("privacy-code");
    PressKey(Key::Backspace);
    Type("x");
    Click("privacy-copy");
    EXPECT_EQ(Process::Clipboard(), code);
    EXPECT_TRUE(Shows("Código copiado"));
    ExpectFitsEveryWindow("privacy-account");

    Click("privacy-back");
    EXPECT_THAT(actions, ElementsAre(Action::Close));
    EXPECT_FALSE(App::RequestedExitCode());
}

TEST_F(Privacy, DeletionNeedsConfirmationAndEndsOnAReadablePage) {
    PrivacyStore::Accept(PrivacyStore::AdultBand);
    const auto& actions = Launch();
    // Ignored, as the confirmation is not ticked yet. Ticking it deletes nothing by itself either;
    // only the second click on delete does.
    Click("privacy-delete");
    Click("privacy-confirm");
    EXPECT_THAT(actions, IsEmpty());
    Click("privacy-delete");

    // Stands for a request under way: neither click below may add a second Delete or a Close.
    screen->Busy = true;
    Click("privacy-delete");
    Click("privacy-back");
    EXPECT_THAT(actions, ElementsAre(Action::Delete));
    EXPECT_TRUE(Shows("Processando"));

    screen->Busy = false;
    screen->Deleted = true;
    screen->Message = "Exclusão concluída.";
    Step();
    // The button must be in view without scrolling, because back is disabled on this page and
    // quitting is the way out.
    EXPECT_FALSE(gui::LastFrame().Find("privacy-quit")->Visible().Empty());
    EXPECT_FALSE(IsEnabled("privacy-back"));
    ExpectFitsEveryWindow("privacy-deleted");
    Click("privacy-quit");
    EXPECT_TRUE(App::RequestedExitCode());
}

TEST_F(Privacy, AnUnfinishedWipeIsOfferedAtLaunchAndCannotBeLeft) {
    // Has to be set before Launch, which then opens on the unfinished wipe. Back exits the app
    // there instead of closing the page.
    PrivacyStore::MarkDeletionPending();
    const auto& actions = Launch();
    EXPECT_TRUE(Shows("CONCLUIR LIMPEZA DESTE APARELHO"));
    EXPECT_FALSE(IsEnabled("privacy-delete"));
    Click("privacy-back");
    EXPECT_THAT(actions, IsEmpty());
    EXPECT_TRUE(App::RequestedExitCode());
}

}  // namespace
}  // namespace kvr
