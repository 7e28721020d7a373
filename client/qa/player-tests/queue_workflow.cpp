// The scripted player at the build library and the item queue.

#include "client/build-editing/build_library_visual_ui.h"
#include "client/build-editing/item_queue_visual_ui.h"
#include "client/core/stores/perfil_store.h"
#include "client/qa/evidence.h"
#include "client/qa/photograph.h"
#include "client/qa/player-tests/driver_screens.h"
#include "client/qa/player-tests/lobby_queue_player_qa.h"
#include "client/qa/qa_access.h"
#include "contract/perfil_codec.h"

namespace kvr {
namespace {

using canvas::Button;
using ProfileRef = std::shared_ptr<PerfilDto>;

constexpr double LibrarySeconds = 0.2;
constexpr double DoubleTapSeconds = 0.4;  // the window ignores a quicker repeat of an addition
// Bounds the clearing loop in case the remove button stops having an effect.
constexpr int MostRemovals = 64;

// The names passed here have to match the tables of QaAccess::Find, as text and not as members, so
// the compiler doesn't notice a name changed on one side only.
template <class T, class Window>
const T& Read(Window& window, std::string_view name) {
    return QaAccess::Member<T>(window, name, "Model field absent: ");
}

// The row itself when the name is empty; null when there is no such row or control.
Button* RowControl(const canvas::Node& root, const Button* rowTemplate, std::size_t index,
                   std::string_view name) {
    for (const canvas::Node* row : root.Children()) {
        Button* button = row->Get<Button>();
        // The template and inactive rows sit among the children but don't count. With the children
        // template, A, hidden B and C, index 1 is C.
        if (!button || button == rowTemplate || !row->Active()) continue;
        if (index-- == 0) return name.empty() ? button : row->Get<Button>(name);
    }
    return nullptr;
}

// Fetched again for each use instead of being kept, and required to have its queue, so that
// callers can use both without a check.
const BuildLibraryItemQueueBridge& RequireBridge(const BuildLibraryVisualUI& library) {
    const BuildLibraryItemQueueBridge* bridge = FindQueueBridge(library);
    Require(bridge && bridge->Queue, "Actual queue bridge absent.");
    return *bridge;
}

}  // namespace

// The order matters, as each step starts from the state the one before it left: the automatic
// visit stores the queue window and the original source, the custom build supplies an editable
// draft, clearing it makes the counts of the additions exact, and the undo leaves it empty again
// for the reordering. Applying comes last because it closes the queue.
Routine LobbyQueuePlayerQA::QueueWorkflow() {
    library = OpenLibraryOfTopLane(*driver, "Actual library entry absent.");
    Require(library && library->Aberto(), "Actual library did not open.");
    co_await RealSeconds(LibrarySeconds);
    co_await RenderBoundary();

    co_await TryAutomaticQueue();
    co_await OpenCustomQueue();
    co_await EmptyQueue();
    co_await AddAndUndo();
    // The last addition was of catalog row 0, and the next step adds the same row again; without
    // the pause it could be ignored as a repeat.
    co_await RealSeconds(DoubleTapSeconds);
    co_await AddAndReorder();
    ApplyQueue();
}

Routine LobbyQueuePlayerQA::TryAutomaticQueue() {
    queue = RequireBridge(*library).Queue;
    // Has to be taken before the first click, or a change made by that click would become part of
    // the reference.
    originalLibrarySource = LibrarySource();
    const BuildRef build = CurrentLibraryBuild();
    Require(build && build->Kind == BuildKind::Automatic, "Expected default automatic build.");
    Click(RequireBridge(*library).OpenButton.Get(), "Automatic queue opens through bridge");
    co_await RenderBoundary();

    CanvasChecks::QueueGeometry(queue.Get());
    // The queue window holds no draft for an automatic build, which is how the test tells that it
    // can't be edited.
    Require(!QueueDraft(), "Automatic build unexpectedly editable.");
    Require(!queue->ApplyButton->interactable, "Automatic apply enabled.");
    // The click is sent although the button is disabled, because the flag alone doesn't show that
    // the handler stays quiet. The serialized source is then compared with the one taken at the
    // start.
    Click(queue->ApplyButton.Get(), "Disabled automatic apply leaves source unchanged",
          ButtonState::Disabled);
    Require(LibrarySource() == originalLibrarySource, "Automatic queue changed source.");
    co_await PhotoOfQueue("fila-automatica-protegida");

    Click(queue->CloseButton.Get(), "Close automatic queue");
    co_await RenderBoundary();
}

Routine LobbyQueuePlayerQA::OpenCustomQueue() {
    Click(library->CreateButton.Get(), "Create custom build modal");
    co_await RenderBoundary();

    Require(library->NameModal->Active(), "Creation modal did not open.");
    // The name is put into the field directly, for example "QA queue en"; only the buttons around
    // it are clicked.
    library->NameInput->text = "QA queue " + language;
    Click(library->NameConfirmButton.Get(), "Confirm creates custom build via production handler");
    co_await RenderBoundary();

    const BuildRef build = CurrentLibraryBuild();
    Require(build && build->Kind == BuildKind::Custom, "Create did not select custom build.");
    Click(RequireBridge(*library).OpenButton.Get(), "Open custom queue through bridge");
    co_await RenderBoundary();
}

Routine LobbyQueuePlayerQA::EmptyQueue() {
    // Row 0 is removed again and again, since the next entry moves up into its place, and the wait
    // gives the window a frame to redraw its rows. A queue of 64 entries can still be cleared; one
    // of 65 fails the check below.
    for (int removals = 0; removals < MostRemovals && !QueueItems().empty(); ++removals) {
        Click(QueueControl(0, "RemoveButton"), "Remove occurrence from draft");
        co_await RenderBoundary();
    }
    Require(QueueItems().empty(), "Could not clear copied queue through controls.");
    co_await PhotoOfQueue("fila-custom-vazia");
}

Routine LobbyQueuePlayerQA::AddAndUndo() {
    const std::vector<std::string> before = QueueItems();
    // An empty name clicks the row itself, which selects the item for inspection, unlike the add
    // button inside it.
    Click(CatalogControl(0, ""), "Inspecting item must not mutate queue");
    Require(QueueItems() == before, "Inspection mutated queue.");
    co_await RenderBoundary();

    Click(CatalogControl(0, "QuickAddButton"), "QuickAdd adds occurrence to draft only");
    Require(QueueItems().size() == 1, "QuickAdd did not add one occurrence.");
    // The library's build must keep its old purchase order while the queue is being edited; only
    // the apply button may carry the draft over.
    Require(CurrentLibraryBuild()->OrdemDeCompra != QueueItems(),
            "Draft mutation leaked to library before apply.");
    co_await PhotoOfQueue("fila-custom-adicionada");

    Click(queue->UndoButton.Get(), "Undo restores previous queue");
    Require(QueueItems().empty(), "Undo did not restore empty queue.");
    co_await PhotoOfQueue("fila-custom-desfeita");
}

Routine LobbyQueuePlayerQA::AddAndReorder() {
    Click(CatalogControl(0, "QuickAddButton"), "Add first occurrence");
    co_await RenderBoundary();
    Click(CatalogControl(1, "QuickAddButton"), "Add second distinct occurrence");
    co_await RenderBoundary();

    // The entries must differ, or a swap couldn't be seen. From A, B, moving row 1 up has to give
    // B, A, which the local swap predicts before the draft is read again.
    std::vector<std::string> items = QueueItems();
    Require(items.size() == 2 && items[0] != items[1], "Two distinct queue entries required.");
    Click(QueueControl(1, "UpButton"), "Move second occurrence up");
    std::swap(items[0], items[1]);
    Require(QueueItems() == items, "Reorder did not change occurrence order.");
    co_await PhotoOfQueue("fila-custom-reordenada");
}

void LobbyQueuePlayerQA::ApplyQueue() {
    // Copied before the click, since applying closes the queue, and the list is needed afterwards
    // for the comparison.
    const std::vector<std::string> items = QueueItems();
    Click(queue->ApplyButton.Get(), "Apply copies queue to library draft and closes queue");
    Require(!queue->Owner().Active() && CurrentLibraryBuild()->OrdemDeCompra == items,
            "Apply did not commit to library draft.");
    // Applying reaches the library's draft and goes no further: neither the library's source nor
    // the stored profile may change until the library itself is saved. Both are compared in
    // serialized form.
    Require(LibrarySource() == originalLibrarySource,
            "Queue apply changed real profile before save.");
    Require(PerfilCodec::Serializar(*PerfilStore::Atual()) == originalProfile,
            "QA interaction changed product profile.");
}

Routine LobbyQueuePlayerQA::PhotoOfQueue(std::string screen) {
    // This first measurement is only a check, so that a bad layout fails before a picture is
    // taken. The one after the photograph goes into the report.
    CanvasChecks::QueueGeometry(queue.Get());
    Shot shot{.screen = std::move(screen)};
    co_await Photo(shot);
    shot.geometry = CanvasChecks::QueueGeometry(queue.Get());
    if (const BuildRef draft = QueueDraft()) {
        shot.buildId = draft->Id;
        shot.buildKind = draft->Kind == BuildKind::Custom ? "Custom" : "Automatic";
        shot.queueLength = static_cast<int>(draft->OrdemDeCompra.size());
    }
    shots.push_back(std::move(shot));
}

// The interaction is recorded after the click has been checked, so a click that raises an error
// doesn't appear in the report.
void LobbyQueuePlayerQA::Click(const Button* button, std::string assertion, ButtonState expected) {
    interactions.push_back(CanvasChecks::Click(button, std::move(assertion), expected));
}

BuildRef LobbyQueuePlayerQA::CurrentLibraryBuild() const {
    PerfilDto& draft = *Read<ProfileRef>(*library, "draft");
    const std::string& selectedId = Read<std::string>(*library, "selectedId");
    for (const BuildRef& build : draft.Builds) {
        if (build->Id == selectedId) return build;
    }
    // Reached when no build in the draft has the selected id; the draft then resolves one for the
    // operator.
    return draft.ResolverBuild(Read<std::string>(*library, "operatorName"), selectedId, "padrão");
}

BuildRef LobbyQueuePlayerQA::QueueDraft() const {
    return Read<BuildRef>(*queue, "draftBuild");
}

// Returns a copy, so a list taken before a click can be compared with one taken after it. A
// missing draft gives an empty list as well.
std::vector<std::string> LobbyQueuePlayerQA::QueueItems() const {
    const BuildRef draft = QueueDraft();
    return draft ? draft->OrdemDeCompra : std::vector<std::string>();
}

Button* LobbyQueuePlayerQA::CatalogControl(std::size_t row, std::string_view name) const {
    return RowControl(*queue->CatalogRoot, queue->CatalogTemplate.Get(), row, name);
}

Button* LobbyQueuePlayerQA::QueueControl(std::size_t row, std::string_view name) const {
    return RowControl(*queue->QueueRoot, queue->QueueTemplate.Get(), row, name);
}

// Serialized so that profiles are compared by content and not by which object they are.
Bytes LobbyQueuePlayerQA::LibrarySource() const {
    return PerfilCodec::Serializar(*Read<ProfileRef>(*library, "source"));
}

}  // namespace kvr
