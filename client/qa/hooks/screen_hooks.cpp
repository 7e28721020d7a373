// The driver's capture hooks that open a menu screen directly.

#include "client/core/driver/match_driver.h"
#include "client/core/stores/perfil_store.h"
#include "client/qa/hooks/sample_records.h"

namespace kvr {

void MatchDriver::AbrirEquipeParaCaptura() {
    OpenSquad();
}

void MatchDriver::AbrirEditorParaCaptura(std::string_view rota) {
    OpenSquad();
    editorDeBuild.Abrir(PerfilStore::Atual(), std::string(rota), /*persistirAlteracoes=*/true);
}

void MatchDriver::AbaDoEditorParaCaptura(int indice) {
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
    CloseSquadForCapture();
    construtor.Abrir();
}

void MatchDriver::AbrirCatalogoParaCaptura() {
    onboardingAberto = false;
    conta.Fechar();
    CloseSquadForCapture();
    catalogo.Abrir();
}

void MatchDriver::AbaDoCatalogoParaCaptura(int indice) {
    catalogo.TrocarAbaParaCaptura(indice);
}

void MatchDriver::MostrarOperadorBloqueadoNoCatalogoParaCaptura() {
    catalogo.MostrarOperadorBloqueadoParaCaptura();
}

void MatchDriver::RolarCatalogoParaCaptura(bool fim) {
    catalogo.RolarDetalheParaCaptura(fim);
}

void MatchDriver::AbrirContaParaCaptura() {
    onboardingAberto = false;
    conta.Abrir();
}

void MatchDriver::AbrirModosParaCaptura() {
    onboardingAberto = false;
    seletorDeModo.Abrir(ModoPartida::Casual);
}

void MatchDriver::AbrirConfiguracoesParaCaptura() {
    onboardingAberto = false;
    configuracoes.Abrir();
}

void MatchDriver::AbrirTemporadaParaCaptura() {
    onboardingAberto = false;
    temporada.Abrir();
    temporada.Receber(SampleSeason());
}

void MatchDriver::AbrirAmigosParaCaptura() {
    onboardingAberto = false;
    amigos.Abrir();
    amigos.Receber(SampleSocial());
}

void MatchDriver::MostrarOnboardingParaCaptura() {
    conta.Fechar();
    catalogo.Fechar();
    CloseSquadForCapture();
    onboardingAberto = true;
}

void MatchDriver::CloseSquadForCapture() {
    editorDeBuild.Fechar();
    equipe.Fechar();
}

}  // namespace kvr
