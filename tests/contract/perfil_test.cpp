/*
 * Exercises the editing rules of a player's profile: build ids, names, lanes that refer to builds,
 * display order, purchase queues and the limits of the saved record. Each test starts from the
 * sample profile with a fixed clock and counted ids, so stamps and new ids can be compared
 * exactly. Operations return a result that tests as false on failure and put the sentence in
 * `erro`. Refused edits are checked for leaving the profile as it was, since a half-applied change
 * would leave lanes pointing at the wrong build.
 */
#include "contract/perfil.h"

#include <gmock/gmock.h>

#include "base/crypto.h"
#include "contract/perfil_limites.h"
#include "tests/contract/samples.h"

namespace kvr::test {
namespace {

using testing::ElementsAre;

class Perfil : public testing::Test {
protected:
    // The sources are shared by all profiles, not owned by this one. The lambdas read `now` and
    // `ids` when called, so a test can move the clock midway.
    Perfil() {
        PerfilDto::UseSources(
            {.unixMs = [this] { return now; }, .guid = [this] { return std::to_string(++ids); }});
    }
    // Must run before the fixture is gone, because the installed lambdas hold its address.
    ~Perfil() override { PerfilDto::UseSources({}); }

    BuildRef Store(BuildSalvaDto build) {
        return perfil.Builds.emplace_back(std::make_shared<BuildSalvaDto>(std::move(build)));
    }

    // Names in display order, including the automatic build, which the profile need not store.
    std::vector<std::string> Shown(const char* operador) {
        std::vector<std::string> names;
        for (const BuildRef& build : perfil.BuildsDe(operador)) names.push_back(build->Nome);
        return names;
    }

    // The sentence of an operation that must fail.
    std::string Refusal(auto outcome) { return outcome ? "succeeded" : erro; }

    std::int64_t now = 1000;
    int ids = 0;
    PerfilDto perfil = SampleProfile();
    // Shares the stored build, so edits made through the profile are visible here. It must be
    // declared after `perfil`, which initialises it.
    const BuildRef steel = perfil.Builds[0];
    // Lacks "item", the one entry in the sample's queue, and its revision 9 differs from the
    // build's 6.
    const Catalogo catalogo{.Revisao = 9, .Itens = {{.Nome = "A"}, {.Nome = "B"}}};
    std::string erro;
    int position = 0;
};

TEST_F(Perfil, IdsFollowTheirForms) {
    using namespace std::string_literals;
    // The prefix is followed by the first 24 hex digits of the SHA-256 of the operator.
    EXPECT_EQ(PerfilDto::IdPadrao("abc"), "auto:ba7816bf8f01cfea414140de");
    // The parts are joined with zero bytes. The literal needs its `s` suffix to keep them, and
    // `\000` is written in full so that the digits 12 are not taken into the escape.
    EXPECT_EQ(PerfilDto::IdLegado("a", "b", 12),
              "legacy:" + Sha256Hex("a\0b\00012"s).substr(0, 32));
    // The prefix "auto:" is reserved only in lower case, and 80 characters is the longest id
    // accepted.
    EXPECT_TRUE(PerfilDto::IdCustomValido("AUTO:" + std::string(75, 'x')));
    for (const std::string& id : {" "s, "auto:x"s, std::string(81, 'x')}) {
        EXPECT_FALSE(PerfilDto::IdCustomValido(id)) << id;
    }
}

TEST_F(Perfil, ResolvesByIdThenNameAndNeverAcrossOperators) {
    EXPECT_EQ(perfil.ResolverBuild("op", "b1"), steel);
    EXPECT_EQ(perfil.ResolverBuild("op", "", "Aço"), steel);
    // The automatic id wins over the name given beside it.
    EXPECT_EQ(perfil.ResolverBuild("op", PerfilDto::IdPadrao("op"), "Aço")->Kind,
              BuildKind::Automatic);

    // b1 belongs to "op", so this lane resolves to no build contents. The next lane has no
    // operator and is left out altogether.
    perfil.Equipe.push_back({"Mid", "other", "b1", "Aço"});
    perfil.Equipe.push_back({.Rota = "Bot"});
    const TimeDto expected{
        "td",
        {{"Top", "op", {"rune"}, {"item"}, {9}, "spell", "d", {"m"}, steel->Fases},
         {"Mid", "other"}}};
    EXPECT_EQ(perfil.Resolver(), expected);
}

TEST_F(Perfil, ACopySharesNoBuild) {
    PerfilDto copy;
    // Assignment has to clone each build; copying the pointers would rename the original too.
    copy = perfil;
    copy.Builds[0]->Nome = "changed";
    EXPECT_EQ(steel->Nome, "Aço");
}

TEST_F(Perfil, MigrationMendsIdsNamesAndLanesOnce) {
    // Same id as the sample build, and the same name once trimmed and compared without case.
    const BuildRef twin = Store({.Id = "b1", .Operador = "op", .Nome = " AÇO "});
    Store({.Id = "b2", .Operador = "op", .Kind = BuildKind::Automatic});
    Store({.Id = "b3", .Operador = "op", .Nome = "PADRÃO", .Protocolo = "spell"});
    // Holds nothing but an empty module, so it is dropped as a plain default. The build b3 has the
    // same reserved name but a protocol worth keeping, and is renamed instead.
    Store({.Id = "b4", .Operador = "bare", .Nome = "padrão", .Modulos = {""}});
    perfil.Equipe.push_back({"Mid", "op", "", "padrão"});
    perfil.Equipe.push_back({"Bot", "bare", "b4", "padrão"});

    EXPECT_TRUE(perfil.MigrarBuildIds());
    // A second run must find nothing to do.
    EXPECT_FALSE(perfil.MigrarBuildIds());
    // Derived from the name as it was stored, spaces included, and from its position 1 in the
    // list.
    EXPECT_EQ(twin->Id, PerfilDto::IdLegado("op", " AÇO ", 1));
    EXPECT_THAT(Shown("op"), ElementsAre("padrão", "Aço", "AÇO 2", "build 3", "padrão legado"));
    EXPECT_THAT(Shown("bare"), ElementsAre("padrão"));
    // This lane had only the old name "padrão", so it must be matched to b3 although that build is
    // renamed.
    EXPECT_EQ(perfil.Rota("Mid")->BuildId, "b3");
    EXPECT_EQ(perfil.Rota("Bot")->BuildId, PerfilDto::IdPadrao("bare"));
}

TEST_F(Perfil, ANewBuildCopiesItsSourceUnderAValidName) {
    BuildSalvaDto expected = *steel;
    expected.Id = "build:1";
    expected.Nome = "Copy";
    expected.Favorita = false;
    // One past the source's 3, which places the copy after it.
    expected.Ordem = 4;
    expected.CriadaEmUnixMs = expected.AtualizadaEmUnixMs = now;
    EXPECT_EQ(*perfil.CriarBuild("op", "b1", " Copy ", erro), expected);

    // Names are compared without case, within one operator.
    EXPECT_EQ(Refusal(perfil.CriarBuild("op", "", "aÇo", erro)),
              "Já existe uma build com esse nome para o operador.");
    EXPECT_EQ(Refusal(perfil.DuplicarBuild("b1", "Padrão", erro)),
              "O nome padrão é reservado para a build automática.");
    EXPECT_EQ(Refusal(perfil.DuplicarBuild("b1", std::string(49, 'x'), erro)),
              "Use um nome de 1 a 48 caracteres.");
    // "benched" appears nowhere in the profile, so its automatic build is no valid source, unlike
    // that of "op" below.
    EXPECT_EQ(Refusal(perfil.DuplicarBuild(PerfilDto::IdPadrao("benched"), "x", erro)),
              "Build de origem não encontrada.");
    // Another operator's build is not copied: the new one starts empty. It may still be called
    // "Aço", as names need to be unique only per operator.
    EXPECT_TRUE(perfil.CriarBuild("other", "b1", "Aço", erro)->OrdemDeCompra.empty());
    EXPECT_EQ(perfil.DuplicarBuild(PerfilDto::IdPadrao("op"), "Blank", erro)->Kind,
              BuildKind::Custom);
    // A success clears the sentence left by the refusals above.
    EXPECT_EQ(erro, "");
}

TEST_F(Perfil, LanesFollowARenamedOrDeletedBuild) {
    ASSERT_TRUE(perfil.SelecionarBuild("Mid", "op", "b1", erro));
    // Changing only the case of a build's own name is not a clash with itself.
    ASSERT_TRUE(perfil.RenomearBuild("b1", "AÇO", erro));
    EXPECT_EQ(perfil.Rota("Mid")->Build, "AÇO");
    EXPECT_EQ(steel->AtualizadaEmUnixMs, now);

    // Mid uses the build as well, and every lane using it needs a destination.
    EXPECT_EQ(Refusal(perfil.ExcluirBuild("b1", {{"Top", ""}}, erro)),
              "Escolha o destino das rotas que usam esta build.");
    EXPECT_EQ(Refusal(perfil.ExcluirBuild("b1", {{"Top", ""}, {"Mid", "b1"}}, erro)),
              "A substituta precisa ser outra build.");
    // Top had a valid destination in the first attempt, yet a refusal moves no lane.
    EXPECT_EQ(perfil.Rota("Top")->BuildId, "b1");

    // The id passed is the lane's own field, which the deletion rewrites. An empty destination
    // means the automatic build.
    ASSERT_TRUE(perfil.ExcluirBuild(perfil.Equipe[0].BuildId, {{"Top", ""}, {"Mid", ""}}, erro));
    EXPECT_TRUE(perfil.Builds.empty());
    EXPECT_EQ(perfil.Rota("Mid")->BuildId, PerfilDto::IdPadrao("op"));
    // An id no longer stored gets the same answer as the automatic build.
    EXPECT_EQ(Refusal(perfil.ExcluirBuild("b1", {}, erro)),
              "A build automática não pode ser excluída.");
}

TEST_F(Perfil, ABuildMovedToFirstPlaceStaysThere) {
    perfil.CriarBuild("other", "", "One", erro);
    perfil.CriarBuild("other", "", "Two", erro);
    const BuildRef three = perfil.CriarBuild("other", "", "Three", erro);
    // Only the direction counts: -5 moves Three one place, the next call brings it to the front,
    // and the third has nowhere to go.
    EXPECT_TRUE(perfil.MoverBuild(three->Id, -5));
    EXPECT_TRUE(perfil.MoverBuild(three->Id, -1));
    EXPECT_FALSE(perfil.MoverBuild(three->Id, -1));
    EXPECT_THAT(Shown("other"), ElementsAre("padrão", "Three", "One", "Two"));

    // Favourites come before the rest but after the automatic build.
    EXPECT_TRUE(perfil.DefinirFavorita("build:2", true));
    EXPECT_THAT(Shown("other"), ElementsAre("padrão", "Two", "Three", "One"));
}

TEST_F(Perfil, QueueEditsStampTheBuildAndCanBeUndone) {
    const QueueMutationSnapshot before = perfil.QueueSnapshot("b1");
    EXPECT_TRUE(perfil.QueueNeedsReview("b1", &catalogo));

    ASSERT_TRUE(perfil.AddItem("b1", "A", &catalogo, position, erro));
    ASSERT_TRUE(perfil.AddItem("b1", "B", &catalogo, position, erro));
    // The copy goes right behind its original: item, A, A, B, with the new one at 2.
    ASSERT_TRUE(perfil.DuplicateItem("b1", 1, &catalogo, position, erro));
    EXPECT_EQ(position, 2);
    ASSERT_TRUE(perfil.MoveItem("b1", 0, 3, erro));
    EXPECT_THAT(steel->OrdemDeCompra, ElementsAre("A", "A", "B", "item"));
    // "item" is still queued and unknown to the catalogue; once it is removed, no review is
    // needed.
    EXPECT_TRUE(perfil.QueueNeedsReview("b1", &catalogo));
    ASSERT_TRUE(perfil.RemoveItem("b1", 3, &catalogo, erro));
    EXPECT_FALSE(perfil.QueueNeedsReview("b1", &catalogo));

    now = 2000;
    ASSERT_TRUE(perfil.UndoMutation(before, erro));
    EXPECT_THAT(steel->OrdemDeCompra, ElementsAre("item"));
    // The undo brings back the old catalogue version along with the queue, but stamps the current
    // time, since undoing is an edit too.
    EXPECT_EQ(steel->CatalogVersion, 6);
    EXPECT_EQ(steel->AtualizadaEmUnixMs, 2000);
}

TEST_F(Perfil, ARefusedQueueEditChangesNothing) {
    // A copy by value; a second reference would change along with the build and prove nothing.
    const BuildSalvaDto before = *steel;
    Store({.Id = "stored", .Kind = BuildKind::Automatic});
    EXPECT_EQ(Refusal(perfil.MoveItem("gone", 0, 0, erro)), "Build nao encontrada.");
    EXPECT_EQ(Refusal(perfil.MoveItem("stored", 0, 0, erro)),
              "A build automatica nao pode ser editada.");
    EXPECT_EQ(Refusal(perfil.MoveItem("b1", 0, 1, erro)), "Movimento invalido na fila.");
    EXPECT_EQ(Refusal(perfil.RemoveItem("b1", 1, &catalogo, erro)), "Posicao invalida na fila.");
    EXPECT_EQ(Refusal(perfil.AddItem("b1", "A", nullptr, position, erro)),
              "Item inexistente no catalogo atual.");
    EXPECT_EQ(Refusal(perfil.DuplicateItem("b1", 0, &catalogo, position, erro)),
              "O item nao existe no catalogo atual.");
    EXPECT_EQ(Refusal(perfil.UndoMutation({}, erro)), "Nao existe alteracao para desfazer.");
    // A refused add or duplicate reports no position.
    EXPECT_EQ(position, -1);
    EXPECT_EQ(*steel, before);
}

TEST_F(Perfil, EditsStopAtTheLimitsOfTheRecord) {
    // One short of the limit, so the duplicate fills the last place and the add after it is
    // refused.
    steel->OrdemDeCompra.assign(PerfilLimites::OrdemDeCompra - 1, "A");
    EXPECT_TRUE(perfil.DuplicateItem("b1", 0, &catalogo, position, erro));
    EXPECT_EQ(Refusal(perfil.AddItem("b1", "A", &catalogo, position, erro)),
              PerfilRecusa::FilaCheia);
    EXPECT_EQ(steel->OrdemDeCompra.size(), PerfilLimites::OrdemDeCompra);

    // 2000 texts of 101 bytes make about 202,000 bytes, and a copy would double that.
    steel->OrdemDeCompra.assign(2000, std::string(100, 'x'));
    EXPECT_EQ(Refusal(perfil.DuplicarBuild("b1", "Copy", erro)), PerfilRecusa::PerfilCheio);

    // Emptied so that the size of the record does not stop the builds added next.
    steel->OrdemDeCompra.clear();
    while (perfil.Builds.size() < PerfilLimites::Builds - 1) Store({.Operador = "op"});
    EXPECT_TRUE(perfil.CriarBuild("op", "", "Last", erro));
    EXPECT_EQ(Refusal(perfil.Duplicar("op", "Aço", "Extra", erro)), PerfilRecusa::BuildsDemais);
    EXPECT_EQ(perfil.Builds.size(), PerfilLimites::Builds);
}

}  // namespace
}  // namespace kvr::test
