/*
 * Checks how doctrine and module ids are looked up and what the entries found contain. The three
 * catalogues treat a bad id differently: a role doctrine or a module list is refused with an
 * ArgumentError, while an unknown team doctrine quietly becomes the default one. Callers that pass
 * on unchecked text therefore need a guard for the first two only.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "sim/content/role_doctrine.h"
#include "sim/content/tactical_module.h"
#include "sim/content/team_doctrine.h"

namespace kvr {
namespace {

using enum HeroRole;
using testing::ElementsAre;
using testing::ThrowsMessage;

TEST(RoleDoctrines, ResolveGivesTheDefaultAndRefusesAnotherRolesDoctrine) {
    const std::pair<HeroRole, const char*> defaults[] = {{Top, "top-bastiao"},
                                                         {Mid, "mid-rotacao"},
                                                         {Bot, "bot-escalada"},
                                                         {Support, "support-rotacao"},
                                                         {Jungle, "jungle-controle"}};
    // An empty id is the one way to ask for the default; None has no default and throws below.
    for (const auto& [role, id] : defaults) EXPECT_EQ(RoleDoctrines::Resolve(role, "").Id, id);

    EXPECT_EQ(RoleDoctrines::Resolve(Top, "top-ruptura").Bias(HeroIntent::PushLane), 110);
    EXPECT_THAT([] { RoleDoctrines::Resolve(Top, "mid-rotacao"); },
                ThrowsMessage<ArgumentError>("Doutrina mid-rotacao não pertence à função Top."));
    // Ids are not trimmed, so a leading space is enough to make a known doctrine unknown.
    EXPECT_THROW(RoleDoctrines::Resolve(Top, " top-bastiao"), ArgumentError);
    EXPECT_THROW(RoleDoctrines::Padrao(None), ArgumentError);
}

TEST(TeamDoctrines, UnknownIdsFallBackAndCarriesAreRanked) {
    for (const char* id : {"", " convergencia-tatica", "Convergencia-Tatica"}) {
        // Comparing addresses shows that Resolve hands out the catalogue's own object. A stray
        // space or a capital letter counts as unknown.
        EXPECT_EQ(&TeamDoctrines::Resolve(id), &TeamDoctrines::AutonomiaOperacional) << id;
    }
    const TeamDoctrine& hunt = TeamDoctrines::Resolve("corte-de-comando");
    EXPECT_EQ(hunt.Bias(HeroIntent::EscortCarry), -50);
    EXPECT_EQ(hunt.Bias(HeroIntent::Retreat), 0);
    // The hunting doctrine ranks the enemy Bot above Mid and leaves Support unranked at 0; its own
    // Bot gets no rank either.
    EXPECT_THAT((std::array{hunt.EnemyTargetPriority(Bot), hunt.EnemyTargetPriority(Mid),
                            hunt.EnemyTargetPriority(Support), hunt.AllyTargetPriority(Bot)}),
                ElementsAre(2, 1, 0, 0));
    EXPECT_EQ(TeamDoctrines::CustodiaDoAtivo.AllyTargetPriority(Bot), 2);
}

TEST(TacticalModuleCatalog, ResolveKeepsTheOrderAndRefusesBadLists) {
    using Ids = std::vector<std::string>;
    // The deltas of +400 and -300 tell the two modules apart, so this fails if the result is
    // sorted or reversed.
    EXPECT_THAT(TacticalModuleCatalog::Resolve(Ids{"ciclo-estendido", "baliza-retorno"}),
                ElementsAre(testing::Field(&TacticalModule::ShopGoldDelta, 400),
                            testing::Field(&TacticalModule::ShopGoldDelta, -300)));

    // The last list is both repeated and unknown, and the unknown id is what gets reported.
    const std::pair<Ids, const char*> refused[] = {
        {{"sensor-predacao", "ciclo-estendido", "baliza-retorno"}, "No máximo 2 módulos táticos."},
        {{"sensor-predacao", "sensor-predacao"}, "Módulo tático repetido: sensor-predacao."},
        {{"x", "x"}, "Módulo tático inexistente: x."},
    };
    for (const auto& bad : refused) {
        EXPECT_THAT([&] { TacticalModuleCatalog::Resolve(bad.first); },
                    ThrowsMessage<ArgumentError>(bad.second));
    }
}

}  // namespace
}  // namespace kvr
