// Codenames, mode codes, team text and the replay configuration text.
#include <gtest/gtest.h>

#include "base/error.h"
#include "contract/conta.h"
#include "contract/modo_partida.h"
#include "contract/replay_configuracao.h"
#include "contract/time_codec.h"

namespace kvr::test {
namespace {

// A codename is cleaned up before it is judged, and its length is counted in UTF-16 units, not in
// bytes or code points.
TEST(ContaRules, NormalisesThenValidatesByUtf16Unit) {
    // The tab and the no-break space form one run of blanks with the spaces around them, and the
    // run becomes a single space.
    EXPECT_EQ(ContaRules::NormalizarCodinome("  Fogo \t\u00A0Azul  "), "Fogo Azul");

    using enum ProblemaDeCodinome;
    // " Al " is Curto because the outer blanks do not count. "a!" breaks two rules and reports its
    // length, so that is checked first. The row of ç takes two bytes a letter yet passes, while
    // nineteen plain letters are Longo. U+1D400 is a surrogate pair, so the last name counts as
    // three units, long enough to be refused for its character instead.
    const std::pair<const char*, ProblemaDeCodinome> cases[] = {
        {" Al ", Curto},
        {"a!", Curto},
        {"çççççççççççççççççç", Nenhum},
        {"abcdefghijklmnopqrs", Longo},
        {"Ação_Rápida-2", Nenhum},
        {"Ação.Rápida", CaractereInvalido},
        {"a\U0001D400", CaractereInvalido},
    };
    for (const auto& [name, problem] : cases) {
        EXPECT_EQ(ContaRules::ValidarCodinome(name), problem) << name;
    }
}

TEST(ContaRules, TemporaryCodenameEndsLikeTheId) {
    // The last four letters or digits are kept in upper case, without the dashes. The lone x of
    // the second id is filled up with zeros on the left.
    EXPECT_EQ(ContaRules::CodinomeTemporario("3f2a-9c1b"), "KVR-9C1B");
    EXPECT_EQ(ContaRules::CodinomeTemporario("--x--"), "KVR-000X");
}

TEST(ModoPartidaRules, ReadsCodesAndAliases) {
    ModoPartida mode{};
    // Outer blanks and case are ignored, and the alias comes back as the one code that is written.
    for (const char* code : {" Ranked ", "RANQUEADA"}) {
        EXPECT_TRUE(ModoPartidaRules::TentarLer(code, mode));
        EXPECT_EQ(ModoPartidaRules::Codigo(mode), "ranked");
    }
    // Part of a code is no match. The failed read also overwrites the mode left by the loop,
    // setting it to Treino.
    EXPECT_FALSE(ModoPartidaRules::TentarLer("rank", mode));
    EXPECT_EQ(mode, ModoPartida::Treino);
    EXPECT_EQ(ModoPartidaRules::Codigo(static_cast<ModoPartida>(4)), "unknown");
}

TEST(TimeCodec, WritesALineForTheTeamAndOneForEachOperator) {
    // The empty first module must still be written, as ",Percussor", so that the second keeps its
    // position.
    const OperadorEscolhaDto top{
        .Rota = "Top",
        .Operador = "brecha",
        .Modulos = {"", "Percussor"},
        .OrdemDeCompra = {"Garra de Aço", "Barra de Impacto"},
        .Personalidade = {70, -40},
        .Protocolo = "Ignição",
        .Doutrina = "top-vanguarda",
        .ModulosTaticos = {"a", "b"},
        .Fases = {{"minuto", 15, {80, 40}}, {"torres", 2, {}}},
    };
    // The team name is trimmed. A phase is written as kind:number:values, and one without values
    // keeps its last colon. An operator with nothing set still gives a whole line, eight bars
    // around nine empty fields.
    EXPECT_EQ(
        TimeCodec::Gravar({" x ", {top, {}}}),
        "@time|x\n"
        "Top|brecha|,Percussor|Garra de Aço,Barra de Impacto|70,-40|Ignição|top-vanguarda|a,b|"
        "minuto:15:80,40;torres:2:\n"
        "||||||||\n");
    // A blank name with no operators gives no text at all, not even the header.
    EXPECT_EQ(TimeCodec::Gravar({"  ", {}}), "");
}

TEST(ReplayConfiguracaoCodec, RoundTripsValidRecords) {
    const ReplayConfiguracao record{"top-1", "team", {"a", "b"}, 2, "minuto", 100000};
    const char* text = "cfg1|d=top-1|td=team|m=a,b|p=2|g=minuto|v=100000";
    EXPECT_EQ(ReplayConfiguracaoCodec::Serializar(record), text);
    EXPECT_EQ(ReplayConfiguracaoCodec::Ler(text), record);
    // The least record: no modules, -1 for p, and a signed zero that reads as plain 0. It equals a
    // record with just the first two fields given.
    EXPECT_EQ(ReplayConfiguracaoCodec::Ler("cfg1|d=a|td=b|m=|p=-1|g=|v=+0"),
              (ReplayConfiguracao{"a", "b"}));
    // A text of 65 letters is refused by the writer, not cut short.
    EXPECT_THROW(ReplayConfiguracaoCodec::Serializar({std::string(65, 'a'), "b"}), ArgumentError);
}

TEST(ReplayConfiguracaoCodec, RefusesAnyDeviation) {
    // Each text strays from the format in one way, such as a repeated, third or empty module, a
    // blank before a number, or a bar at the end. The values 3 and 100001 lie just past the 2 and
    // 100000 accepted in the test above.
    for (const char* text : {
             "",
             "cfg12|d=a|td=b|m=|p=-1|g=|v=0",
             "cfg1|d=A|td=b|m=|p=-1|g=|v=0",
             "cfg1|d=a|td=b|m=x,x|p=-1|g=|v=0",
             "cfg1|d=a|td=b|m=x,y,z|p=-1|g=|v=0",
             "cfg1|d=a|td=b|m=x,|p=-1|g=|v=0",
             "cfg1|d=a|td=b|m=|p= 0|g=g|v=1",
             "cfg1|d=a|td=b|m=|p=0|g=|v=1",
             "cfg1|d=a|td=b|m=|p=-1|g=|v=5",
             "cfg1|d=a|td=b|m=|p=3|g=g|v=1",
             "cfg1|d=a|td=b|m=|p=2|g=g|v=100001",
             "cfg1|d=a|td=b|m=|p=-1|g=|v=0|",
         }) {
        // Starts with old content, to show that a refusal resets the record rather than leaving it
        // untouched.
        ReplayConfiguracao record{.Doutrina = "stale"};
        EXPECT_FALSE(ReplayConfiguracaoCodec::TryParse(text, record)) << text;
        EXPECT_EQ(record, ReplayConfiguracao{});
    }
}

}  // namespace
}  // namespace kvr::test
