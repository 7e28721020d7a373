/*
 * Lets the player edit the purchase queue of a custom build on a draft of the profile, and writes
 * it back on request. Open makes the draft, and each edit runs through Mutate, which keeps a
 * snapshot for one undo, refreshes the screen and shows a toast. Apply copies the queue into the
 * source profile and calls the opener's callback; Close drops the draft. ItemQueueFeature decides
 * whether this is available, and BuildLibraryItemQueueBridge hides the library's button when it is
 * not. Awake must run before the other screen methods, since it finds the parts that they use.
 */
#include "client/build-editing/item_queue_visual_ui.h"

#include <fmt/core.h>

#include "base/error.h"
#include "base/text.h"
#include "client/build-editing/build_library_screen.h"
#include "client/build-editing/build_library_visual_ui.h"
#include "client/build-editing/editor_kit.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/product_telemetry.h"
#include "client/ui-toolkit/canvas/command_deck_canvas_surface.h"
#include "client/ui-toolkit/canvas/industrial_canvas_adapter.h"
#include "client/ui-toolkit/text/textos.h"
#include "contract/inventario.h"
#include "platform/app/process.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

using canvas::Node;
using editor::QueueCost;

constexpr int SortingOrder = 235;  // above the library
constexpr double QuickAddRepeatSeconds = 0.35;

// Empty until the first call of Enabled, which fills it; Reset empties it again.
std::optional<bool> featureEnabled;

const Catalogo* TheCatalog() {
    return &CatalogoStore::Atual();
}

// Goes by code points, so that an accented letter is kept whole. "Long Sword +1" gives
// "LongSword1".
std::string SafeName(std::string_view name) {
    std::string safe;
    for (const char32_t character : ToUtf32(name)) {
        if (IsLetterOrDigit(character)) AppendCodePoint(safe, character);
    }
    return name.empty() ? "item" : safe;
}

std::string Section(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& line) { return IsBlank(line); });
    return lines.empty() ? Textos::T("iq.none") : Trim(Join(lines, "\n"));
}

std::string Describe(const ItemDto& item) {
    std::vector<std::string> effects = item.Passivas;
    // An item without an active effect adds a blank line here, which Section drops.
    effects.push_back(item.Ativo);
    return Textos::T("iq.description", item.Categoria, item.Tier, item.CustoTotal,
                     Section(item.Atributos), Section(item.Componentes), Section(effects));
}

void ClearRows(const canvas::Button& model) {
    // The template is a child of the same list and has to stay, because AddRow clones it.
    for (Node* row : model.Owner().Parent()->Children()) {
        if (row != &model.Owner()) row->Destroy();
    }
}

Node& AddRow(const canvas::Button& model, std::string name, std::string label) {
    Node& row = model.Owner().CloneInto(*model.Owner().Parent());
    row.name = std::move(name);
    row.SetActive(true);
    row.Get<canvas::Text>("Label")->text = std::move(label);
    return row;
}

// An empty path is the row itself.
void Wire(const Node& row, std::string_view path, bool allowed, std::function<void()> click) {
    auto* button = path.empty() ? row.Get<canvas::Button>() : row.Get<canvas::Button>(path);
    button->interactable = allowed;
    button->onClick = std::move(click);
}

}  // namespace

// The default is on. The environment variable can change it, and the arguments are read after it
// in order, so the last one with a known value wins: "0" in the environment and
// "-item-explicit-add-v1=on" as an argument give true. The answer is cached, which also limits the
// telemetry event to one until Reset.
bool ItemQueueFeature::Enabled() {
    if (featureEnabled) return *featureEnabled;
    constexpr std::string_view Switch = "-item-explicit-add-v1=";
    bool enabled = Parse(Process::Environment("KVR_ITEM_EXPLICIT_ADD_V1").value_or(""), true);
    for (const std::string_view argument : Process::Arguments()) {
        if (EqualsIgnoreCase(argument.substr(0, Switch.size()), Switch)) {
            enabled = Parse(argument.substr(Switch.size()), enabled);
        }
    }
    featureEnabled = enabled;
    ProductTelemetry::Track(
        "feature_flag_evaluated",
        fmt::format("flag=item_explicit_add_v1 enabled={}", enabled ? "True" : "False"));
    return enabled;
}

bool ItemQueueFeature::Parse(std::string_view value, bool fallback) {
    const std::string word = ToLower(value);
    if (word == "1" || word == "true" || word == "on") return true;
    if (word == "0" || word == "false" || word == "off") return false;
    return fallback;
}

void ItemQueueFeature::Reset() {
    featureEnabled.reset();
}

void BuildLibraryItemQueueBridge::Awake() {
    Library = Owner().Get<BuildLibraryVisualUI>();
    FindPart(Queue, Owner(), "ItemQueue");
    FindPart(OpenButton, Owner(), "EditQueueButton");
    OpenButton->Owner().SetActive(ItemQueueFeature::Enabled());
    OpenButton->onClick = [this] { Open(); };
    Queue->Owner().SetActive(false);
}

void BuildLibraryItemQueueBridge::Open() {
    if (Library && Queue) Library->OpenItemQueue(*Queue);
}

// FindParts comes first: the rest uses its parts, and it may add the ADD button, which has to be
// in the tree when Refresh and Capture are given it.
void ItemQueueVisualUI::Awake() {
    FindParts();
    IndustrialCanvasAdapter::Refresh(Owner());
    localizedLabels.Capture(Owner());
    addSelectedButton->onClick = [this] { AddSelected(); };
    CloseButton->onClick = [this] { Close(); };
    ApplyButton->onClick = [this] { Apply(); };
    UndoButton->onClick = [this] { Undo(); };
    HideToast();
}

void ItemQueueVisualUI::FindParts() {
    Node& root = Owner();
    ScreenGroup = root.Get<canvas::Group>();
    FindPart(BuildNameText, root, "BuildNameText");
    FindPart(CatalogVersionText, root, "CatalogVersionText");
    FindPart(DetailTitle, root, "DetailTitle");
    FindPart(DetailBody, root, "DetailBody");
    FindPart(SummaryText, root, "SummaryText");
    FindPart(ComparisonText, root, "ComparisonText");
    FindPart(WarningText, root, "WarningText");
    FindPart(EmptyQueueText, root, "EmptyQueueText");
    FindPart(ToastText, root, "ToastText");
    FindPart(CatalogTemplate, root, "CatalogTemplate");
    FindPart(QueueTemplate, root, "QueueTemplate");
    FindPart(CloseButton, root, "CloseButton");
    FindPart(ApplyButton, root, "ApplyButton");
    FindPart(UndoButton, root, "UndoButton");
    // A screen without its own ADD gets a copy of APPLY beside the item's title.
    constexpr std::string_view AddName = "AddSelectedButton";
    // The copy is made before Awake wires the buttons, and gets its name before FindPart looks for
    // it.
    if (!root.FindNamed(AddName)) {
        Node& copy = ApplyButton->Owner().CloneInto(*DetailTitle->Owner().Parent());
        copy.name = AddName;
        if (auto* label = copy.Get<canvas::Text>("Label")) label->text = Textos::T("iq.addAction");
    }
    FindPart(addSelectedButton, root, AddName);
    CatalogRoot = CatalogTemplate->Owner().Parent();
    QueueRoot = QueueTemplate->Owner().Parent();
    ToastPanel = RequirePart(root, "ToastPanel");
}

void ItemQueueVisualUI::SetVisible(bool visible) {
    if (visible) {
        auto* layer = Owner().Get<canvas::Canvas>();
        // Without a canvas the screen cannot be sorted above the library, so showing it throws;
        // hiding it needs no canvas.
        if (!layer) throw StateError("Item queue requires its full-screen overlay canvas root.");
        layer->overrideSorting = true;
        layer->sortingOrder = SortingOrder;
        if (Owner().Parent()) Owner().Stretch();
    }
    ScreenGroup->alpha = visible ? 1 : 0;
    ScreenGroup->interactable = ScreenGroup->blocksPointer = visible;
    Owner().SetActive(visible);
}

// The null draftBuild and the false editable are what make SelectItem and Mutate ignore later
// clicks. buildId and selectedItem keep their values.
void ItemQueueVisualUI::Forget() {
    source = draft = nullptr;
    draftBuild = nullptr;
    changed = nullptr;
    undoSnapshot.reset();
    editable = dirty = false;
}

void ItemQueueVisualUI::Open(std::shared_ptr<PerfilDto> profile, std::string selectedBuildId,
                             std::function<void()> onChanged) {
    if (!profile || !ItemQueueFeature::Enabled()) return;
    localizedLabels.Apply();
    Forget();
    source = std::move(profile);
    // Edits go to this copy, and Apply is what carries them to source. That relies on a copied
    // PerfilDto having builds of its own.
    draft = std::make_shared<PerfilDto>(*source);
    buildId = std::move(selectedBuildId);
    draftBuild = draft->BuildPorId(buildId);
    changed = std::move(onChanged);
    // A missing build also gives false here; RefreshAll then turns the screen into the unavailable
    // one.
    editable = draftBuild && draftBuild->Kind == BuildKind::Custom;

    const std::vector<ItemDto>& items = TheCatalog()->Itens;
    selectedItem = items.empty() ? "" : items.front().Nome;
    HideToast();
    SetVisible(true);
    // Comes after editable is set, which decides whether the quick-add buttons work, and before
    // RefreshAll, whose layout step has to see the new rows.
    RefreshCatalog();
    RefreshAll();
    for (auto* view : Owner().FindAll<canvas::ScrollView>()) view->ScrollTo(0);
    ProductTelemetry::Track("item_inspection_opened", "build_id=" + buildId);
}

void ItemQueueVisualUI::OpenUnavailable(std::string_view message) {
    localizedLabels.Apply();
    Forget();
    HideToast();
    EmptyQueueText->Owner().SetActive(false);
    ClearRows(*CatalogTemplate);
    ClearRows(*QueueTemplate);
    BuildNameText->text = Textos::T("iq.title");
    WarningText->text = message.empty() ? Textos::T("iq.notEditable") : std::string(message);
    SummaryText->text = Textos::T("iq.duplicateFirst");
    ComparisonText->text = CatalogVersionText->text = "";
    DetailTitle->text = Textos::T("iq.unavailable");
    DetailBody->text = Textos::T("iq.protected");
    addSelectedButton->interactable = ApplyButton->interactable = false;
    SetVisible(true);
}

void ItemQueueVisualUI::Close() {
    // Reported before Forget, which clears dirty. After Apply dirty is already false, so applied
    // edits do not count as discarded.
    if (dirty) ProductTelemetry::Track("item_queue_discarded", "build_id=" + buildId);
    SetVisible(false);
    Forget();
}

bool ItemQueueVisualUI::NeedsReview() const {
    return draft->QueueNeedsReview(buildId, TheCatalog());
}

void ItemQueueVisualUI::RefreshAll() {
    if (!draftBuild) return OpenUnavailable(Textos::T("iq.customValid"));
    BuildNameText->text = Textos::T("iq.buildTitle", ToUpper(draftBuild->Nome));
    CatalogVersionText->text =
        Textos::T("iq.versions", TheCatalog()->Revisao, draftBuild->CatalogVersion);
    RefreshQueue();
    RefreshSummary();
    RefreshDetail();

    const bool review = NeedsReview();
    const char* usual = editable ? "iq.editGuidance" : "iq.autoProtected";
    WarningText->text = Textos::T(review ? "iq.review" : usual);
    ApplyButton->interactable = editable && dirty && !review;
    UndoButton->Owner().SetActive(undoSnapshot.has_value());
}

// No edit changes these rows, so they are made once for each opening.
void ItemQueueVisualUI::RefreshCatalog() {
    ClearRows(*CatalogTemplate);
    for (const ItemDto& item : TheCatalog()->Itens) {
        const Node& row = AddRow(*CatalogTemplate, "Catalog_" + SafeName(item.Nome), item.Nome);
        row.Get<canvas::Text>("Cost")->text = Textos::T("iq.gold", item.CustoTotal);
        Wire(row, "", true, [this, name = item.Nome] { SelectItem(name); });
        Wire(row, "QuickAddButton", editable, [this, name = item.Nome] { QuickAdd(name); });
    }
}

void ItemQueueVisualUI::RefreshQueue() {
    ClearRows(*QueueTemplate);
    const std::vector<std::string>& queue = draftBuild->OrdemDeCompra;
    const int count = static_cast<int>(queue.size());
    EmptyQueueText->Owner().SetActive(queue.empty());
    for (int i = 0; i < count; ++i) {
        const std::string& name = queue[i];
        // Null for a name that the catalogue lacks. Such a row can still be moved and removed, but
        // not duplicated.
        const ItemDto* item = CatalogoStore::Item(name);
        // The index keeps the names of repeated items apart, while the label counts from one:
        // index 0 gives "01".
        const Node& row = AddRow(*QueueTemplate, fmt::format("Queue_{}_{}", i, SafeName(name)),
                                 fmt::format("{:02}  {}", i + 1, name));
        row.Get<canvas::Text>("Meta")->text =
            item ? item->Categoria + "  |  " + Textos::T("iq.gold", item->CustoTotal)
                 : Textos::T("iq.invalidItem");
        Wire(row, "", true, [this, name] { SelectItem(name); });
        // The captured index stays right because a successful edit or undo rebuilds all the rows
        // through RefreshAll.
        Wire(row, "UpButton", editable && i > 0, [this, i] { MoveAt(i, -1); });
        Wire(row, "DownButton", editable && i < count - 1, [this, i] { MoveAt(i, +1); });
        Wire(row, "DuplicateButton", editable && item, [this, i] { DuplicateAt(i); });
        Wire(row, "RemoveButton", editable, [this, i] { RemoveAt(i); });
    }
}

// Last of a refresh: the layout that it asks for also measures and dresses any new rows.
void ItemQueueVisualUI::RefreshDetail() {
    const ItemDto* item = CatalogoStore::Item(selectedItem);
    DetailTitle->text = item ? ToUpper(item->Nome) : Textos::T("iq.select");
    DetailBody->text = item ? Describe(*item) : Textos::T("iq.tap");
    addSelectedButton->interactable = editable && item;
    if (auto* surface = Owner().Get<CommandDeckCanvasSurface>()) surface->RefreshLayout();
}

void ItemQueueVisualUI::RefreshSummary() {
    const std::vector<std::string>& queue = draftBuild->OrdemDeCompra;
    const std::vector<std::string> inventory = CatalogoStore::ResultadoDaFila(queue);
    SummaryText->text = Textos::T("iq.summary", queue.size(), QueueCost(queue), inventory.size());
    if (!CatalogoStore::Item(selectedItem)) {
        ComparisonText->text = Textos::T("iq.compare");
        return;
    }

    std::vector<std::string> longer = queue;
    longer.push_back(selectedItem);
    const std::vector<std::string> after = CatalogoStore::ResultadoDaFila(longer);
    ComparisonText->text = Textos::T("iq.beforeAfter", inventory.size(), QueueCost(queue),
                                     after.size(), QueueCost(longer));
    // A full inventory alone does not prove that there is no room, as a purchase may still change
    // what is in it. The note appears when the result is also the same with and without the item.
    if (std::ssize(inventory) >= Inventario::Slots && after == inventory) {
        ComparisonText->text += Textos::T("iq.noRoom");
    }
}

void ItemQueueVisualUI::ShowToast(std::string_view message, bool canUndo) {
    ToastText->text = message;
    ToastPanel->SetActive(true);
    // The toast and the warning take turns: HideToast brings the warning back.
    WarningText->Owner().SetActive(false);
    // Overrides what RefreshAll has set for this button, so callers that refresh do so before they
    // show the toast.
    UndoButton->Owner().SetActive(canUndo && undoSnapshot);
}

void ItemQueueVisualUI::HideToast() {
    ToastPanel->SetActive(false);
    UndoButton->Owner().SetActive(false);
    WarningText->Owner().SetActive(true);
}

void ItemQueueVisualUI::SelectItem(std::string name) {
    // RefreshSummary reads draftBuild without a check, so a click without a draft must end here.
    if (!draftBuild) return;
    // Compared before selectedItem is replaced, so that choosing the same item again keeps the
    // reader's place.
    if (name != selectedItem) DetailBody->Owner().Nearest<canvas::ScrollView>()->ScrollTo(0);
    selectedItem = std::move(name);
    RefreshSummary();
    RefreshDetail();
    ProductTelemetry::Track("item_inspected", "item=" + selectedItem);
}

void ItemQueueVisualUI::QuickAdd(std::string name) {
    SelectItem(name);
    // A second press on the same item within 0.35 seconds selects it but does not add it. A
    // skipped press does not restart the time: after an add at 10.0, a press at 10.2 is ignored
    // and one at 10.4 adds. Another item is not held back.
    if (name == lastQuickItem && Time::Unscaled() - lastQuickAt < QuickAddRepeatSeconds) return;
    lastQuickItem = std::move(name);
    lastQuickAt = Time::Unscaled();
    AddSelected();
}

void ItemQueueVisualUI::AddSelected() {
    if (IsBlank(selectedItem)) return;
    Mutate("item_added_to_queue", [&](std::string& error) {
        // AddItem reports the position counted from zero, so the toast adds one.
        int position = 0;
        draft->AddItem(buildId, selectedItem, TheCatalog(), position, error);
        return Textos::T("iq.addPosition", selectedItem, position + 1);
    });
}

void ItemQueueVisualUI::RemoveAt(int index) {
    Mutate("item_removed_from_queue", [&](std::string& error) {
        draft->RemoveItem(buildId, index, TheCatalog(), error);
        return Textos::T("iq.removed");
    });
}

void ItemQueueVisualUI::MoveAt(int index, int delta) {
    Mutate("item_queue_reordered", [&](std::string& error) {
        draft->MoveItem(buildId, index, delta, error);
        return Textos::T("iq.reordered");
    });
}

void ItemQueueVisualUI::DuplicateAt(int index) {
    Mutate("item_queue_item_duplicated", [&](std::string& error) {
        int position = 0;
        draft->DuplicateItem(buildId, index, TheCatalog(), position, error);
        return Textos::T("iq.duplicated");
    });
}

// Runs one edit on the draft. Failure is read from error, not from a returned value, and the toast
// text is then unused. The snapshot is taken before the change but stored only after it succeeds,
// so a refused edit leaves the earlier undo step and dirty as they were.
void ItemQueueVisualUI::Mutate(std::string_view eventName, const Change& change) {
    if (!editable) return;
    QueueMutationSnapshot before = draft->QueueSnapshot(buildId);
    std::string error;
    const std::string toast = change(error);
    if (!error.empty()) return ShowToast(LibraryQueueLabels::Translate(error));

    undoSnapshot = std::move(before);
    dirty = true;
    // Needs undoSnapshot and dirty to be set already, as they decide the state of the Undo and
    // Apply buttons.
    RefreshAll();
    ShowToast(toast, /*canUndo=*/true);
    ProductTelemetry::Track(eventName, "build_id=" + buildId);
    sounds.Play(WindowSounds::Cue::Select);
}

void ItemQueueVisualUI::Undo() {
    if (!draft || !undoSnapshot) return;
    std::string error;
    if (!draft->UndoMutation(undoSnapshot, error)) {
        return ShowToast(LibraryQueueLabels::Translate(error));
    }
    undoSnapshot.reset();
    // Set even if the draft now matches source again, so an undo alone does not switch Apply off.
    dirty = true;
    RefreshAll();
    ShowToast(Textos::T("iq.undone"));
    ProductTelemetry::Track("item_queue_undo", "build_id=" + buildId);
}

void ItemQueueVisualUI::Apply() {
    if (!editable || !dirty) return;
    if (NeedsReview()) return ShowToast(Textos::T("iq.reviewBeforeApply"));
    // Looked up again in source, where the build may be gone since the screen was opened.
    const BuildRef target = source->BuildPorId(buildId);
    if (!target) return ShowToast(Textos::T("iq.buildMissing"));

    // Just the queue and its catalogue version are carried over; the other fields of the source's
    // build are left as they are.
    target->OrdemDeCompra = draftBuild->OrdemDeCompra;
    target->CatalogVersion = draftBuild->CatalogVersion;
    if (changed) changed();
    ProductTelemetry::Track("item_queue_applied", fmt::format("build_id={} size={}", buildId,
                                                              target->OrdemDeCompra.size()));
    // The draft stays until Close or the next opening; with dirty cleared, another Apply does
    // nothing.
    dirty = false;
    SetVisible(false);
}

}  // namespace kvr
