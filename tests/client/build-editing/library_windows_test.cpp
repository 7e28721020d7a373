/*
 * Drives the build library and its item queue window through clicks, keys and frames, and checks
 * the profile behind them. The library works on a draft: saving copies it into the profile and
 * asks for a synchronisation, and the window stays locked until SyncSucceeded or SyncFailed
 * answers. The queue window has a draft of its own, which Apply hands to the library's draft and
 * not to the profile. Other tests measure the layout in narrow, wide and extreme windows, and the
 * last fixture takes pictures of the main states.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "client/build-editing/build_library_screen.h"
#include "client/build-editing/build_library_visual_ui.h"
#include "client/build-editing/item_queue_visual_ui.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/configuracoes_jogo.h"
#include "client/core/stores/perfil_store.h"
#include "client/ui-toolkit/text/textos.h"
#include "contract/perfil_limites.h"
#include "platform/app/process.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/gui/painter.h"
#include "platform/gui/text.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/client/menus/menu_test.h"
#include "tests/harness/gui_test.h"

namespace kvr {
namespace {

using canvas::Node;
using testing::ElementsAre;
using testing::IsEmpty;

// Holds one library that is made at the first Open and reused afterwards. The two counters record
// its callbacks, so a test can tell a save that asked for a synchronisation from one that did not.
class LibraryWindowsTest : public test::GuiTest {
protected:
    LibraryWindowsTest() {
        // Painting is switched on only when pictures are wanted; the other checks rest on layout
        // and recorded controls.
        gui::Painter::SetEnabled(Process::Environment("KVR_SHOTS").has_value());
        // The feature's answer outlives a test, so it is forgotten here before a library asks for
        // it.
        ItemQueueFeature::Reset();
        // The tests compare English sentences, so the language is fixed before any window is
        // built.
        Textos::SetAtual(Textos::Idioma::En);
        profile = PerfilStore::Atual();
        operatorId = profile->Rota("Top")->Operador;
    }

    void Open(bool persist = true) {
        // The same library is opened again after a close, so a test that reopens it also checks
        // that nothing of the former draft stays in its fields.
        if (!library) library = BuildLibraryVisualUI::Create();
        queue = library->Owner().Get<BuildLibraryItemQueueBridge>()->Queue;
        library->Open(
            profile, "Top", persist, [this] { ++syncRequests; }, [this] { ++changes; }, nullptr);
        // A frame has to pass before the controls can be found and clicked.
        Step();
    }

    // A stored build on the lane, whose queue is those items of the catalogue.
    BuildRef GiveBuild(std::string name, std::initializer_list<int> items = {}) {
        std::string error;
        const BuildRef build = profile->CriarBuild(operatorId, "", std::move(name), error);
        build->CatalogVersion = CatalogoStore::Atual().Revisao;
        for (const int index : items) build->OrdemDeCompra.push_back(Item(index));
        // Giving a build also puts it in use, so the last one given is the lane's: after "Assault"
        // and "Siege", Siege is in use.
        profile->SelecionarBuild("Top", operatorId, build->Id, error);
        return build;
    }

    static std::string Item(int index) { return CatalogoStore::Atual().Itens[index].Nome; }

    // For the controls that share their name with others.
    static void ClickOn(const Node& node) { ClickAt(node.ScreenRect().Center()); }
    // Child 0 of a list is not one of its shown rows, so row 0 is Children()[1].
    static Node& Row(const Handle<Node>& list, int index) { return *list->Children()[index + 1]; }
    void QuickAdd(int index) { ClickOn(*Row(queue->CatalogRoot, index).Find("QuickAddButton")); }
    void ClickInEntry(int index, std::string_view button) {
        ClickOn(*Row(queue->QueueRoot, index).Find(button));
    }

    static std::vector<std::string> RowLabels(const Handle<Node>& list) {
        std::vector<std::string> labels;
        for (const Node* row : list->Children()) {
            // Hidden children stay in the list, so they are passed over; what remains is the rows
            // in the order the player sees.
            if (row->ActiveSelf()) labels.push_back(row->Get<canvas::Text>("Label")->text);
        }
        return labels;
    }

    void Name(std::string_view button, std::string_view name) {
        Click(button);
        // Selecting everything first makes the typed name replace what the dialog starts with; in
        // a rename it would otherwise join the old name.
        PressKey(Key::A, {.control = true});
        Type(name);
        Click("NameConfirmButton");
    }

    const std::string& Status() const { return library->SyncStatus->text; }
    // Reads the profile and not the draft, so an applied queue does not appear here until the
    // library is saved.
    std::vector<std::string> SavedQueue() const {
        return profile->BuildPorId(profile->Rota("Top")->BuildId)->OrdemDeCompra;
    }

    // Declared first, so the fresh stores exist before the constructor's body asks for the
    // profile, and they go away after the other members.
    test::FreshStores stores;
    std::shared_ptr<PerfilDto> profile;
    std::string operatorId;
    Handle<BuildLibraryVisualUI> library;
    Handle<ItemQueueVisualUI> queue;
    int syncRequests = 0;
    int changes = 0;
};

TEST_F(LibraryWindowsTest, ChangesStayInTheDraftUntilTheyAreSaved) {
    Open();
    // The automatic build is the one selected at first, and it cannot be renamed.
    EXPECT_FALSE(IsEnabled("RenameButton"));
    // The spaces around the name are dropped: the list below shows "Assault".
    Name("CreateButton", "  Assault ");
    Name("DuplicateButton", "Siege");
    // The new copy is the selected build, so it is Siege that moves above Assault, becomes Breach
    // and is put in use.
    Click("MoveUpButton");
    Name("RenameButton", "Breach");
    Click("UseButton");
    EXPECT_THAT(RowLabels(library->RowsRoot),
                ElementsAre("AUTOMATIC BUILD  [DEFAULT]", "Breach  [IN USE]", "Assault"));
    // Rows count from the automatic build at 0, so Build_2 is Assault. As a favourite it rises
    // above Breach to place 1.
    Click("Build_2");
    Click("FavoriteButton");
    EXPECT_EQ(RowLabels(library->RowsRoot)[1], "Assault  [FAVORITE]");
    EXPECT_EQ(Status(), "UNSAVED CHANGES");
    // Five kinds of change have been made by now, and the profile must still hold none of them.
    EXPECT_THAT(profile->Builds, IsEmpty());

    Click("SaveButton");
    EXPECT_EQ(std::pair(syncRequests, changes), std::pair(1, 1));
    // Restarting the stores makes the next reading come from what was written, not from the
    // objects the library has changed in memory.
    test::RestartStores();
    EXPECT_EQ(PerfilStore::Atual()->Builds.size(), 2u);
    EXPECT_EQ(PerfilStore::Atual()->Rota("Top")->Build, "Breach");
}

// A tall window holds the library as its band of 5:4 does, lower by the band's top, and the
// library answers there: a click, a dialog, typing.
TEST_F(LibraryWindowsTest, ATallWindowHoldsTheLibraryOfItsBandAndItAnswers) {
    // Opens the library at 960 wide and that height. The box is rounded to whole units, so that
    // tiny differences of layout do not decide the comparison.
    const auto windowAt = [&](int height) {
        Screen::SetResolution(960, height);
        Open();
        const Node* window = library->Owner().Find("Overlay/Window");
        const Rect box = window ? window->ScreenRect() : Rect();
        return Rect(RoundToInt(box.x), RoundToInt(box.y), RoundToInt(box.width),
                    RoundToInt(box.height));
    };
    // 960 by 768 is exactly 5:4. At a height of 1080 there are 312 units to spare, half of them
    // above the band, hence the 156.
    const Rect band = windowAt(768);
    Click("CloseButton");
    EXPECT_EQ(windowAt(1080), band.Moved(0, 156));
    Name("CreateButton", "Assault");
    EXPECT_EQ(RowLabels(library->RowsRoot).size(), 2u);
    EXPECT_EQ(Status(), "UNSAVED CHANGES");
    Click("SaveButton");
    EXPECT_EQ(syncRequests, 1);
    EXPECT_EQ(profile->Builds.size(), 1u);
}

// A window a pixel wide, as a desktop without a window manager allows, lays the library out in
// sound numbers, where a click meets no control and the answer to a save leaves no trace: back
// at a usual size the list, its rows and the save button are whole, and saving works.
TEST_F(LibraryWindowsTest, AWindowAPixelWideLeavesTheLibraryWholeAfterwards) {
    GiveBuild("Assault");
    GiveBuild("Siege");
    Open();
    // The save is left unanswered while the window shrinks, so that its answer arrives at the
    // width of one pixel.
    Click("SaveButton");
    Screen::SetResolution(1, 540);
    Step();
    const auto laidOutInNumbers = [&] {
        // Walks the whole tree, since a division by a vanishing size in a parent would spread to
        // the nodes under it.
        for (const Node* node : library->Owner().Subtree()) {
            EXPECT_TRUE(node->ScreenRect().Finite()) << node->Path();
        }
    };
    laidOutInNumbers();
    // The answer changes the status and unlocks the controls, so the layout is checked again after
    // it.
    library->SyncSucceeded();
    laidOutInNumbers();
    EXPECT_EQ(Status(), "SAVED AND SYNCED");
    // The only column there is, at its top, its middle and its last row, 539 of 540. None of these
    // clicks may save or close.
    for (const float y : {0.0f, 270.0f, 539.0f}) ClickAt({0, y});
    EXPECT_EQ(syncRequests, 1);
    EXPECT_TRUE(library->Aberto());

    Screen::SetResolution(1280, 720);
    Step();
    const Rect list = library->Owner().Find("Overlay/Window/ListPanel/RowsViewport")->ScreenRect();
    EXPECT_THAT(RowLabels(library->RowsRoot),
                ElementsAre("AUTOMATIC BUILD  [DEFAULT]", "Assault", "Siege  [IN USE]"));
    for (const Node* row : library->RowsRoot->Children()) {
        if (!row->ActiveSelf()) continue;
        // A row that lies wholly in the list equals its intersection with it. Both are snapped to
        // pixels first, so a fraction of one does not count as cut off.
        EXPECT_EQ(gui::SnapToPixels(row->ScreenRect().Intersection(list)),
                  gui::SnapToPixels(row->ScreenRect()))
            << row->name;
        EXPECT_TRUE(test::ShownWhole(row->Get<canvas::Text>("Label")->text)) << row->name;
    }
    Shot("library-after-a-window-a-pixel-wide");
    Click("SaveButton");
    // A second request shows that the answer given in the tiny window did release the lock.
    EXPECT_EQ(syncRequests, 2);
    library->SyncSucceeded();
    EXPECT_EQ(Status(), "SAVED AND SYNCED");
}

// The status line holds three lines in the narrowest window at the largest interface size; a
// refusal that needs more is shortened at a word, with the whole in its tooltip, and never spills
// onto the window's frame.
TEST_F(LibraryWindowsTest, ARefusalFitsTheStatusLineOrIsShortenedWithTheWholeInItsTooltip) {
    Screen::SetResolution(1280, 1024);
    // The size is set before the library opens, and so is the language in the loop below.
    ConfiguracoesJogo::InMemory().Interface = TamanhoDaInterface::Ampliada;
    // Two of the server's refusals, which stay whole, and one too long for the line.
    const std::string fits = "O servidor está sem espaço. Tente novamente mais tarde.";
    const std::string moved = "Os dados do servidor sumiram ou mudaram. Reinicie-o.";
    const std::string tooLong =
        "O perfil está cheio. Apague builds ou encurte filas de itens antes de salvar de novo.";
    for (const Textos::Idioma language : {Textos::Idioma::PtBr, Textos::Idioma::En}) {
        Textos::SetAtual(language);
        Open();
        for (const std::string& sentence : {fits, moved, tooLong}) {
            SCOPED_TRACE(sentence);
            library->SyncFailed(sentence, false);
            Step();
            // A sentence that fits is the label's text; a shortened one differs from the status
            // but carries it as the tooltip. Looking for either finds the line in both cases.
            const auto status =
                std::ranges::find_if(gui::LastFrame().labels, [&](const auto& label) {
                    return label.tooltip == Status() || label.text == Status();
                });
            ASSERT_NE(status, gui::LastFrame().labels.end());
            // Exactly the long sentence may be shortened: the test fails as well if a short one is
            // cut or if the long one is shown whole.
            EXPECT_EQ(status->text == Status(), sentence != tooLong) << status->text;
            // The ink is where the letters really fall; it equals its intersection with the
            // label's box only if nothing spills over.
            EXPECT_EQ(status->rect.Intersection(status->ink), status->ink) << status->text;
            const Rect window = library->Owner().Find("Overlay/Window")->ScreenRect();
            EXPECT_EQ(window.Intersection(status->rect), status->rect);
        }
        // Closing is possible because a refusal also ends the lock, and it lets the next language
        // start from a new opening.
        Click("CloseButton");
    }
}

TEST_F(LibraryWindowsTest, ClosingDropsTheDraft) {
    Open();
    Name("CreateButton", "Assault");
    Click("CloseButton");
    EXPECT_FALSE(library->Aberto());
    Open();
    // The reopened list comes from the profile again, which never got Assault, so the automatic
    // build stands alone.
    EXPECT_THAT(RowLabels(library->RowsRoot), ElementsAre("AUTOMATIC BUILD  [DEFAULT]  [IN USE]"));
}

TEST_F(LibraryWindowsTest, ARefusedNameKeepsTheDialogOpen) {
    GiveBuild("Assault");
    Open();
    // The first name differs from "Assault" only in case, the second is reserved even while the
    // interface is in English, and the third, of 49 characters, is too long.
    const std::pair<std::string, std::string> cases[] = {
        {"assault", "bl.errDuplicate"},
        {"PADRÃO", "bl.errReserved"},
        {std::string(49, 'x'), "bl.errNameLength"}};
    for (const auto& [name, key] : cases) {
        Name("CreateButton", name);
        EXPECT_EQ(Status(), "ERROR: " + Textos::T(key));
        EXPECT_TRUE(library->NameModal->Active());
        // The dialog is still open after a refusal, so it must be cancelled before the next case
        // can press the create button.
        Click("NameCancelButton");
    }
    Click("CreateButton");
    Type("Siege");
    // Return confirms as the button does, and the heading then shows the new build's name in
    // capitals.
    PressKey(Key::Return);
    EXPECT_EQ(library->SelectedName->text, "SIEGE");
}

TEST_F(LibraryWindowsTest, DeletingAsksAboutOneBuildAndReturnsItsLaneToTheAutomaticOne) {
    GiveBuild("Kept");
    // Given last, so it is the build in use on Top, which the question must mention.
    GiveBuild("Doomed");
    Open();
    Click("DeleteButton");
    EXPECT_TRUE(Shows("This build is used on: Top."));
    // Clicks where the row of Kept lies, behind the question. This must not change which build the
    // confirmation deletes.
    ClickAt(RectOf("Build_1").Position() + Vec2(10));
    Click("DeleteConfirmButton");
    // The lane loses its build with the deletion and falls back to the automatic one, not to Kept.
    EXPECT_THAT(RowLabels(library->RowsRoot),
                ElementsAre("AUTOMATIC BUILD  [DEFAULT]  [IN USE]", "Kept"));
}

TEST_F(LibraryWindowsTest, ASynchronisationLocksTheWindowUntilItIsAnswered) {
    Open();
    Click("SaveButton");
    for (const char* name : {"SaveButton", "CloseButton", "CreateButton", "UseButton"}) {
        EXPECT_FALSE(IsEnabled(name)) << name;
    }
    // The lock holds for a call from the program too, not only for the disabled button.
    library->Close();
    EXPECT_TRUE(library->Aberto());

    // A blank reason gives way to a general text after the prefix. The conflict also ends the
    // lock, so the same draft can be sent again.
    library->SyncFailed(" ", /*conflict=*/true);
    EXPECT_EQ(Status(), "CONFLICT: could not sync");
    // The save button is drawn enabled only in the next frame, so one must pass before the click.
    Step();
    Click("SaveButton");
    library->SyncSucceeded();
    EXPECT_EQ(Status(), "SAVED AND SYNCED");
    // One request for the first save and one for the retry; answers do not add any.
    EXPECT_EQ(syncRequests, 2);
}

TEST_F(LibraryWindowsTest, TheTrainingSquadIsNeitherStoredNorSynchronised) {
    // Training works on a copy, so changes to it can be told from changes to the profile in the
    // store.
    profile = std::make_shared<PerfilDto>(*profile);
    Open(/*persist=*/false);
    // Nothing has changed yet, so there is nothing to apply.
    EXPECT_FALSE(IsEnabled("SaveButton"));
    Name("CreateButton", "Drill");
    Click("SaveButton");
    EXPECT_EQ(Status(), "TRAINING CHANGES APPLIED");
    // The copy receives the build while the stored profile stays empty and no synchronisation is
    // asked for.
    EXPECT_EQ(profile->Builds.size(), 1u);
    EXPECT_THAT(PerfilStore::Atual()->Builds, IsEmpty());
    EXPECT_EQ(syncRequests, 0);
}

TEST_F(LibraryWindowsTest, AProfileBeyondItsRecordIsRefusedAndTheDraftKept) {
    GiveBuild("Spare");
    const BuildRef overfull = GiveBuild("Overfull");
    // One item over the limit, 4097 instead of 4096, put straight into the build without passing
    // through the queue window.
    overfull->OrdemDeCompra.assign(PerfilLimites::OrdemDeCompra + 1, Item(0));
    Open();
    Click("SaveButton");
    EXPECT_EQ(Status(), "ERROR: The queue has reached its limit of 4096 items.");
    EXPECT_EQ(syncRequests, 0);
    // The refusal leaves both builds where they were. The deletion below then works on the same
    // draft, without opening the library again.
    EXPECT_EQ(profile->Builds.size(), 2u);

    // Overfull was given last and is the selected build, so it is the one that goes; what is left
    // fits, and the save is accepted.
    Click("DeleteButton");
    Click("DeleteConfirmButton");
    Click("SaveButton");
    EXPECT_EQ(syncRequests, 1);
    EXPECT_EQ(profile->Builds.size(), 1u);
}

TEST_F(LibraryWindowsTest, AQueueIsEditedAppliedAndSaved) {
    GiveBuild("Assault");
    Open();
    Click("EditQueueButton");
    // Selects the item with index 2 and shows it on the card; the queue stays empty, so there is
    // nothing to apply.
    ClickOn(Row(queue->CatalogRoot, 2));
    EXPECT_TRUE(Shows("EMPTY QUEUE")) << "a tap only inspects";
    EXPECT_FALSE(IsEnabled("ApplyButton"));

    // By catalogue index the queue runs: 2 added; 0 added and its repeat ignored, giving 2 0; 1
    // added, 2 0 1; the last moved up, 2 1 0; the first duplicated, 2 2 1 0; the third removed and
    // brought back by the undo.
    Click("AddSelectedButton");
    QuickAdd(0);
    QuickAdd(0);  // too soon after the last
    QuickAdd(1);
    ClickInEntry(2, "UpButton");
    ClickInEntry(0, "DuplicateButton");
    ClickInEntry(2, "RemoveButton");
    Click("UndoButton");
    // The undo covers one removal and its button goes once it is used.
    EXPECT_FALSE(Has("UndoButton"));
    EXPECT_EQ(RowLabels(queue->QueueRoot).back(), "04  " + Item(0));

    Click("ApplyButton");
    EXPECT_FALSE(queue->Owner().Active());
    EXPECT_EQ(Status(), "UNSAVED CHANGES");
    // Applying reaches only the library's draft; the profile gets the queue with the save that
    // follows.
    EXPECT_THAT(SavedQueue(), IsEmpty());
    Click("SaveButton");
    EXPECT_THAT(SavedQueue(), ElementsAre(Item(2), Item(2), Item(1), Item(0)));

    // What is applied while the server answers is not part of that answer.
    Click("EditQueueButton");
    // The save above is still unanswered, and the queue can be edited meanwhile. When the answer
    // comes, this removal is newer than what was sent, so the status must not say that everything
    // is saved.
    ClickInEntry(0, "RemoveButton");
    Click("ApplyButton");
    library->SyncSucceeded();
    EXPECT_EQ(Status(), "UNSAVED CHANGES");
}

TEST_F(LibraryWindowsTest, ClosingTheQueueDiscardsItAndLeavesTheLibraryOpen) {
    GiveBuild("Assault", {0});
    Open();
    Click("EditQueueButton");
    QuickAdd(1);
    // Both windows have a button of this name, so the queue's own is clicked through its handle.
    ClickOn(queue->CloseButton->Owner());
    // The library's draft never heard of the added item, so it still counts as unchanged.
    EXPECT_EQ(Status(), "LOCAL DRAFT - NO CHANGES");
    Click("EditQueueButton");
    EXPECT_THAT(RowLabels(queue->QueueRoot), ElementsAre("01  " + Item(0)));
}

TEST_F(LibraryWindowsTest, AStaleQueueCannotBeAppliedUntilItIsMended) {
    // The build carries the current catalogue version; it is the name "Withdrawn", which the
    // catalogue lacks, that makes the queue stale.
    GiveBuild("Old", {0, 1})->OrdemDeCompra.push_back("Withdrawn");
    Open();
    Click("EditQueueButton");
    EXPECT_TRUE(Shows("REVIEW REQUIRED"));
    EXPECT_TRUE(Shows("INVALID ITEM"));
    // Moving the invalid entry from place 2 to place 1 mends nothing. Once it is removed from
    // there, only items 0 and 1 remain and applying is allowed.
    ClickInEntry(2, "UpButton");
    EXPECT_FALSE(IsEnabled("ApplyButton"));
    ClickInEntry(1, "RemoveButton");
    EXPECT_TRUE(IsEnabled("ApplyButton"));
}

TEST_F(LibraryWindowsTest, TheAutomaticBuildsQueueIsReadOnly) {
    Open();
    Click("EditQueueButton");
    EXPECT_EQ(queue->WarningText->text, Textos::T("bl.queueLocked"));
    EXPECT_FALSE(IsEnabled("AddSelectedButton") || IsEnabled("ApplyButton"));
    // A fresh profile uses the automatic build, for which the window offers no items at all.
    EXPECT_THAT(RowLabels(queue->CatalogRoot), IsEmpty());
}

TEST_F(LibraryWindowsTest, AScreenWithoutItsAddButtonGetsACopyOfApply) {
    GiveBuild("Assault");
    // A separate screen, without the library around it, so that it can be altered before the queue
    // window's code is attached.
    Node& window = *BuildLibraryScreen().Find("ItemQueue");
    // The button goes before Add, because the component looks for its controls when it is
    // attached.
    window.FindNamed("AddSelectedButton")->Destroy();
    ItemQueueVisualUI& bare = window.Add<ItemQueueVisualUI>();
    const Node* add = bare.DetailTitle->Owner().Parent()->Find("AddSelectedButton");
    ASSERT_NE(add, nullptr);
    // The copy must bear its own label and not the one it took over from the apply button.
    EXPECT_EQ(add->Get<canvas::Text>("Label")->text, "ADD");

    bare.Open(profile, profile->Rota("Top")->BuildId, nullptr);
    // The handler is called directly, with no pointer and no frame. Nothing was chosen, so it adds
    // the item that the card shows on opening, the first of the catalogue.
    add->Get<canvas::Button>()->onClick();
    EXPECT_THAT(RowLabels(bare.QueueRoot), ElementsAre("01  " + Item(0)));
}

TEST_F(LibraryWindowsTest, TheLastUnderstoodSwitchDecidesTheQueueFeature) {
    std::vector<std::string>& arguments = Process::Facts().arguments;
    const std::vector<std::string> before = arguments;
    // The second switch overrides the first although its case differs, and "maybe" is not
    // understood and changes nothing, so the feature ends up off.
    arguments = {"game", "-item-explicit-add-v1=on", "-ITEM-explicit-add-v1=OFF",
                 "-item-explicit-add-v1=maybe"};
    Open();
    EXPECT_FALSE(Has("EditQueueButton"));
    // The arguments belong to the whole process; they are put back and the answer forgotten, so
    // that later tests find the feature as usual.
    arguments = before;
    ItemQueueFeature::Reset();
}

// The summary may wrap in a narrow window, and the footer then grows: the comparison under it stays
// in view, both lines.
TEST_F(LibraryWindowsTest, TheQueuesSummaryAndComparisonStayInViewInNarrowWindows) {
    GiveBuild("Assalto", {20});
    Open();
    Click("EditQueueButton");
    test::ForEachNarrowSetting([&] {
        // Opened again for each setting, so that the texts are laid out for the window and
        // interface size of that turn.
        queue->Open(profile, profile->Rota("Top")->BuildId, nullptr);
        Step();
        // Makes sure that the comparison really has two lines, without which the check of its
        // whole text would prove less.
        EXPECT_THAT(queue->ComparisonText->text, testing::HasSubstr("\n"));
        EXPECT_TRUE(test::ShownWhole(queue->SummaryText->text));
        EXPECT_TRUE(test::ShownWhole(queue->ComparisonText->text));
    });
}

// At 16:9 and wider the footer keeps the band's height, a control and 32 units, however the summary
// wraps: what does not fit in its reading area scrolls there.
TEST_F(LibraryWindowsTest, AWideQueueWindowsFooterKeepsItsHeightWhenTheSummaryWraps) {
    // Twelve items make a long summary, which has to wrap.
    GiveBuild("Assalto", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    Open();
    Click("EditQueueButton");
    test::ForEachWideSetting([&] {
        queue->Open(profile, profile->Rota("Top")->BuildId, nullptr);
        Step();
        const Node* footer = queue->Owner().Find("Overlay/Window/Footer");
        const Node* apply = footer ? footer->Find("ApplyButton") : nullptr;
        // Stops here if the footer or its button is missing, because the next line reads the sizes
        // of both.
        ASSERT_TRUE(apply);
        EXPECT_NEAR(footer->Size().y, apply->Size().y + 32, 0.01f);
    });
}

// In a narrow window the item's card lies above the queue: it keeps its heading line, attributes
// and components in view, the queue keeps its entries whole (both of them, unless the interface is
// enlarged), and the summary wraps only between its parts.
TEST_F(LibraryWindowsTest, ANarrowQueueWindowShowsTheItemTheEntriesAndAWholeSummary) {
    GiveBuild("Assalto", {0, 1});
    Open();
    Click("EditQueueButton");
    // Keeps the first three sections, which are parted by blank lines: "A\n\nB\n\nC\n\nD" gives
    // "A\n\nB\n\nC". With fewer than three gaps the search ends at npos and the whole text is
    // kept.
    const auto firstLines = [](std::string_view description) {
        std::size_t end = 0;
        for (int section = 0; section < 3 && end != std::string_view::npos; ++section) {
            end = description.find("\n\n", end + 1);
        }
        return description.substr(0, end);
    };
    test::ForEachNarrowSetting([&] {
        queue->Open(profile, profile->Rota("Top")->BuildId, nullptr);
        Step();
        const canvas::Text& body = *queue->DetailBody;
        const std::string_view shown = firstLines(body.text);
        // The body may be taller than the area it scrolls in, so only the height of these
        // sections, wrapped at the body's width, is compared with that area. Half a unit allows
        // for rounding.
        EXPECT_LE(gui::TextHeight(shown, body.style, body.Owner().Size().x),
                  body.Owner().Parent()->Size().y + 0.5f);

        EXPECT_TRUE(test::ShownWhole("01  " + Item(0)));
        EXPECT_TRUE(test::ShownWhole("Attack  |  " + Textos::T("iq.gold", 300)));
        if (ConfiguracoesJogo::InMemory().Interface != TamanhoDaInterface::Ampliada) {
            EXPECT_TRUE(test::ShownWhole("02  " + Item(1)));
        }

        const canvas::Text& summary = *queue->SummaryText;
        const Vec2 box = summary.Owner().Size();
        // Lays the summary out once more with its own box and style to learn where its lines
        // break.
        const gui::TextLayout lines =
            gui::LayOutText({0, 0, box.x, box.y}, summary.text, summary.style);
        // Each line but the last must end at a separator. Adding 1 to the index, instead of taking
        // 1 from the size, keeps the loop right when there are no lines.
        for (std::size_t line = 0; line + 1 < lines.lines.size(); ++line) {
            EXPECT_THAT(lines.lines[line].text, testing::EndsWith("|")) << summary.text;
        }
    });
}

// The card's name stands in a strip beside the description there; even the catalogue's widest word
// keeps whole. A line may end at a space or after a hyphen.
TEST_F(LibraryWindowsTest, ANarrowQueueWindowBreaksAnItemsNameOnlyBetweenWords) {
    // Measures in capitals, as the card shows the name, and splits at spaces and then at hyphens.
    // A part of a hyphenated word is measured with a hyphen: "ANTI-TANK" gives "ANTI-" and
    // "TANK-".
    const auto widestWord = [&](std::string_view name) {
        float widest = 0;
        for (const std::string& word : Split(ToUpper(name), ' ')) {
            for (std::string part : Split(word, '-')) {
                if (part.size() < word.size()) part += '-';
                widest = std::max(widest, gui::TextWidth(part, queue->DetailTitle->style));
            }
        }
        return widest;
    };
    // The queue must be open before anything is measured, because the widths depend on the style
    // of its title.
    Open();
    Click("EditQueueButton");
    const std::vector<ItemDto>& items = CatalogoStore::Atual().Itens;
    const auto widest = std::ranges::max_element(
        items, {}, [&](const ItemDto& item) { return widestWord(item.Nome); });
    // The distance from the start of the list is the item's index, which is what GiveBuild takes.
    GiveBuild("Assalto", {static_cast<int>(widest - items.begin())});
    test::ForEachNarrowSetting([&] {
        queue->Open(profile, profile->Rota("Top")->BuildId, nullptr);
        Step();
        // The click puts the entry's item on the card; the assertion after it makes sure that this
        // is the name being measured.
        ClickOn(Row(queue->QueueRoot, 0));
        ASSERT_EQ(queue->DetailTitle->text, ToUpper(widest->Nome));
        // The width is measured again in each setting, since the title's style may change with it.
        EXPECT_LE(widestWord(widest->Nome), queue->DetailTitle->Owner().Size().x + 0.5f);
        EXPECT_TRUE(test::ShownWhole(queue->DetailTitle->text));
    });
}

// Walks through the states of both windows, taking a picture of each and checking that the
// controls lie on the screen.
class LibraryWindowsLookTest : public LibraryWindowsTest {
protected:
    // Texts may overflow their own boxes here, so it is the pictures that tell the rest.
    static void Look(std::string_view state) {
        // State, width, interface factor and language together give each picture a name of its
        // own, so no setting overwrites another's.
        const std::string name = fmt::format("{}-{}-{:.1f}-{}", state, Screen::Width(),
                                             ConfiguracoesJogo::FatorInterface(), L("pt", "en"));
        Shot(name);
        const Rect window(0, 0, Screen::Width(), Screen::Height());
        for (const gui::ControlRecord& control : gui::LastFrame().controls) {
            // A control in a scroll view may rightly lie outside the window until it is scrolled
            // to.
            if (control.scrollView >= 0) continue;
            EXPECT_EQ(gui::SnapToPixels(control.rect.Intersection(window)),
                      gui::SnapToPixels(control.rect))
                << name << ": " << control.id.name;
        }
    }

    void LookAtEveryState() {
        // Each walk starts from a new copy of the stored profile, so the builds given below do not
        // pile up from one setting to the next.
        profile = std::make_shared<PerfilDto>(*PerfilStore::Atual());
        Open(/*persist=*/false);
        Look("library-empty");
        Click("EditQueueButton");
        Look("queue-locked");
        queue->Close();
        Step();
        // The name is reserved, so the dialog stays open and the picture shows it with the
        // refusal.
        Name("CreateButton", "padrão");
        Look("library-naming");
        Click("NameCancelButton");
        Name("CreateButton", "Assalto");
        Click("EditQueueButton");
        Look("queue-empty");

        // These builds go straight into the profile, behind the library's draft, so the library is
        // opened again to show them.
        for (const char* name : {"Cerco", "Linha de frente", "Emboscada"}) GiveBuild(name);
        // A long name and seven items fill the row and the queue for the remaining pictures.
        GiveBuild("Demolição pesada contra torres e núcleos rivais", {20, 35, 3, 44, 50, 28, 41});
        Open();
        Look("library-full");
        Click("DeleteButton");
        Look("library-deleting");
        Click("DeleteCancelButton");
        Click("EditQueueButton");
        QuickAdd(1);
        Look("queue-full");
    }
};

TEST_F(LibraryWindowsLookTest, EveryControlIsOnScreenInBothLanguagesAndAllSizes) {
    using enum TamanhoDaInterface;
    // Four window settings in two languages make eight walks of seven states each, 56 pictures
    // when painting is on.
    for (const auto& [width, size] :
         {std::pair(1280, Compacta), {1280, Ampliada}, {960, Padrao}, {900, Ampliada}}) {
        for (const Textos::Idioma language : {Textos::Idioma::PtBr, Textos::Idioma::En}) {
            // Resolution, interface size and language are all set before the walk opens the
            // library, so its first frame already uses them.
            Screen::SetResolution(width, 720);
            ConfiguracoesJogo::InMemory().Interface = size;
            Textos::SetAtual(language);
            LookAtEveryState();
        }
    }
}

}  // namespace
}  // namespace kvr
