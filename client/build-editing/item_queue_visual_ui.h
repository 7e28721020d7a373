// The window in which a custom build's purchase order is edited. It works on its own copy of the
// library's draft, and APPLY hands the queue back.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/build-editing/window_sounds.h"
#include "client/ui-toolkit/canvas/library_queue_labels.h"
#include "contract/perfil.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls.h"
#include "platform/canvas/graphics.h"

namespace kvr {

class BuildLibraryVisualUI;

class ItemQueueFeature {
public:
    // Decided on the first read, from the environment and then the command line.
    static bool Enabled();
    static bool Parse(std::string_view value, bool fallback);

    static void Reset();
};

class ItemQueueVisualUI final : public canvas::Component {
public:
    void Open(std::shared_ptr<PerfilDto> profile, std::string selectedBuildId,
              std::function<void()> onChanged);
    // Read-only; an empty message stands for the usual one.
    void OpenUnavailable(std::string_view message);
    void Close();

    void Awake() override;

    // The parts of the screen, found by their names.
    Handle<canvas::Group> ScreenGroup;
    Handle<canvas::Text> BuildNameText, CatalogVersionText, DetailTitle, DetailBody;
    Handle<canvas::Text> SummaryText, ComparisonText, WarningText, EmptyQueueText, ToastText;
    Handle<canvas::Node> CatalogRoot, QueueRoot, ToastPanel;
    Handle<canvas::Button> CatalogTemplate, QueueTemplate;
    Handle<canvas::Button> CloseButton, ApplyButton, UndoButton;

private:
    friend struct QaAccess;

    static constexpr double NeverAdded = -10;

    void FindParts();
    void SetVisible(bool visible);
    void Forget();
    bool NeedsReview() const;

    void RefreshAll();
    void RefreshCatalog();
    void RefreshQueue();
    void RefreshDetail();
    void RefreshSummary();
    void ShowToast(std::string_view message, bool canUndo = false);
    void HideToast();

    void SelectItem(std::string name);
    void QuickAdd(std::string name);
    void AddSelected();
    void RemoveAt(int index);
    void MoveAt(int index, int delta);
    void DuplicateAt(int index);
    // `change` edits the draft or sets the error, and returns the toast for a success.
    using Change = std::function<std::string(std::string& error)>;
    void Mutate(std::string_view eventName, const Change& change);
    void Undo();
    void Apply();

    std::shared_ptr<PerfilDto> source;
    std::shared_ptr<PerfilDto> draft;
    BuildRef draftBuild;
    std::string buildId;
    std::string selectedItem;
    std::optional<QueueMutationSnapshot> undoSnapshot;
    std::function<void()> changed;
    bool editable = false;
    bool dirty = false;
    std::string lastQuickItem;
    double lastQuickAt = NeverAdded;

    Handle<canvas::Button> addSelectedButton;
    LibraryQueueLabels localizedLabels;
    WindowSounds sounds;
};

// Joins the library's EDIT QUEUE button to the queue window, when the feature is on.
class BuildLibraryItemQueueBridge final : public canvas::Component {
public:
    Handle<BuildLibraryVisualUI> Library;
    Handle<ItemQueueVisualUI> Queue;
    Handle<canvas::Button> OpenButton;

    void Open();

    void Awake() override;
};

}  // namespace kvr
