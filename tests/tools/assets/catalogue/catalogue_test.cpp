/*
 * Builds the whole catalogue from the source data in Portuguese and in English, and checks the two
 * against each other, against exact sentences and against the simulation's own tables. The fixture
 * builds both afresh for each test, in a temporary folder. Records are looked up by the start of
 * their name, and the same names serve for both languages, since names and keys are not
 * translated.
 */
#include "tools/assets/catalogue/catalogue.h"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "base/text.h"
#include "sim/content/personality_phase.h"
#include "sim/content/role_doctrine.h"
#include "sim/content/rune.h"
#include "sim/content/tactical_module.h"
#include "tests/support/temporary_folder.h"

namespace kvr::assets {
namespace {

using testing::ElementsAre;

template <class Record>
const Record& Named(const std::vector<Record>& records, std::string_view name) {
    // The first record whose name starts with `name` wins, so a prefix shared by two records finds
    // the earlier one. When none matches, the index equals the size and at() throws, which fails
    // the test instead of reading past the end.
    const auto found = std::ranges::find_if(
        records, [&](const Record& record) { return record.Nome.starts_with(name); });
    return records.at(found - records.begin());
}

// Everything that a profile, team text or an icon path may hold.
std::vector<std::string> Keys(const Catalogo& catalogue) {
    // The order is fixed by kind and then by record, so comparing two of these lists also compares
    // the order of the records, not just their content.
    std::vector<std::string> keys;
    for (const auto& item : catalogue.Itens) keys.insert(keys.end(), {item.Nome, item.Chave});
    for (const auto& hero : catalogue.Operadores) {
        keys.insert(keys.end(), {hero.Id, hero.Nome});
        for (const auto& ability : hero.Kit) keys.push_back(ability.Chave);
    }
    for (const auto& rune : catalogue.Modulos) keys.insert(keys.end(), {rune.Nome, rune.Chave});
    for (const auto& spell : catalogue.Protocolos)
        keys.insert(keys.end(), {spell.Nome, spell.Chave});
    for (const auto& doctrine : catalogue.Doutrinas) keys.push_back(doctrine.Id);
    for (const auto& tactic : catalogue.ModulosTaticos) keys.push_back(tactic.Id);
    for (const auto& doctrine : catalogue.DoutrinasDeEquipe) keys.push_back(doctrine.Id);
    for (const auto& trigger : catalogue.GatilhosDeFase) keys.push_back(trigger.Id);
    return keys;
}

class Catalogue : public testing::Test {
protected:
    // Members are built in this order: the folder must exist before the workshop that writes to
    // it, and the workshop before the catalogues.
    const test::TemporaryFolder out;
    const Workshop workshop{KVR_SOURCE_DATA_DIR, out.Path()};
    const Catalogo pt = BuildCatalogue(workshop, Language::Portuguese);
    const Catalogo en = BuildCatalogue(workshop, Language::English);
};

TEST_F(Catalogue, BothLanguagesHoldTheSameDistinctKeys) {
    const std::vector<std::string> keys = Keys(pt);
    EXPECT_EQ(Keys(en), keys);
    // The set drops repeats, so two entries that share a key, or a name equal to its own key, make
    // it smaller than the sum: 308 for the four kinds that give two strings per record, 102 for
    // abilities and 62 for the rest, 472 in all.
    EXPECT_EQ(std::set(keys.begin(), keys.end()).size(),
              2 * (101 + 34 + 15 + 4) + 102 + 15 + 8 + 5 + 34u);
    EXPECT_EQ(std::ranges::count(pt.Doutrinas, true, &DoutrinaDto::Padrao), 5);
    EXPECT_EQ(std::ranges::count(pt.DoutrinasDeEquipe, true, &DoutrinaEquipeDto::Padrao), 1);
}

// Whole sentences are compared, so these pin the order of the effects, the semicolons between
// them, the target at the front and the cooldown as a sentence of its own at the end. A change to
// an ability's numbers in the data has to be repeated here.
TEST_F(Catalogue, DescribesAbilitiesFromTheirEffects) {
    EXPECT_EQ(Named(pt.Operadores, "Rebarba").Kit[0].Descricao,
              "Em um inimigo a até 6 unidades: causa 110 de dano cinético; soma 30% da vida "
              "perdida do alvo como dano; causa 14 de dano cinético por segundo durante 5 s (60% "
              "de chance). Recarga de 32 s.");
    EXPECT_EQ(Named(en.Operadores, "Cupim").Kit[0].Descricao,
              "On self: summons 2 helpers with 300 health and 34 damage for 24 s; applies +8 "
              "attack speed for 24 s. 34 s cooldown.");
    // It holds a dash that its shape never carries out.
    EXPECT_EQ(Named(en.Operadores, "Bastião").Kit[0].Descricao,
              "On an enemy operator within 6 units: stuns for 2 s; deals 60 kinetic damage; pulls "
              "in 2 units. 32 s cooldown.");
}

TEST_F(Catalogue, DescribesItemsAndModules) {
    const ItemDto& tracker = Named(en.Itens, "Rastreador Persistente");
    // ElementsAre also fixes the count and the order. English writes a decimal point here, where
    // the Portuguese text below has a comma.
    EXPECT_THAT(tracker.Atributos,
                ElementsAre("+30 damage", "+0.3 speed", "+5% cooldown reduction"));
    EXPECT_THAT(tracker.Passivas,
                ElementsAre(testing::StartsWith("Tracking."), testing::EndsWith("25 times.")));
    EXPECT_EQ(Named(pt.Itens, "Barreira Dielétrica").Ativo,
              "Barreira. Abaixo de 25% de vida, nos aliados a até 7 unidades: concede um escudo de "
              "210 por 10 s. Recarga de 110 s.");

    // The menus multiply each run of digits by ten, which turns "0,05" into "0,50".
    EXPECT_EQ(Named(pt.Modulos, "Ímpeto").Efeito, "+0,05 de velocidade e +3 de potência");
}

TEST_F(Catalogue, TheInterfacesTextsAgreeWithTheSimulation) {
    // The simulation's names and descriptions are compared with the Portuguese catalogue; the
    // English one has no counterpart there.
    for (const DoutrinaDto& doctrine : pt.Doutrinas) {
        EXPECT_EQ(doctrine.Nome, RoleDoctrines::Find(doctrine.Id)->Name);
        EXPECT_EQ(doctrine.Descricao, RoleDoctrines::Find(doctrine.Id)->Description);
    }
    for (const ModuloTaticoDto& tactic : pt.ModulosTaticos) {
        EXPECT_EQ(tactic.Nome, TacticalModuleCatalog::Find(tactic.Id)->Name);
        EXPECT_EQ(tactic.Descricao, TacticalModuleCatalog::Find(tactic.Id)->Description);
    }
    for (const RuneSlot colour : RuneCatalog::Colours) {
        for (const Rune* rune : RuneCatalog::Da(colour)) {
            EXPECT_EQ(Named(pt.Modulos, rune->Name).Descricao, rune->Descricao);
        }
    }
    for (const auto& trigger : PersonalityPhaseTriggers::All()) {
        EXPECT_EQ(Named(pt.GatilhosDeFase, trigger.label).Id, trigger.id);
    }
    for (const ProtocoloDto& spell : en.Protocolos) {
        // Thirty ticks make a second: a recharge of 900 ticks must be told as "30 s".
        EXPECT_THAT(spell.Descricao,
                    testing::HasSubstr(std::to_string(spell.RecargaTiques / 30) + " s"));
    }
}

TEST_F(Catalogue, MottosFitTheSquadScreensLine) {
    for (const Catalogo* catalogue : {&pt, &en}) {
        for (const OperadorDto& hero : catalogue->Operadores) {
            // Counted in UTF-16 units and not in bytes, so an accented letter such as "ã" takes
            // one place of the 36, not two.
            EXPECT_LE(Utf16Length(hero.Lore), 36) << hero.Lore;
        }
    }
}

}  // namespace
}  // namespace kvr::assets
