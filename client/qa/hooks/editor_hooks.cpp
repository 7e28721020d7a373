// The driver's capture hooks that open the build editor and the hero codex.

#include "client/core/driver/match_driver.h"
#include "client/core/stores/perfil_store.h"

namespace kvr {

// The squad is opened before the editor, which gets the profile current at that moment. The route
// is copied, so the caller's text may go away afterwards.
void MatchDriver::AbrirEditorParaCaptura(std::string_view rota) {
    OpenSquad();
    editorDeBuild.Abrir(PerfilStore::Atual(), std::string(rota), /*persistirAlteracoes=*/true);
}

void MatchDriver::AbaDoEditorParaCaptura(int indice) {
    // The index is passed on unchecked.
    editorDeBuild.TrocarAba(indice);
}

void MatchDriver::MostrarModuloParaCaptura() {
    editorDeBuild.MostrarModuloParaCaptura();
}

void MatchDriver::MostrarItemParaCaptura() {
    editorDeBuild.MostrarItemParaCaptura();
}

void MatchDriver::PrepararFaseParaCaptura() {
    editorDeBuild.PrepararFaseParaCaptura();
}

void MatchDriver::RolarGatilhosParaCaptura(bool fim) {
    editorDeBuild.RolarGatilhosParaCaptura(fim);
}

void MatchDriver::AbrirCodexParaCaptura() {
    // The squad that AbrirEditorParaCaptura opens is closed before the codex comes up.
    CloseSquadForCapture();
    construtor.Abrir();
}

}  // namespace kvr
