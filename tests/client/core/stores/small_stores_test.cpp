/*
 * Checks the catalogue, the game settings, the saved team and its checkpoint, the event log and a
 * feature flag. Tests plant odd values in the preferences, the environment or the arguments and
 * look at the effect on the window, the frame rate or the log. Some of these stores keep what they
 * first read, so a test must reload, reset or restart them before a planted value counts.
 */
#include <cstdlib>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/core/stores/product_telemetry.h"
#include "client/core/stores/save_system.h"
#include "client/core/stores/team_builder_store.h"
#include "platform/app/app.h"
#include "platform/app/process.h"
#include "platform/app/screen.h"
#include "platform/io/preferences.h"
#include "tests/client/core/stores/stores_test.h"

namespace kvr {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

using Catalogue = test::StoresTest;
using Settings = test::StoresTest;
using TeamText = test::StoresTest;
using Telemetry = test::StoresTest;

TEST_F(Catalogue, FollowsTheLanguageWithoutDestroyingRecords) {
    const OperadorDto* portuguese = CatalogoStore::Operador(Starter("Top"));
    ASSERT_TRUE(portuguese);
    EXPECT_EQ(CatalogoStore::OperadorPorNome(portuguese->Nome), portuguese);
    EXPECT_FALSE(CatalogoStore::Item("no such item"));

    Textos::SetAtual(Textos::Idioma::En);
    // Setting the language alone does not move the catalogue, so this lookup still gives the old
    // record. Atual() on the next line switches it; then the same id gives another text, while the
    // old pointer stays readable.
    EXPECT_EQ(CatalogoStore::Operador(portuguese->Id), portuguese);
    EXPECT_EQ(CatalogoStore::Atual().Idioma, "en");
    EXPECT_NE(CatalogoStore::Operador(portuguese->Id)->Historia, portuguese->Historia);
}

TEST_F(Catalogue, EveryRunOfDigitsIsMultipliedByTen) {
    // Digits on each side of a point are separate runs, so 1.5 becomes 10.50. The largest 32-bit
    // int is still multiplied, into a wider result; the longer 99999999999 stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"+12 dano, -3% ação", "+120 dano, -30% ação"},
        {"1.5", "10.50"},
        {"2147483647", "21474836470"},
        {"99999999999 x", "99999999999 x"}};
    for (const auto& [one, ten] : cases) EXPECT_EQ(CatalogoStore::PorDez(one), ten);
}

TEST_F(Settings, OddStoredValuesAreLimitedAndApplied) {
    Preferences::SetInt("kvr.config.resolucao", 7);
    Preferences::SetInt("kvr.config.interface", -1);
    Preferences::SetInt("kvr.config.proporcao", 3);
    Preferences::SetInt("kvr.config.fps", 45);
    Preferences::SetInt("kvr.config.volume.musica", 900);
    // The height of 500 is raised to 540 and the width follows from 20:9: 540 * 20 / 9 = 1200.
    Screen::SetResolution(800, 500);
    ConfiguracoesJogo::CarregarEAplicar();

    EXPECT_EQ(ConfiguracoesJogo::Interface(), TamanhoDaInterface::Padrao);
    EXPECT_EQ(ConfiguracoesJogo::VolumeMusica(), 100);
    EXPECT_FLOAT_EQ(Screen::RenderScale(), 0.85f);
    EXPECT_EQ(App::TargetFrameRate(), 45);
    EXPECT_EQ(Screen::Width(), 1200);
    EXPECT_EQ(Screen::Height(), 540);
}

// Held to the least window, an aspect keeps its shape: a 4:3 window 540 high would be narrower.
TEST_F(Settings, TheWindowsAspectKeepsItsShapeAboveTheLeastWindow) {
    // 4:3 at a height of 540 would be 720 wide, under 960, so the width decides: 960 * 3 / 4 = 720
    // high.
    const struct {
        ProporcaoDaTela aspect;
        int width, height;
    } cases[] = {{ProporcaoDaTela::QuatroPorTres, 960, 720},
                 {ProporcaoDaTela::DezesseisPorNove, 960, 540},
                 {ProporcaoDaTela::VintePorNove, 1200, 540}};
    // Lifts the limit again however the test ends, so that it does not reach later tests.
    struct HeldToLeastWindow {
        HeldToLeastWindow() { Screen::SetLeastSize(960, 540); }
        ~HeldToLeastWindow() { Screen::SetLeastSize(0, 0); }
    } held;
    // Loads the stored settings now; later calls keep what InMemory() holds, which is how the
    // loop's aspect gets applied.
    ConfiguracoesJogo::CarregarEAplicar();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.aspect));
        Screen::SetResolution(700, 500);
        ConfiguracoesJogo::InMemory().Proporcao = c.aspect;
        ConfiguracoesJogo::CarregarEAplicar();
        EXPECT_EQ(Screen::Width(), c.width);
        EXPECT_EQ(Screen::Height(), c.height);
    }
}

TEST_F(Settings, AChangeAppliesAtOnceAndLasts) {
    std::vector<float> volumes;
    const auto listen = [&](float a, float b, float c) { volumes = {a, b, c}; };
    // Run after the setters and again after a restart. Percentages arrive as fractions held
    // between 0 and 1: -5 gives 0, 50 gives 0.5, 150 gives 1. The 12 frames per second are raised
    // to 30.
    const auto expectApplied = [&] {
        EXPECT_THAT(volumes, ElementsAre(0, 0.5f, 1));
        EXPECT_EQ(App::TargetFrameRate(), 30);
        EXPECT_FLOAT_EQ(Screen::RenderScale(), 0.7f);
        EXPECT_FLOAT_EQ(ConfiguracoesJogo::FatorInterface(), 1.1f);
        EXPECT_EQ(ConfiguracoesJogo::Hud(), DensidadeDoHud::Enxuta);
    };
    ConfiguracoesJogo::SetVolumeSink(listen);
    ConfiguracoesJogo::DefinirVolumeEfeitos(-5);
    ConfiguracoesJogo::DefinirVolumeNarracao(50);
    ConfiguracoesJogo::DefinirVolumeMusica(150);
    ConfiguracoesJogo::DefinirFps(12);
    ConfiguracoesJogo::DefinirResolucao(ResolucaoDeRender::Economia);
    ConfiguracoesJogo::DefinirInterface(TamanhoDaInterface::Ampliada);
    ConfiguracoesJogo::DefinirHud(DensidadeDoHud::Enxuta);
    expectApplied();

    test::RestartStores();
    ConfiguracoesJogo::SetVolumeSink(listen);
    ConfiguracoesJogo::CarregarEAplicar();
    expectApplied();
}

TEST_F(TeamText, TheStampRunsOverUtf16UnitsAndWraps) {
    // Each unit makes stamp * 31 + unit, starting from 17: A gives 17 * 31 + 65 = 592. The emoji
    // counts as two surrogate units, and ten z overflow 32 bits and wrap to a negative number.
    const std::pair<const char*, int> cases[] = {
        {"", 17}, {"A", 592}, {"😀", (17 * 31 + 0xD83D) * 31 + 0xDE00}, {"zzzzzzzzzz", -2064381167}};
    for (const auto& [text, stamp] : cases) {
        Preferences::SetString("kvr.team", text);
        // The store holds the text it has read, so a planted one needs a reload.
        TeamBuilderStore::Recarregar();
        EXPECT_EQ(TeamBuilderStore::Assinatura(), stamp) << text;
    }
}

TEST_F(TeamText, TheTeamAndItsCheckpointLastUntilCleared) {
    TeamBuilderStore::Salvar({});
    SaveSystem::Save(90, 7, TeamBuilderStore::Assinatura());
    test::RestartStores();
    EXPECT_TRUE(Preferences::HasKey("kvr.team"));
    EXPECT_EQ(Preferences::GetInt("kvr.teamStamp"), TeamBuilderStore::Assinatura());
    EXPECT_THAT(Preferences::GetString("kvr.savedAt"), MatchesRegex("[0-9]{10}"));

    TeamBuilderStore::Limpar();
    SaveSystem::Clear();
    test::RestartStores();
    EXPECT_FALSE(Preferences::HasKey("kvr.team") || Preferences::HasKey("kvr.tick"));
}

TEST_F(Telemetry, AnEventIsOneLineWithoutQuotes) {
    // A blank name logs nothing, so three calls leave two lines.
    ProductTelemetry::Track("  ", "a=b");
    ProductTelemetry::Track("\"picked\"", "route=\"Top\"");
    ProductTelemetry::Track("opened", "\"");
    EXPECT_THAT(logLines,
                ElementsAre(MatchesRegex(R"(\[product-event\] [0-9]{13} picked route=Top)"),
                            MatchesRegex(".* opened")));
}

TEST_F(Telemetry, TurningTheFlagOnWinsAndTheDecisionIsKept) {
    // Either source can turn the flag on against the other: 1 beats the disable argument, and the
    // enable argument beats 0. The value "no" does not turn it off.
    const struct {
        const char* variable;
        const char* argument;
        bool on;
    } cases[] = {{"no", "", true},
                 {"0", "", false},
                 {"", "-DISABLE-build-stable-ids-v1", false},
                 {"0", "-enable-build-stable-ids-v1", true},
                 {"1", "-disable-build-stable-ids-v1", true}};
    for (const auto& c : cases) {
        ProductFeatureFlags::Reset();
        setenv("KVR_BUILD_STABLE_IDS_V1", c.variable, 1);
        Process::Facts().arguments = {"game", c.argument};
        EXPECT_EQ(ProductFeatureFlags::BuildStableIdsV1(), c.on) << c.variable << c.argument;
    }
    unsetenv("KVR_BUILD_STABLE_IDS_V1");
    // The last round's disable argument is still set and would now turn the flag off; true is the
    // kept decision, and no sixth line is logged.
    EXPECT_TRUE(ProductFeatureFlags::BuildStableIdsV1());
    EXPECT_EQ(logLines.size(), std::size(cases));
}

}  // namespace
}  // namespace kvr
