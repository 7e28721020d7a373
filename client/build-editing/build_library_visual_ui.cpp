/*
 * Runs the build library window on a draft of the profile and writes it back only when the player
 * saves. Open copies the profile and finds the lane's build; the buttons then change the draft,
 * and each successful change goes through MarkDirty, which redraws the window with Refresh.
 * SaveAndSync checks the draft, puts it into the source profile and, where changes persist, stores
 * it and asks the caller to sync. Until the caller answers with SyncSucceeded or SyncFailed,
 * `syncing` keeps the main buttons off. The selected build is held as an id and resolved anew
 * whenever it is needed.
 */
#include "client/build-editing/build_library_visual_ui.h"

#include "base/text.h"
#include "client/build-editing/build_library_screen.h"
#include "client/build-editing/item_queue_visual_ui.h"
#include "client/core/stores/perfil_store.h"
#include "client/core/stores/product_telemetry.h"
#include "client/ui-toolkit/canvas/command_deck_canvas_surface.h"
#include "client/ui-toolkit/canvas/industrial_canvas_adapter.h"
#include "client/ui-toolkit/text/textos.h"
#include "contract/perfil_codec.h"
#include "contract/perfil_limites.h"

namespace kvr {
namespace {

using Cue = WindowSounds::Cue;

// Shared by the started, completed and failed events, so that they can be matched to one another.
constexpr std::string_view SaveCommand = "command=save_build_library";

bool IsAutomatic(const BuildSalvaDto& build) {
    return build.Kind == BuildKind::Automatic;
}

// Counts UTF-16 units, not bytes. An id of 20 units is shown whole, one of 24 is cut to its first
// 20 with "..." after them, and an empty id becomes "-".
std::string ShortId(std::string_view id) {
    constexpr int Shown = 20;
    if (id.empty()) return "-";
    return std::string(Utf16Prefix(id, Shown)) + (Utf16Length(id) > Shown ? "..." : "");
}

// The callback may open the window again, which replaces it.
void Call(BuildLibraryVisualUI::Callback callback) {
    if (callback) callback();
}

}  // namespace

BuildLibraryVisualUI* BuildLibraryVisualUI::Create() {
    return BuildLibraryScreen().Get<BuildLibraryVisualUI>();
}

void BuildLibraryVisualUI::Awake() {
    FindParts();
    IndustrialCanvasAdapter::Refresh(Owner());
    // Captured while the captions are still the ones that the screen was built with, before Open
    // and Refresh write build names and status into some of them.
    localizedLabels.Capture(Owner());
    WireButtons();
}

void BuildLibraryVisualUI::FindParts() {
    canvas::Node& root = Owner();
    FindPart(RowTemplate, root, "RowTemplate");
    // The template's parent is the list itself, so clones put there line up as its siblings.
    RowsRoot = RowTemplate->Owner().Parent();
    FindPart(OperatorLabel, root, "OperatorLabel");
    FindPart(SelectedName, root, "SelectedBuildName");
    FindPart(SelectedMetadata, root, "SelectedBuildMeta");
    FindPart(SyncStatus, root, "StatusText");
    FindPart(EmptyText, root, "EmptyText");

    ModalScrim = RequirePart(root, "ModalScrim");
    NameModal = RequirePart(root, "NameModal");
    DeleteModal = RequirePart(root, "DeleteModal");
    FindPart(NameModalTitle, root, "NameModalTitle");
    FindPart(NameInput, root, "NameInput");
    FindPart(NameError, root, "NameError");
    FindPart(DeleteMessage, root, "DeleteMessage");
}

void BuildLibraryVisualUI::WireButtons() {
    // Finds the button before giving it its action, so a missing one raises StateError while the
    // window wakes and not at the first click.
    const auto wire = [&](Handle<canvas::Button>& button, std::string_view name, Callback click) {
        FindPart(button, Owner(), name);
        button->onClick = std::move(click);
    };
    wire(CloseButton, "CloseButton", [this] { Close(); });
    wire(CreateButton, "CreateButton", [this] { OpenNameModal(NameOperation::Create); });
    wire(RenameButton, "RenameButton", [this] { OpenNameModal(NameOperation::Rename); });
    wire(DuplicateButton, "DuplicateButton", [this] { OpenNameModal(NameOperation::Duplicate); });
    wire(FavoriteButton, "FavoriteButton", [this] { ToggleFavorite(); });
    wire(MoveUpButton, "MoveUpButton", [this] { Move(-1); });
    wire(MoveDownButton, "MoveDownButton", [this] { Move(+1); });
    wire(DeleteButton, "DeleteButton", [this] { OpenDeleteModal(); });
    wire(UseButton, "UseButton", [this] { UseSelected(); });
    wire(SaveButton, "SaveButton", [this] { SaveAndSync(); });
    wire(NameConfirmButton, "NameConfirmButton", [this] { ConfirmName(); });
    wire(NameCancelButton, "NameCancelButton", [this] { ShowDialog(nullptr); });
    wire(DeleteConfirmButton, "DeleteConfirmButton", [this] { ConfirmDelete(); });
    wire(DeleteCancelButton, "DeleteCancelButton", [this] { ShowDialog(nullptr); });
    // Submitting the field does the same as the confirm button, including its error handling.
    NameInput->onSubmit = [this] { ConfirmName(); };
}

void BuildLibraryVisualUI::Open(std::shared_ptr<PerfilDto> profile, std::string routeName,
                                bool persistChanges, Callback requestSync, Callback changed,
                                Callback onClosed) {
    // Left open, it would apply its work to a draft that is about to go.
    if (itemQueue) itemQueue->Close();
    localizedLabels.Apply();
    // Without a profile the window works on a new, empty one, so source and draft are set from
    // here on.
    source = profile ? std::move(profile) : std::make_shared<PerfilDto>();
    // Done on the source before it is copied, so that source and draft agree on the ids by which
    // builds are selected.
    source->MigrarBuildIds();
    draft = std::make_shared<PerfilDto>(*source);

    route = std::move(routeName);
    persist = persistChanges;
    saveRequested = std::move(requestSync);
    selectionChanged = std::move(changed);
    closed = std::move(onClosed);
    dirty = syncing = false;
    ShowDialog(nullptr);

    const EscolhaDeRotaDto* lane = draft->Rota(route);
    // A lane without a choice gets the default build name and an empty operator. CurrentBuild then
    // returns null, and Refresh shows the texts that ask for an operator.
    const EscolhaDeRotaDto choice = lane ? *lane : EscolhaDeRotaDto{.Build = PerfilDto::NomePadrao};
    operatorName = choice.Operador;
    selectedId = draft->ResolverBuild(operatorName, choice.BuildId, choice.Build)->Id;

    Owner().SetActive(true);
    SyncStatus->text = Textos::T(persist ? "bl.localDraft" : "bl.trainingDraft");
    Refresh();
    ProductTelemetry::Track("build_library_opened", "route=" + route);
}

void BuildLibraryVisualUI::Close() {
    // A sync still has to report its result to this window, so it stays open until then.
    if (syncing) return;
    ShowDialog(nullptr);
    Owner().SetActive(false);
    // Must come last: if the callback opens the window again, hiding it afterwards would undo
    // that.
    Call(closed);
}

// Null while there is no draft or no operator. Ask again after each change to the draft instead of
// keeping the result.
BuildRef BuildLibraryVisualUI::CurrentBuild() const {
    if (!draft || operatorName.empty()) return nullptr;
    return draft->ResolverBuild(operatorName, selectedId);
}

// Null for the automatic build as well, so one check is enough for the actions that an automatic
// build does not allow.
BuildRef BuildLibraryVisualUI::CurrentCustomBuild() const {
    const BuildRef build = CurrentBuild();
    return build && !IsAutomatic(*build) ? build : nullptr;
}

// Reads the draft, so a choice made with UseSelected counts before it is saved. The lanes come in
// the order of Equipe.
std::vector<std::string> BuildLibraryVisualUI::RoutesUsing(const BuildSalvaDto& build) const {
    std::vector<std::string> routes;
    for (const EscolhaDeRotaDto& choice : draft->Equipe) {
        if (choice.BuildId == build.Id) routes.push_back(choice.Rota);
    }
    return routes;
}

void BuildLibraryVisualUI::Refresh() {
    // The rows are thrown away and made anew on every refresh, so no pointer to a row may be kept
    // from one refresh to the next.
    for (const Handle<canvas::Node>& row : spawnedRows) {
        if (row) row->Destroy();
    }
    spawnedRows.clear();
    const canvas::Node* selectedRow = nullptr;

    if (const BuildRef current = CurrentBuild()) {
        // Taken over before the rows are made, because AddRow compares each build with selectedId
        // to mark the selected one.
        selectedId = current->Id;
        for (const BuildRef& build : draft->BuildsDe(operatorName)) {
            AddRow(*build);
            if (build->Id == selectedId) selectedRow = spawnedRows.back().Get();
        }
        ShowDetails(*current);
    } else {
        OperatorLabel->text = Textos::T("bl.noOperator");
        SelectedName->text = Textos::T("bl.noBuild");
        SelectedMetadata->text = Textos::T("bl.chooseOperator");
    }
    // Shown for exactly one row. Without an operator there are none and the hint stays hidden, as
    // it does from two rows on.
    EmptyText->Owner().SetActive(spawnedRows.size() == 1);
    RefreshActions();
    if (auto* surface = Owner().Get<CommandDeckCanvasSurface>()) surface->RefreshLayout();
    // Comes after the layout, because the selected row has only just been created and needs its
    // place before it can be scrolled to.
    if (selectedRow) RowsRoot->Nearest<canvas::ScrollView>()->Reveal(*selectedRow);
}

void BuildLibraryVisualUI::AddRow(const BuildSalvaDto& build) {
    std::string label =
        IsAutomatic(build) ? Textos::T("bl.automatic") + Textos::T("bl.badgeDefault") : build.Nome;
    if (build.Favorita) label += Textos::T("bl.badgeFavorite");
    if (!RoutesUsing(build).empty()) label += Textos::T("bl.badgeUsed");

    canvas::Node& node = RowTemplate->Owner().CloneInto(*RowsRoot);
    // Numbered from the rows made so far, so the first is "Build_0".
    node.name = "Build_" + std::to_string(spawnedRows.size());
    node.SetActive(true);
    const BuildLibraryVisualRow& row = *node.Get<BuildLibraryVisualRow>();
    row.Label->text = std::move(label);
    // The handler keeps a copy of the id, not the build, which may be replaced before the click
    // comes.
    row.Button->onClick = [this, id = build.Id] { Select(id); };
    IndustrialCanvasAdapter::Bind(node, build.Id == selectedId);
    spawnedRows.push_back(node);
}

void BuildLibraryVisualUI::ShowDetails(const BuildSalvaDto& build) {
    const std::size_t routes = RoutesUsing(build).size();
    OperatorLabel->text = ToUpper(operatorName);
    SelectedName->text = IsAutomatic(build) ? Textos::T("bl.automatic") : ToUpper(build.Nome);
    // The first line says whether the build is automatic or custom. The second joins the favourite
    // mark, if any, the number of lanes or the "not used" text, and the shortened id.
    SelectedMetadata->text = Textos::T(IsAutomatic(build) ? "bl.immutable" : "bl.custom") + "\n" +
                             (build.Favorita ? Textos::T("bl.favoriteMeta") : "") +
                             (routes ? Textos::T("bl.routes", routes) : Textos::T("bl.notUsed")) +
                             Textos::T("bl.stableId", ShortId(build.Id));
}

void BuildLibraryVisualUI::RefreshActions() {
    const auto allow = [&](bool allowed, std::initializer_list<Handle<canvas::Button>> buttons) {
        // A running sync overrides every permission, even for the buttons that are passed `true`
        // below.
        for (const auto& button : buttons) button->interactable = allowed && !syncing;
    };
    const BuildRef custom = CurrentCustomBuild();
    allow(custom != nullptr,
          {RenameButton, FavoriteButton, MoveUpButton, MoveDownButton, DeleteButton});
    // These need only an operator, so the automatic build can be duplicated or used too.
    allow(!operatorName.empty(), {CreateButton, DuplicateButton, UseButton});
    // A persisted profile can be saved even without changes, which lets the player try again after
    // a failed sync. In training there must be something to apply.
    allow(dirty || persist, {SaveButton});
    allow(true, {CloseButton, NameConfirmButton, DeleteConfirmButton});
    FavoriteButton->Owner().Get<canvas::Text>("Label")->text =
        Textos::T(custom && custom->Favorita ? "bl.unfavorite" : "bl.favorite");
}

// Shows the given dialog and hides the other; null hides both. The scrim is on exactly while a
// dialog is given.
void BuildLibraryVisualUI::ShowDialog(const Handle<canvas::Node>& dialog) {
    ModalScrim->SetActive(static_cast<bool>(dialog));
    NameModal->SetActive(dialog == NameModal);
    DeleteModal->SetActive(dialog == DeleteModal);
    // Otherwise the error of an earlier attempt would greet the player when the dialog opens
    // again.
    NameError->text.clear();
    // An error of the dialog goes with it.
    if (dirty) SyncStatus->text = Textos::T("bl.unsaved");
}

// The name dialog covers part of the status line, so it repeats it.
void BuildLibraryVisualUI::ShowError(std::string_view sentence) {
    SyncStatus->text = Textos::T("bl.errorPrefix") + LibraryQueueLabels::Translate(sentence);
    NameError->text = SyncStatus->text;
    sounds.Play(Cue::Error);
}

// Call it after the draft has changed. An empty event name records nothing, which the item queue's
// callback uses.
void BuildLibraryVisualUI::MarkDirty(std::string_view eventName) {
    dirty = true;
    SyncStatus->text = Textos::T("bl.unsaved");
    if (!eventName.empty()) ProductTelemetry::Track(eventName);
    Refresh();
}

// The id is taken by value because Refresh destroys the row whose click handler holds the
// original.
void BuildLibraryVisualUI::Select(std::string id) {
    selectedId = std::move(id);
    sounds.Play(Cue::Select);
    ProductTelemetry::Track("build_selected", "route=" + route);
    Refresh();
}

void BuildLibraryVisualUI::OpenNameModal(NameOperation operation) {
    // In the order of NameOperation.
    static constexpr std::string_view Titles[] = {"bl.create", "bl.renameTitle",
                                                  "bl.duplicateTitle"};
    const BuildRef custom = CurrentCustomBuild();
    // Only renaming needs a custom build; creating and duplicating may start from the automatic
    // one.
    if (operation == NameOperation::Rename && !custom) return;
    nameOperation = operation;
    NameModalTitle->text = Textos::T(Titles[static_cast<int>(operation)]);
    // Renaming starts from the present name. The other two start empty, so a name left from an
    // earlier use does not return.
    NameInput->text = operation == NameOperation::Rename ? custom->Nome : "";
    ShowDialog(NameModal);
    NameInput->Focus();
}

void BuildLibraryVisualUI::ConfirmName() {
    const std::string& name = NameInput->text;
    std::string error;
    BuildRef named;
    std::string_view eventName;
    switch (nameOperation) {
        case NameOperation::Create:
            named = draft->CriarBuild(operatorName, selectedId, name, error);
            eventName = "build_created";
            break;
        case NameOperation::Rename:
            // Renaming reports only success or failure, so the build is looked up to fill `named`,
            // whose null means failure for all three operations.
            if (draft->RenomearBuild(selectedId, name, error)) named = CurrentBuild();
            eventName = "build_renamed";
            break;
        case NameOperation::Duplicate:
            named = draft->DuplicarBuild(selectedId, name, error);
            eventName = "build_duplicated";
            break;
    }
    // The dialog stays open with the typed name in it, so the player can correct it and confirm
    // again.
    if (!named) return ShowError(error);
    // Moves the selection to a created or duplicated build before MarkDirty redraws the list.
    selectedId = named->Id;
    ShowDialog(nullptr);
    MarkDirty(eventName);
}

void BuildLibraryVisualUI::ToggleFavorite() {
    const BuildRef build = CurrentCustomBuild();
    if (build && draft->DefinirFavorita(build->Id, !build->Favorita)) MarkDirty("build_favorited");
}

void BuildLibraryVisualUI::Move(int delta) {
    // Marks the draft only if the move took place; -1 comes from the up button and +1 from the
    // down button.
    if (draft->MoverBuild(selectedId, delta)) MarkDirty("build_reordered");
}

void BuildLibraryVisualUI::OpenDeleteModal() {
    const BuildRef build = CurrentCustomBuild();
    if (!build) return;
    const std::vector<std::string> routes = RoutesUsing(*build);
    DeleteMessage->text = routes.empty() ? Textos::T("bl.deleteUnused", build->Nome)
                                         : Textos::T("bl.deleteUsed", Join(routes, ", "));
    ShowDialog(DeleteModal);
}

void BuildLibraryVisualUI::ConfirmDelete() {
    // Gives each lane that uses the build a replacement: the default build of that lane's own
    // operator, which need not be the operator shown in this window.
    std::map<std::string, std::string> fallbacks;
    for (const EscolhaDeRotaDto& choice : draft->Equipe) {
        if (choice.BuildId == selectedId) {
            fallbacks[choice.Rota] = PerfilDto::IdPadrao(choice.Operador);
        }
    }
    std::string error;
    if (!draft->ExcluirBuild(selectedId, fallbacks, error)) return ShowError(error);
    // The deleted id no longer names a build, so the selection goes to the operator's default
    // before the list is redrawn.
    selectedId = PerfilDto::IdPadrao(operatorName);
    ShowDialog(nullptr);
    sounds.Play(Cue::Delete);
    MarkDirty("build_deleted");
}

void BuildLibraryVisualUI::UseSelected() {
    std::string error;
    // Changes the lane's choice in the draft alone; the source profile follows when the player
    // saves.
    if (!draft->SelecionarBuild(route, operatorName, selectedId, error)) return ShowError(error);
    MarkDirty("build_selected");
}

void BuildLibraryVisualUI::SaveAndSync() {
    if (syncing) return;
    // Prepared on a copy, so that a refused profile leaves both the draft and the source as they
    // were.
    PerfilDto saved = *draft;
    // This window does not edit the field, and the draft has it as it was at opening. Taking it
    // from the source keeps a change made elsewhere since then.
    saved.DoutrinaDeEquipe = source->DoutrinaDeEquipe;
    saved.MigrarBuildIds();
    if (const std::string refusal = PerfilCodec::Recusa(saved); !refusal.empty()) {
        return ShowError(refusal);
    }

    *source = std::move(saved);
    // Without persistence nothing is written and the step counts as done. The source already has
    // the new contents here, so the caller is told of the change even when storing fails.
    const bool stored = !persist || PerfilStore::Salvar();
    Call(selectionChanged);
    if (!stored) return ShowError(PerfilRecusa::DadosInvalidos);

    *draft = *source;
    // Reached only once the source has been replaced and any storing has succeeded, with the draft
    // brought level with the source.
    dirty = false;
    sounds.Play(Cue::Save);
    ProductTelemetry::Track("command_started", SaveCommand);
    // Set before saveRequested is called, so that an answer arriving within that call can clear
    // it. Set later, it would lock the window again.
    syncing = persist;
    SyncStatus->text = Textos::T(persist ? "bl.syncing" : "bl.trainingApplied");
    Refresh();
    // The outcome is not known yet, so the completed event is recorded here only for training,
    // which waits for no answer.
    if (persist) return Call(saveRequested);
    ProductTelemetry::Track("command_completed", std::string(SaveCommand) + " scope=training");
}

void BuildLibraryVisualUI::SyncSucceeded(std::string_view message) {
    syncing = false;
    // A queue can be applied while the server is answering.
    const std::string& usual = Textos::T(dirty ? "bl.unsaved" : "bl.synced");
    // Unsaved work outranks the caller's message: with a newer change in the draft the status says
    // so, even if a message came with the success.
    SyncStatus->text = dirty || message.empty() ? usual : std::string(message);
    Refresh();
}

void BuildLibraryVisualUI::SyncFailed(std::string_view message, bool conflict) {
    syncing = false;
    SyncStatus->text = Textos::T(conflict ? "bl.conflictPrefix" : "bl.errorPrefix") +
                       (IsBlank(message) ? Textos::T("bl.syncFailed") : std::string(message));
    // Comes after `syncing` is cleared, so the buttons work again and the save can be repeated.
    Refresh();
    sounds.Play(Cue::Error);
    ProductTelemetry::Track(conflict ? "profile_conflict_on_build" : "command_failed", SaveCommand);
}

void BuildLibraryVisualUI::OpenItemQueue(ItemQueueVisualUI& queue) {
    // Remembered even when the queue opens as unavailable, so that the next Open can close it.
    itemQueue = queue;
    const BuildRef build = CurrentCustomBuild();
    if (!build) return queue.OpenUnavailable(Textos::T("bl.queueLocked"));
    // The queue gets the draft itself, so what it applies still waits for a save. It gets the
    // build's id because the reference may not outlast a change to the draft.
    queue.Open(draft, build->Id, [this] { MarkDirty(""); });
}

}  // namespace kvr
