/*
 * Pins the catalogue's byte layout in both directions against a hand-written record, then the rule
 * that turns a purchase queue into the items held at the end. The layout test compares whole
 * values, so the sample and these bytes must change together. The inventory test reads no file and
 * runs its queues through a small catalogue of its own.
 */
#include <gtest/gtest.h>

#include "contract/catalogo_codec.h"
#include "contract/inventario.h"
#include "tests/contract/samples.h"

namespace kvr::test {
namespace {

TEST(CatalogoCodec, ReadsAndWritesTheFileLayout) {
    Bytes file =
        Hex("35 54 43 4B 07000000 'en'"
            "01000000 'Aço' 'key' 'cat' 02000000 2C010000 'active'"
            "  01000000 'part' 01000000 'stat' 01000000 'passive'"
            "01000000 'id' 'name' 'sub' 'Top' 'corp' 'face' 01000000 02000000 03000000 04000000"
            "  05000000 01 'story' 'role' 'lore' 06000000 07000000 08000000 09000000"
            "  01000000 'q' 'icon' 01 'does' 'tale' 0A000000 0B000000"
            "01000000 'rune' 'key' 'Azul' 'effect' 'text'"
            "01000000 'spell' 'key' 'effect' 'lore' 'text' 0C000000"
            "01000000 'd' 'Mid' 'name' 'text' 01"
            "01000000 'm' 'name' 'text'"
            "01000000 't' 'name' 'text' 00"
            "01000000 'g' 'name' 'text' 1E000000");
    EXPECT_EQ(CatalogoCodec::Serializar(SampleCatalogue()), file);
    // A byte after the last section is ignored on reading.
    file.push_back(0xFF);
    EXPECT_EQ(CatalogoCodec::Desserializar(file), SampleCatalogue());
}

TEST(CatalogoCodec, RefusesForeignAndDamagedFiles) {
    EXPECT_EQ(RefusalOf([] { CatalogoCodec::Desserializar(Hex("36 54 43 4B")); }),
              "Não é um catálogo de Karvu Vellomar.");
    const std::string head = "35 54 43 4B 07000000";
    // After the header come a count of -1, a count of 2147483647, a text length of 2147483647, and
    // a length prefix whose fifth byte still asks for another.
    for (const char* rest : {"'en' FFFFFFFF", "'en' FFFFFF7F", "FF FF FF FF 07", "808080808000"}) {
        EXPECT_THROW(CatalogoCodec::Desserializar(Hex(head + rest)), DataError) << rest;
    }
}

TEST(Inventario, MergesOnlyTheDearestComponentInPlace) {
    using Names = std::vector<std::string>;
    const Catalogo catalogo{.Itens = {
                                {.Nome = "X", .CustoTotal = 1000, .Componentes = {"A", "B"}},
                                {.Nome = "A", .CustoTotal = 300},
                                {.Nome = "B", .CustoTotal = 450, .Componentes = {"C"}},
                                {.Nome = "C", .CustoTotal = 200},
                                {.Nome = "Tie", .Componentes = {"gone", "D", "E"}},
                                {.Nome = "Loop", .Componentes = {"Loop"}},
                                {.Nome = "D"},
                                {.Nome = "E"},
                                {.Nome = "F"},
                            }};
    // X merges B, its 450 component, not A at 300. If B is not held, B's own part C serves, so C,
    // A, X leaves X in C's slot. Equal costs go to the component listed first, D before E. Once
    // six slots are full, X is not bought, even though B could have merged into it.
    const std::pair<Names, Names> cases[] = {
        {{"gone"}, {}},
        {{"A", "A"}, {"A"}},
        {{"A", "X"}, {"A", "X"}},
        {{"B", "X"}, {"X"}},
        {{"C", "A", "X"}, {"X", "A"}},
        {{"E", "D", "Tie"}, {"E", "Tie"}},
        {{"A", "D", "E", "F", "Loop", "X"}, {"A", "D", "E", "F", "Loop", "X"}},
        {{"A", "D", "E", "F", "Loop", "B", "X"}, {"A", "D", "E", "F", "Loop", "B"}},
    };
    for (const auto& [queue, slots] : cases)
        EXPECT_EQ(Inventario::Resultado(catalogo, queue), slots);
    // Prices what is held at the end, X 1000 plus A 300, without the 200 spent on C.
    EXPECT_EQ(Inventario::Custo(catalogo, {"C", "A", "X"}), 1300);
}

}  // namespace
}  // namespace kvr::test
