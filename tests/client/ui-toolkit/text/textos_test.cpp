/*
 * Guards the interface texts, from the table to the words shown. The table tests parse the
 * embedded rows and check that both languages agree and that keys built from game data exist. The
 * others go through the lookups, which choose by the current language and fall back on the key or
 * on the caller's own text. Language is shared state, so tests that need English set it first, and
 * the fixture gives each test fresh stores.
 */
#include "client/ui-toolkit/text/textos.h"

#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

#include "base/embedded_file.h"
#include "base/error.h"
#include "base/text.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/configuracoes_jogo.h"
#include "client/ui-toolkit/text/content_labels.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "contract/perfil_limites.h"
#include "contract/text_rows.h"
#include "platform/io/preferences.h"
#include "sim/content/hero_intent.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/harness/app_test.h"

namespace kvr {

// Declared outside the unnamed namespace so that it links to the definition elsewhere in the
// program.
std::span<const EmbeddedFile> InterfaceTextFiles();

namespace {

using Idioma = Textos::Idioma;
using Labels = CommandDeckContentLabels;

class Texts : public test::AppTest {
    test::FreshStores stores;
};

// Collects each placeholder from its opening brace up to, but without, the closing one: "{0} x
// {1}" gives "{0" and "{1". A multiset ignores order, which may differ between languages, but
// still notices a placeholder used twice on one side.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

TEST_F(Texts, EveryKeyHasBothLanguagesWithTheSamePlaceholders) {
    std::set<std::string> keys;
    for (const TextRow& row : ParseTextRows(InterfaceTextFiles()[0].text)) {
        EXPECT_TRUE(keys.insert(row.key).second) << "repeated: " << row.key;
        EXPECT_FALSE(IsBlank(row.portuguese) || IsBlank(row.english)) << row.key;
        EXPECT_EQ(Placeholders(row.portuguese), Placeholders(row.english)) << row.key;
    }
    // An exact count, so adding or removing a row means changing this number too.
    EXPECT_EQ(keys.size(), 671u);
    for (const Idioma idioma : {Idioma::PtBr, Idioma::En}) {
        EXPECT_EQ(Split(Textos::TNoIdioma(idioma, "fila.formato"), "•").size(), 3u);
    }
}

// These keys are put together at run time, so no search for the full key would find their use. A
// key without a row would be shown to the player as it is.
TEST_F(Texts, KeysComposedFromDataAllExist) {
    std::vector<std::string> keys;
    const auto content = [&](const std::string& type, const std::string& id) {
        keys.push_back("editor.content." + type + '.' + id + ".name");
        if (type != "trigger") keys.push_back("editor.content." + type + '.' + id + ".desc");
    };
    const Catalogo& catalogo = CatalogoStore::Atual();
    // Without a loaded catalogue the loops below could run over nothing and pass.
    ASSERT_TRUE(CatalogoStore::Pronto());
    for (const auto& module : catalogo.Modulos) content("module", module.Chave);
    for (const auto& doctrine : catalogo.Doutrinas) content("doctrine", doctrine.Id);
    for (const auto& tactical : catalogo.ModulosTaticos) content("tactical", tactical.Id);
    for (const auto& trigger : catalogo.GatilhosDeFase) content("trigger", trigger.Id);
    for (const auto& item : catalogo.Itens)
        keys.push_back("content.itemCategory." + item.Categoria);
    for (const auto& operador : catalogo.Operadores) keys.push_back("rota." + operador.Rota);
    for (const auto& protocol : catalogo.Protocolos) {
        keys.push_back("content.protocol." + protocol.Chave + ".lore");
    }
    // Relies on PushLane being the last intent and on the values running from 0 without gaps.
    for (int intent = 0; intent <= static_cast<int>(HeroIntent::PushLane); ++intent) {
        keys.push_back("hud.reason." + std::string(ToString(static_cast<HeroIntent>(intent))));
    }
    for (const ModuleFamily& family : ModuleFamilies) {
        keys.emplace_back(family.labelKey);
        keys.emplace_back(family.colourKey);
    }
    for (const PersonalityTrait& trait : PersonalityTraits) {
        keys.emplace_back(trait.labelKey);
        keys.emplace_back(trait.explanationKey);
    }
    for (const std::string& key : keys) EXPECT_TRUE(Textos::Find(key)) << key;
}

TEST_F(Texts, AMalformedLineIsRefused) {
    // In turn: a single text, a quoted key, a stray word between the texts, and a quote that is
    // never closed.
    for (const char* line : {R"(a "só um")", R"("a" "b")", R"(a "b" x "c")", R"(a "b" "c" ")"}) {
        EXPECT_THROW(ParseTextRows(line), DataError) << line;
    }
}

TEST_F(Texts, LookupFormatsAndFallsBackOnTheKey) {
    EXPECT_EQ(Textos::T("resultado.remoteDuration", 3, 7), "Duração: 03:07");
    // An argument that looks like a placeholder is inserted as it is. Filling {0} and then {1} in
    // two passes would give "Lâmina concluiu Lâmina".
    EXPECT_EQ(Textos::T("evento.compra", "{1}", "Lâmina"), "{1} concluiu Lâmina");
    EXPECT_EQ(Textos::T("bl.stableId", "x"), "\nID ESTAVEL: x");
    EXPECT_EQ(Textos::T("bl.favoriteMeta"), "FAVORITA  |  ");
    EXPECT_EQ(Textos::TNoIdioma(Idioma::En, "res.vitoria"), "VICTORY");

    std::string key = "no.such.key.in.the.table";
    const std::string& shown = Textos::T(key);
    // Overwrites the key in place at the same length, so a result that still pointed into the
    // caller's string would now read as question marks.
    key.assign(key.size(), '?');
    EXPECT_EQ(shown, "no.such.key.in.the.table");
}

TEST_F(Texts, TheSystemChoosesTheLanguageUntilThePlayerDoes) {
    const auto launch = [](const char* locale) {
        for (const char* name : {"LANGUAGE", "LC_ALL"}) setenv(name, locale, 1);
        test::RestartStores();
        Textos::Iniciar();
        return Textos::T("res.vitoria");
    };
    EXPECT_EQ(launch("es_AR.UTF-8"), "VICTORY");
    EXPECT_EQ(launch("pt_BR.UTF-8"), "VITÓRIA");
    // Following the system's language does not count as a choice, so nothing is saved and a later
    // launch may follow another locale.
    EXPECT_FALSE(Preferences::HasKey("kvr.idioma"));

    ConfiguracoesJogo::DefinirIdioma(Idioma::En);
    EXPECT_EQ(launch("pt_BR.UTF-8"), "VICTORY");

    // A value outside the enum is kept as it was stored, and the lookups treat it as English.
    ConfiguracoesJogo::DefinirIdioma(static_cast<Idioma>(7));
    EXPECT_EQ(launch("pt_BR.UTF-8"), "VICTORY");
    EXPECT_EQ(static_cast<int>(Textos::Atual()), 7);
    EXPECT_EQ(L("sim", "yes"), "yes");
}

TEST_F(Texts, OnlyALeadingRankWordIsTranslated) {
    const struct {
        const char* value;
        const char* portuguese;
        const char* english;
    } cases[] = {{"OURO II", "Ouro II", "Gold II"},
                 {"Diamond", "Diamante", "Diamond"},
                 {"Goldfish 3", "Goldfish 3", "Goldfish 3"},
                 {"II Ouro", "II Ouro", "II Ouro"},
                 {"Our", "Our", "Our"},
                 {"", "", ""}};
    for (const auto& c : cases) {
        Textos::SetAtual(Idioma::PtBr);
        EXPECT_EQ(Labels::Rank(c.value), c.portuguese);
        Textos::SetAtual(Idioma::En);
        EXPECT_EQ(Labels::Rank(c.value), c.english);
    }
}

TEST_F(Texts, ContentPrefersTheTableAndFallsBackOnItsOwnText) {
    EXPECT_EQ(Labels::ItemCategory("Lifesteal"), "Roubo de vida");
    EXPECT_EQ(Labels::ItemCategory("Relic"), "Relic");
    EXPECT_EQ(Labels::ProtocolLore("Ignição", ""), Textos::T("content.protocol.prot-ignicao.lore"));
    EXPECT_EQ(Labels::ProtocolDescription("unknown", "own"), "own");

    const DoutrinaEquipeDto& team = CatalogoStore::DoutrinasDeEquipe().at(0);
    // The catalogue's description of a team doctrine wins over the text passed in, which serves
    // only for an unknown id.
    EXPECT_EQ(Labels::DoctrineDescription(team.Id, "own"), team.Descricao);
    EXPECT_EQ(Labels::DoctrineDescription("unknown", "own"), "own");

    EXPECT_EQ(ContentText("doctrine", "top-bastiao", "own"), "Bastião");
    // In Portuguese Caption keeps the caller's text even though the table has a row, whereas
    // ContentText reads the table. In English Caption reads it too.
    EXPECT_EQ(Caption("doctrine", "top-bastiao", "own"), "own");
    Textos::SetAtual(Idioma::En);
    EXPECT_EQ(Caption("doctrine", "top-bastiao", "own"), "Bastion");
    // Triggers have a name but no description in the table, so the caller's text is used even in
    // English.
    EXPECT_EQ(Caption("trigger", "minuto", "own", "desc"), "own");
    EXPECT_THAT(ProfileRefusalText(PerfilRecusa::PerfilCheio), testing::HasSubstr("is full"));
}

TEST_F(Texts, AShortNameEndsAtTheFirstComma) {
    EXPECT_EQ(NomeCurto("Brecha, o Aríete, Velho"), "Brecha");
    EXPECT_EQ(NomeCurto("Brecha"), "Brecha");
    // With nothing before the comma the whole name is kept, so the result is not blank.
    EXPECT_EQ(NomeCurto(", o Aríete"), ", o Aríete");
    EXPECT_EQ(NomeCurto("", "?"), "?");
}

}  // namespace
}  // namespace kvr
