#include <cmath>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/item_icone.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "client/ui-toolkit/text/windows_display_policy.h"
#include "platform/app/screen.h"
#include "platform/render/texture.h"
#include "sim/content/shop.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/harness/app_test.h"

namespace kvr {
namespace {

class Art : public test::AppTest {
    test::FreshStores stores;
};

using DisplayScale = Art;

// The results fit a single pass that turns each pair of hyphens into one: "a---b" keeps two, and
// the four that come from " -- " also end as two. Accents are folded only for some letters, so the
// ñ stays.
TEST_F(Art, NamesFoldToSlugs) {
    const std::pair<const char*, const char*> cases[] = {{"Lâmina de Aço", "lamina-de-aco"},
                                                         {"  Núcleo -- X  ", "nucleo--x"},
                                                         {"Coração (Ônix)", "coracao-onix"},
                                                         {"a---b", "a--b"},
                                                         {"Niño 2", "niño-2"},
                                                         {" - ", ""}};
    for (const auto& [name, slug] : cases) EXPECT_EQ(ItemIcone::Semear(name), slug);
}

TEST_F(Art, IconsAreFoundByExactName) {
    for (const std::string_view rota : Rotas) EXPECT_TRUE(ArtCache::IconeRota(rota)) << rota;
    EXPECT_FALSE(ArtCache::IconeRota("top"));
    // Compares addresses, so both routes must yield the same loaded texture and not merely equal
    // pictures.
    EXPECT_EQ(ArtCache::IconeProtocolo("Ignição"),
              Texture::Load("Icones/Protocolos/prot-ignicao").get());
    EXPECT_FALSE(ArtCache::IconeProtocolo("Ignicao"));
    EXPECT_TRUE(ArtCache::IconeItem(ItemIcone::Chave(Shop::Get(ItemId::SwordLong))));
}

// The order of the calls matters. A name asked first as an item and not found stays not found as a
// module, while one found first as a module is then found as an item too.
TEST_F(Art, TheFolderAskedFirstAnswersForAName) {
    EXPECT_FALSE(ArtCache::IconeItem("modulo-placa"));
    EXPECT_FALSE(ArtCache::IconeModulo("modulo-placa"));
    EXPECT_TRUE(ArtCache::IconeModulo("modulo-lastro"));
    EXPECT_TRUE(ArtCache::IconeItem("modulo-lastro"));
}

TEST_F(Art, AMissingPortraitIsTheEmptyOne) {
    if (!Texture::Load("Retratos/vazio")) GTEST_SKIP() << "No portraits are packaged.";
    ASSERT_TRUE(ArtCache::Vazio());
    for (const char* key : {"", "nobody"}) EXPECT_EQ(ArtCache::Retrato(key), ArtCache::Vazio());
}

TEST_F(DisplayScale, FollowsTheScreenTheInterfaceSizeAndAForcedBase) {
    const struct {
        int width;
        int height;
        TamanhoDaInterface size;
        float forced;
        float scale;
    } cases[] = {{2400, 1080, TamanhoDaInterface::Padrao, 0, 3},
                 {2400, 720, TamanhoDaInterface::Compacta, -1, 1.8f},
                 {2400, 720, TamanhoDaInterface::Padrao, NAN, 2},
                 {2400, 60, TamanhoDaInterface::Padrao, 0, 0.25f},
                 {2400, 1080, TamanhoDaInterface::Ampliada, 2, 2.2f},
                 // 16:9 exactly, and a little wider, still go by the height.
                 {1280, 720, TamanhoDaInterface::Padrao, 0, 2},
                 {1366, 768, TamanhoDaInterface::Padrao, 0, 2.1333333f},
                 // Narrower than 16:9 goes by the width, 640 across.
                 {1279, 720, TamanhoDaInterface::Padrao, 0, 1.9984375f},
                 {1280, 800, TamanhoDaInterface::Padrao, 0, 2},
                 {960, 720, TamanhoDaInterface::Padrao, 0, 1.5f},
                 {1280, 1024, TamanhoDaInterface::Compacta, 0, 1.8f},
                 {1280, 1024, TamanhoDaInterface::Ampliada, 0, 2.2f},
                 {120, 90, TamanhoDaInterface::Padrao, 0, 0.25f},
                 {960, 720, TamanhoDaInterface::Ampliada, 2, 2.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetResolution(c.width, c.height);
        ConfiguracoesJogo::InMemory().Interface = c.size;
        UIScale::EscalaForcada = c.forced;
        EXPECT_FLOAT_EQ(UIScale::Escala(), c.scale);
        EXPECT_FLOAT_EQ(UIScale::Largura() * c.scale, c.width);
        EXPECT_FLOAT_EQ(UIScale::Altura() * c.scale, c.height);
    }
}

TEST_F(DisplayScale, AChosenWindowHeightAppliesAtOnceAndLasts) {
    EXPECT_EQ(WindowsDisplayPolicy::PreferredHeight(), 720);
    WindowsDisplayPolicy::Select(900);
    EXPECT_EQ(Screen::Width(), 1600);
    EXPECT_EQ(Screen::Height(), 900);
    // Reloading the stores shows that the height was saved and not just held in memory.
    test::RestartStores();
    EXPECT_EQ(WindowsDisplayPolicy::PreferredHeight(), 900);
}

}  // namespace
}  // namespace kvr
