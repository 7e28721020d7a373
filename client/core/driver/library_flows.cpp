// Opens the build library over the editor, and takes its work to the server.

#include "client/build-editing/build_library_visual_ui.h"
#include "client/core/driver/flow_steps.h"
#include "client/core/driver/match_driver.h"
#include "client/core/stores/perfil_store.h"
#include "client/core/stores/product_telemetry.h"

namespace kvr {

// The library is created on first use, so until then there is nothing to ask.
bool MatchDriver::LibraryOpen() const {
    return bibliotecaBuildsVisual && bibliotecaBuildsVisual->Aberto();
}

void MatchDriver::AbrirBibliotecaVisual() {
    // Without this feature flag the library never opens.
    if (!ProductFeatureFlags::BuildStableIdsV1()) return;
    if (!bibliotecaBuildsVisual) bibliotecaBuildsVisual = BuildLibraryVisualUI::Create();

    const auto requestSync = [this] { routines.Start(SincronizarBibliotecaBuilds()); };
    const auto reloadEditor = [this] { editorDeBuild.RecarregarSelecao(); };
    // Hands over the editor's own profile, route and save function, so both work on the same data.
    // The last two callbacks are the same reload of the editor's selection.
    bibliotecaBuildsVisual->Open(editorDeBuild.perfil, editorDeBuild.rota, editorDeBuild.persistir,
                                 requestSync, reloadEditor, reloadEditor);
}

// Syncs the stored profile and tells the library how it went. It can only be started usefully once
// the library exists.
Routine MatchDriver::SincronizarBibliotecaBuilds() {
    if (!bibliotecaBuildsVisual) co_return;
    if (!ServerConfigured()) {
        // Without a server, the local save is the whole job, so this counts as success and is
        // tracked with local scope.
        bibliotecaBuildsVisual->SyncSucceeded("SALVO NESTE DISPOSITIVO");
        ProductTelemetry::Track("command_completed", "command=save_build_library scope=local");
        co_return;
    }

    // Taken before the sync, which may put the account's copy in the store; the screens are later
    // reopened against this earlier profile.
    const std::shared_ptr<PerfilDto> previous = PerfilStore::Atual();
    SessionWork work;
    bool synced = false;
    co_await OpenSession(*matchmaking, work);
    if (work.session) {
        co_await matchmaking->SincronizarPerfil(*work.session, SetFlag(synced),
                                                StoreIn(work.error));
    }
    // Covers a failed login as well as a failed sync, as `synced` is set only by the sync's
    // success callback. The conflict flag lets the library tell a conflict from other failures.
    if (!synced) {
        co_return bibliotecaBuildsVisual->SyncFailed(work.error,
                                                     matchmaking->UltimoPerfilEmConflito());
    }
    ReopenScreensOnStoredProfile(previous);
    bibliotecaBuildsVisual->SyncSucceeded();
    ProductTelemetry::Track("command_completed", "command=save_build_library scope=server");
}

}  // namespace kvr
