// Each tour runs to its end, and each of its shots shows the screen that it is named for.

#include "base/text.h"
#include "tests/client/qa/tours/tour_test.h"

namespace kvr::test {
namespace {

// Three ticks a frame, for the tours that wait through minutes of a match.
constexpr double LongFrame = 0.1;

// One tour with what it must show. The members with defaults come last, so a plain tour needs only
// its name and shots, and a case that sets needsServer but keeps the usual frame length names its
// fields.
struct TourCase {
    std::string tour;
    // The surface alone cannot tell some shots apart: 03 to 07b of the first tour are all
    // "editor", and the third text, such as "editor-modules", separates them.
    std::vector<ExpectedShot> shots;
    double frameSeconds = AppTest::FrameSeconds;
    bool needsServer = false;
};

// GoogleTest finds this by the argument's type and uses it to print the parameter, so a failure
// shows the tour's switch instead of raw bytes.
void PrintTo(const TourCase& tourCase, std::ostream* out) {
    *out << tourCase.tour;
}

// Shots of a running local match share the surface and the score as their mark, so only the name
// varies.
ExpectedShot Battle(std::string name) {
    return {std::move(name), "partida-local", "hud-score"};
}

// Gives twelve shots: the standard view, then the near views numbered 1 to 11.
std::vector<ExpectedShot> CombatProof() {
    std::vector<ExpectedShot> shots = {Battle("prova-combate-padrao")};
    for (int n = 1; n <= 11; ++n)
        shots.push_back(Battle("prova-combate-perto-" + std::to_string(n)));
    return shots;
}

// A new tour belongs in this list, which is the only source of the suite's cases. An empty list of
// shots, as for the camera tour, still demands that the tour ends with exit code 0.
std::vector<TourCase> Tours() {
    return {
        {"-capturar",
         {{"01-menu", "lobby"},
          {"02-equipe", "equipe"},
          {"02b-equipe-nome-rolando", "equipe"},
          {"03-operador", "editor", "editor-operators"},
          {"04-modulos", "editor", "editor-modules"},
          {"05-equipamentos", "editor", "editor-item-catalog"},
          {"06-personalidade", "editor", "editor-weights"},
          {"07-fases", "editor", "editor-phase-add"},
          {"07b-estrategia", "editor", "editor-strategy"},
          Battle("08-combate-cedo"),
          Battle("09-combate-meio"),
          Battle("10-combate-tarde")},
         LongFrame},
        {"-capturar-rapido",
         {{"qa-menu-phone", "lobby"},
          Battle("qa-partida-phone"),
          {"qa-placar-partida-phone", "partida-local", "scoreboard-close"}}},
        {"-capturar-preparo",
         {{"qa-equipe-phone", "equipe"},
          {"qa-build-operador-phone", "editor", "editor-operators"},
          {"qa-build-modulos-phone", "editor", "editor-modules"},
          {"qa-build-modulo-detalhe-phone", "editor", "editor-reading"},
          {"qa-build-equipamentos-phone", "editor", "editor-item-catalog"},
          {"qa-build-item-detalhe-phone", "editor", "editor-item-detail-add"},
          {"qa-build-personalidade-phone", "editor", "editor-weights"},
          {"qa-build-fases-phone", "editor", "editor-phase-add"},
          {"qa-build-fases-gatilhos-phone", "editor"},
          {"qa-build-estrategia-phone", "editor", "editor-strategy"},
          {"qa-hero-codex-phone", "codex"}}},
        {"-capturar-conta", {{"qa-onboarding-phone", "onboarding"}, {"qa-conta-phone", "conta"}}},
        {"-capturar-catalogo",
         {{"qa-catalogo-operadores-phone", "catalogo", "catalog-hire"},
          {"qa-catalogo-kit-phone", "catalogo", "catalog-hire"},
          {"qa-catalogo-itens-phone", "catalogo"},
          {"qa-catalogo-modulos-phone", "catalogo"},
          {"qa-catalogo-protocolos-phone", "catalogo"}}},
        {"-capturar-modos", {{"qa-modos-phone", "modos"}}},
        {"-capturar-temporada", {{"qa-temporada-phone", "temporada"}}},
        {"-capturar-amigos", {{"qa-amigos-phone", "amigos"}}},
        {"-capturar-configuracoes", {{"qa-configuracoes-phone", "configuracoes"}}},
        {"-capturar-resultado", {{"qa-resultado-phone", "partida-local", "result-tab-0"}}},
        {.tour = "-capturar-busca",
         .shots = {{"qa-busca-phone", "entrada", "entry-cancel"},
                   {"qa-contrato-phone", "entrada"},
                   {"qa-carregamento-phone", "entrada"},
                   {"qa-entrada-partida-phone", "replay", "hud-score"}},
         .needsServer = true},
        {"-capturar-falha-fila", {{"qa-falha-fila-phone", "entrada", "entry-retry"}}},
        {"-capturar-conflito-perfil",
         {{"qa-conflito-perfil-phone", "entrada", "entry-profile-device"}}},
        {"-capturar-falha-conta", {{"qa-falha-conta-phone", "lobby"}}},
        {"-capturar-eventos", {Battle("qa-eventos-phone")}},
        {.tour = "-qa-profile-opening",
         .shots = {{"qa-profile-opening-16x9", "onboarding"}},
         .needsServer = true},
        {"-capturar-objetivos",
         {{"qa-objetivo-drone-suprimentos-16x9", "3D"},
          {"qa-objetivo-container-extrator-16x9", "3D"}}},
        {"-capturar-camera-qa", {}},
        {"-capturar-prova-combate", CombatProof(), LongFrame},
        {"-capturar-prova-vfx",
         {Battle("prova-vfx-grupo"), Battle("prova-vfx-perto-1"), Battle("prova-vfx-perto-2"),
          Battle("prova-vfx-one-shots")},
         LongFrame},
        {"-capturar-prova-mapa",
         {{"prova-mapa-oficina-geometria", "3D"},
          {"prova-mapa-oficina-neblina", "3D"},
          {"prova-mapa-oficina-pdv-1", "3D"},
          {"prova-mapa-oficina-pdv-2", "3D"}},
         LongFrame},
    };
}

// Joins the tour fixture with the parameter, so every case gets a fixture of its own and no tour
// sees the files or settings of another.
class EveryTour : public TourTest, public ::testing::WithParamInterface<TourCase> {};

TEST_P(EveryTour, ShowsTheScreensThatItsShotsAreNamedFor) {
    // The server has to be up before the launch inside RunTour, as the tour may turn to it from
    // its first frames.
    if (GetParam().needsServer) StartServer();
    // The seed is the same for every tour and every run, so that a match unfolds alike each time.
    // This is an EXPECT, so a tour that fails still has its shots compared below, which helps to
    // show how far it came.
    EXPECT_EQ(RunTour({GetParam().tour, "-qa-seed=90210"}, GetParam().frameSeconds), 0);
    ExpectShots(GetParam().shots, output);
}

// The empty first argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, EveryTour, ::testing::ValuesIn(Tours()), [](const auto& tourCase) {
    // GoogleTest allows only letters, digits and underscores in these names. The leading hyphen is
    // cut and the others replaced: "-capturar-falha-fila" becomes "capturar_falha_fila". The names
    // must also be unique, so the same tour cannot be listed twice.
    return ReplaceAll(tourCase.param.tour.substr(1), "-", "_");
});

}  // namespace
}  // namespace kvr::test
