/*
 * Checks the text form of a team and the rules a team must meet. Ler turns text into a team and
 * drops what it cannot use, Gravar writes a team in one canonical form, and most tests send text
 * through both and compare the outcome. TeamRules::Problemas works on a team already in memory and
 * reports what is wrong instead of dropping it. The reader and the rules therefore have to agree
 * on limits such as two modules and three phases.
 */
#include <gmock/gmock.h>

#include "sim/content/hero_roster.h"
#include "sim/content/team_build_codec.h"
#include "sim/content/team_rules.h"
#include "tests/support/mutation.h"

namespace kvr {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A count of zero or less gives an empty string, which the field tests use for the last field.
std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    while (times-- > 0) repeated += text;
    return repeated;
}

// What the reader kept of a text, in the writer's canonical form.
std::string Kept(std::string_view text) {
    return TeamBuildCodec::Gravar(TeamBuildCodec::Ler(text));
}

TEST(TeamBuildCodec, AFullTeamSurvivesARoundTrip) {
    // Thirty slots need 29 commas. The tenth green slot is left empty and the last blue one
    // differs from its neighbours, so a slip by one slot would show.
    const std::string page =
        Repeat("Aríete,", 10) + Repeat("Placa,", 9) + "," + Repeat("Ímpeto,", 9) + "Célula";
    // A line holds role, hero, runes, items, weights, spell, doctrine, modules and phases. A phase
    // is a trigger, its threshold and six weights, with semicolons between phases. The repeated
    // item is deliberate: a purchase order may name one twice.
    const std::string text =
        "@time|corte-de-comando\nTop|brecha|" + page +
        "|Garra de Aço,Barra de Impacto,Garra de Aço|70,40,60,51,52,30|Ignição|top-vanguarda"
        "|cobertura-ativa,baliza-retorno|minuto:15:80,40,50,50,50,30;minuto:20:1,2,3,4,5,6\n"
        "Jungle|pastor|||||||\n";
    EXPECT_EQ(Kept(text), text);

    const TeamBuild team = TeamBuildCodec::Ler(text);
    const OperatorBuild& top = *team.Para(HeroRole::Top);
    EXPECT_EQ(top.Resolver(), HeroRoster::FindById("brecha"));
    EXPECT_EQ(top.Personality, (HeroPersonality{.Aggression = 70,
                                                .Farming = 40,
                                                .Killing = 60,
                                                .Teamplay = 51,
                                                .Objectives = 52,
                                                .Caution = 30}));
    // The nine blue runes of one kind and a single other give the count and the ellipsis. The
    // empty green slot is not mentioned.
    EXPECT_EQ(top.Runes->Nome(), "Aríete · Placa · 9× Ímpeto…");
    EXPECT_THAT(TeamRules::Problemas(team), IsEmpty());
}

TEST(TeamBuildCodec, ReadsLinesTolerantly) {
    // A line without a hero or with an unknown role is dropped, and roles may be given by number,
    // 1 for Top and 5 for Jungle. Spaces around a line and a role go, but a tab or a space inside
    // the hero field stays. The later of two lines for a role replaces the earlier one whole,
    // whereas for the team doctrine the first valid line wins. Output follows the order of roles,
    // not of the input.
    const std::pair<const char*, const char*> cases[] = {
        {" \r\n\nTop\n@time\ntop|brecha\nNone|brecha\n9|brecha\n", ""},
        {" Top |brecha \r\n", "Top|brecha|||||||\n"},
        {"Top| brecha\t", "Top| brecha\t|||||||\n"},
        {"5|pastor\n1|talho||||||||extra", "Top|talho|||||||\nJungle|pastor|||||||\n"},
        {"Mid|vazio||Coturnos\nMid|obus", "Mid|obus|||||||\n"},
        {"@time|corte-de-comando|b\n@time|x\n@time| custodia-do-ativo\n@time|corte-de-comando",
         "@time|custodia-do-ativo\n"},
    };
    for (const auto& [text, kept] : cases) EXPECT_EQ(Kept(text), kept) << text;
}

TEST(TeamBuildCodec, DropsOrClampsWhatAFieldCannotHold) {
    // A field's value is the number of separators between the hero and that field.
    enum Field { Page = 1, Items, Weights, Spell, Doctrine, Tactics, Phases };
    const std::string w = ":1,2,3,4,5,6";
    // Puts a rune in slot 25 counting from 0, the sixth of the blue ones, and leaves the other 29
    // empty.
    const std::string oneRune = Repeat(",", 25) + "Turbina,,,,";
    // Three runes are shorthand for a full page, ten of each, and one wrong colour voids the
    // shorthand; in the long form it empties just its own slot. Weights are clamped to 0 to 100,
    // but a wrong count or a number too large for an int drops the whole field. Doctrines and
    // modules are trimmed, spells are not. Too many modules or phases leave the first two or
    // three. The threshold 015 equals 15, so that phase is a repeat and the first one stays.
    const std::tuple<Field, std::string, std::string> cases[] = {
        {Page, "Coletor,Placa,Célula",
         Repeat("Coletor,", 10) + Repeat("Placa,", 10) + Repeat("Célula,", 9) + "Célula"},
        {Page, "Coletor,Percussor,Célula", ""},
        {Page, "Coletor,Placa", ""},
        {Page, "Turbina" + oneRune, oneRune},
        {Page, Repeat("x,", 29), ""},
        {Items, "Coturnos, Coturnos,x,,Exocasco", "Coturnos,Exocasco"},
        {Weights, "-5,150, +7 ,50,50,50", "0,100,7,50,50,50"},
        {Weights, "50,50,50,50,50", ""},
        {Weights, "50,50,50,50,50,9999999999", ""},
        {Spell, " Piscar", ""},
        {Doctrine, " top-ruptura ", "top-ruptura"},
        {Doctrine, "mid-rotacao", ""},
        {Tactics, "x, cobertura-ativa ,cobertura-ativa,baliza-retorno,sensor-predacao",
         "cobertura-ativa,baliza-retorno"},
        {Phases, "minuto:31" + w + ";minuto:15:50,50,50;x:1" + w + ";minuto:1" + w + ":", ""},
        {Phases, " minuto : 15" + w + ";minuto:015:9,9,9,9,9,9", "minuto:15" + w},
        {Phases, "minuto:1" + w + ";minuto:2" + w + ";minuto:3" + w + ";minuto:4" + w,
         "minuto:1" + w + ";minuto:2" + w + ";minuto:3" + w},
    };
    const auto line = [](Field field, const std::string& value) {
        // Always writes seven separators after the hero: Items, for example, has two before its
        // value and five after.
        return "Top|brecha" + Repeat("|", field) + value + Repeat("|", Phases - field) + "\n";
    };
    for (const auto& [field, given, kept] : cases) {
        EXPECT_EQ(Kept(line(field, given)), line(field, kept));
    }
}

// The game server reads this text from every queue and challenge request.
TEST(TeamBuildCodec, DamagedTextGivesATeamThatReadsBackTheSame) {
    const std::string valid =
        "@time|autonomia-operacional\n"
        "Top|brecha||Garra de Aço,Barra de Impacto|70,40,60,50,50,30|Ignição|top-vanguarda|"
        "cobertura-ativa,baliza-retorno|minuto:15:80,40,50,50,50,30\n"
        "Mid|obus|" +
        Repeat("Aríete,", 10) + Repeat("Placa,", 10) + Repeat("Célula,", 9) +
        "Célula||||||torres-aliadas-perdidas:2:1,2,3,4,5,6\n";
    constexpr int Rounds = 3000;
    const int unchanged = test::FeedDamaged(
        ToBytes(valid),
        [&](ByteView bytes) {
            const std::string kept = Kept(AsText(bytes));
            // What the writer produces must be a fixed point: reading it again may not drop or
            // change anything more, whatever the damaged input was.
            EXPECT_EQ(Kept(kept), kept) << AsText(bytes);
            // True when the damage left no trace in the team that was kept.
            return kept == Kept(valid);
        },
        Rounds);
    // Otherwise the edits would not be reaching what the reader keeps.
    EXPECT_GT(unchanged, 0);
    EXPECT_LT(unchanged, Rounds);
}

TEST(TeamRules, ListsEveryProblemInOrder) {
    // The trigger is left at its default, which the expected text names as minuto.
    const PersonalityPhase phase = {.Threshold = 5};
    // An ability from a hero's kit, not a summoner spell, so its name must be refused in the spell
    // field.
    const Ability forged = HeroRoster::FindById("brecha")->CreateKit()[1];
    // Nearly every field breaks a rule, while the farming weight of 0 and the hunting weight of
    // 100 sit on the limits and go unreported. Eleven blue slots exceed the ten allowed even
    // though all are empty.
    const OperatorBuild mid = {
        .Role = HeroRole::Mid,
        .Runes = RunePage({}, {&RuneCatalog::Percussor, nullptr}, RunePage::Slots(11)),
        .Personality =
            HeroPersonality{.Aggression = -1, .Farming = 0, .Killing = 100, .Caution = 101},
        .Spell = forged,
        .DoctrineId = "top-bastiao",
        .TacticalModuleIds = {"cobertura-ativa", "cobertura-ativa", "x"},
        .PersonalityPhases = {phase,
                              phase,
                              {.Threshold = 31, .Personality = {.Aggression = 500}},
                              {.Threshold = 6, .Personality = {.Killing = 200}}}};
    // The jungler comes first here, yet its problem is listed last, because problems follow the
    // order of roles.
    const TeamBuild team(" nada ", {{.Role = HeroRole::Jungle, .HeroId = "brecha"}, mid});

    // For the phase with threshold 31 only the threshold is reported, not its weight of 500; the
    // valid phase after it does have its weight of 200 checked.
    EXPECT_THAT(TeamRules::Problemas(team),
                ElementsAre("A doutrina de equipe \"nada\" não existe.",
                            "Meio: a doutrina \"top-bastiao\" não existe nesta função.",
                            "Meio: mais de 2 módulos táticos.",
                            "Meio: o módulo tático \"cobertura-ativa\" está repetido.",
                            "Meio: o módulo tático \"x\" não existe.",
                            "Meio: \"Percussor\" não é um módulo verde.",
                            "Meio: mais de 10 módulos numa cor.",
                            "Meio: o peso de agressividade é -1; o intervalo é 0 a 100.",
                            "Meio: o peso de cautela é 101; o intervalo é 0 a 100.",
                            "Meio: mais de 3 fases de personalidade.",
                            "Meio: o gatilho de fase minuto:5 está repetido.",
                            "Meio: gatilho ou limiar de fase inválido.",
                            "Meio: o peso de caça da fase é 200; o intervalo é 0 a 100.",
                            "Meio: o protocolo \"Avanço\" não existe.",
                            "Selva: o OperatorId \"brecha\" não existe nesta rota."));
    // A team with no operators and no doctrine is valid, so an absent choice is never a problem in
    // itself.
    EXPECT_THAT(TeamRules::Problemas(TeamBuild()), IsEmpty());
}

}  // namespace
}  // namespace kvr
