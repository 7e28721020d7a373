/*
 * Returns the process-wide stores, caches and settings to their starting state, one static call
 * after another. FreshStores runs it both when it is built and when it is destroyed, so a store
 * missing from this list would carry its state into the next test.
 */
#include "tests/client/harness/fresh_stores.h"

#include "client/core/stores/avatar_file_picker.h"
#include "client/core/stores/avatar_local_store.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/configuracoes_jogo.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/core/stores/product_telemetry.h"
#include "client/core/stores/progression_system.h"
#include "client/core/stores/team_builder_store.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "platform/io/preferences.h"

namespace kvr::test {

void RestartStores() {
    ArtCache::Reset();
    AvatarFilePicker::Reset();
    AvatarLocalStore::Invalidar();
    CatalogoStore::Reset();
    ConfiguracoesJogo::Reset();
    ContaLocalStore::Reset();
    PerfilStore::Reset();
    ProductFeatureFlags::Reset();
    ProgressionSystem::Reset();
    TeamBuilderStore::Reset();
    // A test that forces a scale need not put it back itself.
    UIScale::EscalaForcada = 0;
    Textos::SetAtual(Textos::Idioma::PtBr);
    Preferences::Reset();
}

}  // namespace kvr::test
