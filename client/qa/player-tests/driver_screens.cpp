/*
 * Closes fixed groups of the driver's menus, each looked up by its member name, and finds the
 * build library and its queue bridge among the canvas objects. Lookups hand back the first match
 * or null, so the caller tests the result before using it.
 */
#include "client/qa/player-tests/driver_screens.h"

#include "client/build-editing/build_library_visual_ui.h"
#include "client/build-editing/item_queue_visual_ui.h"
#include "client/core/driver/match_driver.h"
#include "client/qa/evidence.h"
#include "platform/canvas/stage.h"

namespace kvr {
namespace {

template <class T>
T* FirstOf(const std::vector<T*>& all) {
    return all.empty() ? nullptr : all.front();
}

}  // namespace

void ClosePreparationScreens(MatchDriver& driver) {
    DriverScreen<EquipeUI>(driver, "equipe").Fechar();
    DriverScreen<BuildEditorUI>(driver, "editorDeBuild").Fechar();
    DriverScreen<CatalogoUI>(driver, "catalogo").Fechar();
    DriverScreen<ContaUI>(driver, "conta").Fechar();
    DriverScreen<ModoPartidaUI>(driver, "seletorDeModo").Fechar();
    DriverScreen<ConfiguracoesUI>(driver, "configuracoes").Fechar();
}

void CloseSocialScreens(MatchDriver& driver) {
    DriverScreen<ContaUI>(driver, "conta").Fechar();
    DriverScreen<TemporadaUI>(driver, "temporada").Fechar();
    DriverScreen<AmigosUI>(driver, "amigos").Fechar();
}

BuildLibraryVisualUI* FindLibrary() {
    return FirstOf(canvas::Stage::FindAll<BuildLibraryVisualUI>());
}

BuildLibraryItemQueueBridge* FindQueueBridge(const BuildLibraryVisualUI& library) {
    return FirstOf(library.Owner().FindAll<BuildLibraryItemQueueBridge>());
}

// The editor is brought up on the Top lane before the operation runs. A driver without that
// operation raises whenNoEntry; a library that is still absent after the call comes back as null.
BuildLibraryVisualUI* OpenLibraryOfTopLane(MatchDriver& driver, std::string_view whenNoEntry) {
    driver.AbrirEditorParaCaptura("Top");
    const auto open = QaAccess::Operation(driver, "AbrirBibliotecaVisual");
    Require(bool(open), whenNoEntry);
    open();
    return FindLibrary();
}

}  // namespace kvr
