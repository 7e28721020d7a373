// The driver's capture hooks that open a menu screen directly.

#include "client/core/driver/match_driver.h"
#include "client/qa/hooks/sample_records.h"

namespace kvr {

void MatchDriver::AbrirEquipeParaCaptura() {
    OpenSquad();
}

// Onboarding, account and squad are put away first, so that none of them stays open along with the
// catalogue.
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

// The sample is handed to the screen once it is open, in the place of a server's answer.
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

// The reverse of the other openers: they lower the onboarding flag, and this one closes the
// screens and raises it.
void MatchDriver::MostrarOnboardingParaCaptura() {
    conta.Fechar();
    catalogo.Fechar();
    CloseSquadForCapture();
    onboardingAberto = true;
}

// The build editor goes along with the squad screen. The hooks that start a match or fake a
// failure use this too.
void MatchDriver::CloseSquadForCapture() {
    editorDeBuild.Fechar();
    equipe.Fechar();
}

}  // namespace kvr
