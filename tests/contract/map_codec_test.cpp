/*
 * Checks that map JSON becomes a typed definition, and that a bad map is refused with an exact
 * sentence. The first test reads one rich sample; the second feeds short texts, first broken as
 * JSON and then well formed but wrong as maps. The sentences are compared whole, so a change of
 * wording or of the order of checks shows up here.
 */
#include "contract/map_codec.h"

#include <gtest/gtest.h>

#include "tests/contract/samples.h"

namespace kvr::test {
namespace {

// A valid map, then more members; a repeated key overrides.
std::string MapWith(const std::string& members) {
    // The fixed part ends in a comma, so `members` must not be empty: a comma before the closing
    // brace is itself a fault.
    return R"({"formato":2,"id":"m","navegacaoVersao":1,"tamanho":100,"celula":2,"folgaX100":0,)"
           R"("recuoBase":0,)" +
           members + "}";
}

TEST(MapCodec, ReadsEveryField) {
    const MapDefinition map = MapCodec::Ler(SampleMap());
    EXPECT_EQ(map.Id, "pátio\n");
    // The sample gives tamanho twice, 1 and then 0100. The last one wins and is read as decimal
    // 100, not octal 64. The river width is the text "wide", and an optional number of the wrong
    // type falls back to 0.
    EXPECT_EQ(std::tie(map.FormatoVersao, map.NavegacaoVersao, map.Tamanho, map.Celula,
                       map.FolgaX100, map.RecuoBase, map.RioMeiaLarguraX10),
              std::tuple(2, 3, 100, 2, 60, 12, 0));
    EXPECT_EQ(map.FonteBase, (MapaPontoDto{7, 49}));
    // An explicit null counts as absent here, while a value such as 5 is refused.
    EXPECT_FALSE(map.ObjetivoA);
    EXPECT_EQ(map.ObjetivoB, (MapaPontoDto{-1, 2}));
    const MapaMuroDto& wall = map.MeiosMuros.at(0);
    EXPECT_EQ(std::tie(wall.X1, wall.Y1, wall.X2, wall.Y2, wall.MeiaLarguraX10, wall.AlturaX10),
              std::tuple(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(std::tie(map.MeiasMoitas.at(0).X, map.MeiosCamps.at(0).X, map.MeiosBuffsAzuis.at(0).X,
                       map.MeiosBuffsVermelhos.at(0).X),
              std::tuple(1, 2, 3, 4));
    EXPECT_EQ(map.Rotas.at(0).Pontos.at(0), (MapaPontoDto{5, 6}));
    const MapaDecorDto& decor = map.Decores.at(0);
    // The sample leaves out the variant, which gives an empty text; a null variant is refused.
    EXPECT_EQ(std::tie(decor.NomeLogico, decor.Variante, decor.XX10, decor.YX10, decor.YawGrausX10),
              std::tuple("crane", "", 7, 8, 900));
}

TEST(MapCodec, NamesEachFault) {
    // Positions count UTF-16 units from 0: in the é and emoji case the emoji takes 2, so the
    // second object starts at 10. Integers stop at 64 bits, and fields at 32. Format 3 is reported
    // before the malformed rotas beside it, so a newer map is not called damaged. Deep nesting
    // must give a sentence rather than exhaust the stack. The two fonteBase cases fall just
    // outside the sample's accepted (7, 49).
    const std::pair<std::string, const char*> cases[] = {
        {"  ", "JSON do mapa truncado."},
        {R"({"a":"\u00)", "JSON do mapa truncado."},
        {"[] x", "A raiz do JSON do mapa deveria ser um objeto."},
        {"{\"é\U0001F600\":1} {}", "Conteúdo inesperado na posição 10 do JSON do mapa."},
        {R"({"a":1,})", "Esperava '\"' na posição 7 do JSON do mapa."},
        {R"({"a":1x})", "Esperava '}' na posição 6 do JSON do mapa."},
        {R"({"a":nul})", "Esperava 'null' na posição 5 do JSON do mapa."},
        {"[1,]", "Número inválido na posição 3 do JSON do mapa."},
        {"[1e3]", "JSON do mapa com número fracionário — geometria competitiva só usa inteiros."},
        {"[9223372036854775808]", "Número grande demais na posição 1 do JSON do mapa."},
        {R"("\b")", "Escape inválido '\\b' no JSON do mapa."},
        {R"("open)", "Texto não terminado no JSON do mapa."},
        {std::string(100000, '['), "JSON do mapa aninhado demais."},
        {"{}", "Campo obrigatório ausente ou não inteiro: 'formato'."},
        {MapWith(R"("rioMeiaLarguraX10":2147483648)"),
         "Campo 'rioMeiaLarguraX10' não cabe em 32 bits."},
        {MapWith(R"("formato":3,"rotas":1)"), "Mapa 'm' no formato 3; este cliente lê até 2."},
        {MapWith(R"("id":"")"), "Mapa sem id."},
        {MapWith(R"("celula":0)"), "Mapa 'm' com dimensões inválidas."},
        {MapWith(R"("fonteBase":{"x":6,"y":7})"), "Mapa 'm' com fonte fora da área protegida."},
        {MapWith(R"("fonteBase":{"x":7,"y":50})"), "Mapa 'm' com fonte fora da área protegida."},
        {MapWith(R"("objetivoA":5)"), "Esperava objeto em objetivoA."},
        {MapWith(R"("meiosMuros":{})"), "Campo 'meiosMuros' deveria ser uma lista."},
        {MapWith(R"("meiosMuros":[1])"), "Esperava objeto em meiosMuros[0]."},
        {MapWith(R"("rotas":[[],{}])"), "rotas[1] deveria ser uma lista de pontos."},
        {MapWith(R"("rotas":[[1]])"), "Esperava objeto em ponto[0]."},
        {MapWith(R"("decores":[{"nomeLogico":"a","variante":null}])"),
         "Campo obrigatório ausente ou não texto: 'variante'."},
    };
    for (const auto& fault : cases) {
        EXPECT_EQ(RefusalOf([&] { MapCodec::Ler(fault.first); }), fault.second);
    }
}

}  // namespace
}  // namespace kvr::test
