// The build library: the window in which one lane's saved builds are managed, on a draft of the
// profile that only SAVE carries over.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/build-editing/window_sounds.h"
#include "client/ui-toolkit/canvas/build_library_visual_row.h"
#include "client/ui-toolkit/canvas/library_queue_labels.h"
#include "contract/perfil.h"
#include "platform/canvas/controls.h"
#include "platform/canvas/graphics.h"

namespace kvr {

class ItemQueueVisualUI;

class BuildLibraryVisualUI final : public canvas::Component {
public:
    using Callback = std::function<void()>;

    // Builds the whole screen, hidden, with the queue window inside it. The stage owns it.
    static BuildLibraryVisualUI* Create();

    bool Aberto() const { return Owner().ActiveSelf(); }

    // `requestSync` must be answered once, by SyncSucceeded or SyncFailed. `changed` is called
    // when a save has rewritten the profile.
    void Open(std::shared_ptr<PerfilDto> profile, std::string routeName, bool persistChanges,
              Callback requestSync, Callback changed, Callback onClosed);
    // Refused during a synchronisation. Unsaved changes are dropped.
    void Close();

    // An empty message stands for the usual one.
    void SyncSucceeded(std::string_view message = "");
    void SyncFailed(std::string_view message, bool conflict);

    void OpenItemQueue(ItemQueueVisualUI& queue);

    void Awake() override;

    // The parts of the screen, found by their names.
    Handle<canvas::Node> RowsRoot;
    Handle<BuildLibraryVisualRow> RowTemplate;
    Handle<canvas::Text> OperatorLabel, SelectedName, SelectedMetadata, SyncStatus, EmptyText;
    Handle<canvas::Button> CloseButton, CreateButton, RenameButton, DuplicateButton, FavoriteButton;
    Handle<canvas::Button> MoveUpButton, MoveDownButton, DeleteButton, UseButton, SaveButton;

    Handle<canvas::Node> ModalScrim, NameModal, DeleteModal;
    Handle<canvas::Text> NameModalTitle, NameError, DeleteMessage;
    Handle<canvas::InputField> NameInput;
    Handle<canvas::Button> NameConfirmButton, NameCancelButton;
    Handle<canvas::Button> DeleteConfirmButton, DeleteCancelButton;

private:
    friend struct QaAccess;

    enum class NameOperation { Create, Rename, Duplicate };

    void FindParts();
    void WireButtons();

    BuildRef CurrentBuild() const;  // null for a lane without an operator
    BuildRef CurrentCustomBuild() const;
    std::vector<std::string> RoutesUsing(const BuildSalvaDto& build) const;

    void Refresh();
    void AddRow(const BuildSalvaDto& build);
    void ShowDetails(const BuildSalvaDto& build);
    void RefreshActions();
    void ShowDialog(const Handle<canvas::Node>& dialog);  // null hides both
    void ShowError(std::string_view sentence);
    void MarkDirty(std::string_view eventName);

    void Select(std::string id);
    void OpenNameModal(NameOperation operation);
    void ConfirmName();
    void ToggleFavorite();
    void Move(int delta);
    void OpenDeleteModal();
    void ConfirmDelete();
    void UseSelected();
    void SaveAndSync();

    std::shared_ptr<PerfilDto> source;
    std::shared_ptr<PerfilDto> draft;  // the queue window applies its work to this
    std::string route;
    std::string operatorName;
    std::string selectedId;
    bool persist = false;  // off for the training squad
    bool dirty = false;
    bool syncing = false;
    NameOperation nameOperation = NameOperation::Create;
    Callback saveRequested;
    Callback selectionChanged;
    Callback closed;

    std::vector<Handle<canvas::Node>> spawnedRows;
    Handle<ItemQueueVisualUI> itemQueue;
    LibraryQueueLabels localizedLabels;
    WindowSounds sounds;
};

}  // namespace kvr
