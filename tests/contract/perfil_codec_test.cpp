/*
 * Checks the saved profile record: its current layout, the older versions still read, and what is
 * refused on reading or writing. The record is assembled from named pieces of hex, so an older
 * version is the same pieces with some left out, and a damaged one is the current text with a
 * single edit. Reading and being canonical are separate questions, and the helper below answers
 * the second only after the first has succeeded.
 */
#include "contract/perfil_codec.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "contract/perfil_limites.h"
#include "tests/contract/samples.h"

namespace kvr::test {
namespace {

const std::string Identity =
    "01000000 'b1' 'op' 'Aço' 00 01 03000000 0400000000000000 0500000000000000 06000000 'spell'";
const std::string Doctrine = "'d' 01000000 'm'";
// One phase: its trigger, the value 15, and a list of one number, 8. Only version 6 carries this
// piece.
const std::string Phases = "01000000 'minuto' 0F000000 01000000 08000000";
const std::string Lists = "01000000 'rune' 01000000 'item' 01000000 09000000";
const std::string Lanes = "01000000 'Top' 'op' 'b1' 'Aço'";
const std::string Current =
    "4646504B 06000000" + Identity + Doctrine + Phases + Lists + Lanes + "'td'";

bool IsCanonical(const Bytes& record) {
    PerfilDto perfil;
    EXPECT_TRUE(PerfilCodec::TentarDesserializar(record, perfil));
    return PerfilCodec::EhRepresentacaoCanonica(record, perfil);
}

TEST(PerfilCodec, ReadsAndWritesTheCurrentLayout) {
    PerfilDto perfil = SampleProfile();
    EXPECT_EQ(PerfilCodec::Serializar(perfil), Hex(Current));
    const PerfilDto read = PerfilCodec::Desserializar(Hex(Current));
    // Builds are held by pointer, so the pointed-to values are compared; the pointers themselves
    // would differ.
    EXPECT_EQ(*read.Builds.at(0), *perfil.Builds[0]);
    EXPECT_EQ(read.Resolver(), perfil.Resolver());
    EXPECT_TRUE(IsCanonical(Hex(Current)));
}

TEST(PerfilCodec, ReadsOlderVersionsButOnlyTheFirstIsCanonical) {
    // Version 4 adds the doctrine piece, 5 the team doctrine at the end, and 6 the phases.
    for (const std::string& record :
         {"02000000" + Identity + Lists + Lanes, "03000000" + Identity + Lists + Lanes,
          "04000000" + Identity + Doctrine + Lists + Lanes,
          "05000000" + Identity + Doctrine + Lists + Lanes + "'td'"}) {
        EXPECT_FALSE(IsCanonical(Hex("4646504B" + record))) << record;
    }

    // Version 1 has no build ids, in the builds or in the lanes.
    const Bytes first = Hex("4646504B 01000000 01000000 'op' 'padrão' 'spell'" + Lists +
                            "01000000 'Top' 'op' 'padrão'");
    EXPECT_TRUE(IsCanonical(first));
    const PerfilDto perfil = PerfilCodec::Desserializar(first);
    // The id is derived from operator, name and position 0. The name changes as well, because
    // "padrão" belongs to the automatic build.
    const EscolhaDeRotaDto lane{"Top", "op", PerfilDto::IdLegado("op", "padrão", 0),
                                "padrão legado"};
    EXPECT_EQ(perfil.Equipe.at(0), lane);
}

TEST(PerfilCodec, LooseEncodingsAreReadButNotCanonical) {
    // A flag byte of 2, a zero length spread over two bytes, and a text byte that is not UTF-8.
    const std::pair<const char*, const char*> edits[] = {
        {"'Aço' 00 01", "'Aço' 00 02"}, {"'td'", "80 00"}, {"'td'", "01 FF"}};
    for (const auto& [from, to] : edits) {
        EXPECT_FALSE(IsCanonical(Hex(ReplaceAll(Current, from, to)))) << to;
    }
}

TEST(PerfilCodec, ADamagedRecordGivesAnEmptyProfile) {
    // In turn: an unknown version, a byte too many, a text of 129 characters, an unknown build
    // kind, a catalogue version of -1, and three tactical modules.
    const std::pair<std::string, std::string> edits[] = {
        {"4646504B 06", "4646504B 07"},
        {"'td'", "'td' 00"},
        {"'td'", "'" + std::string(129, 'x') + "'"},
        {"'Aço' 00 01", "'Aço' 02 01"},
        {"06000000 'spell'", "FFFFFFFF 'spell'"},
        {"01000000 'm'", "03000000 'a' 'b' 'c'"},
    };
    for (const auto& [from, to] : edits) {
        // Starts from a full profile, so the check below proves that a failed read clears what was
        // there.
        PerfilDto perfil = SampleProfile();
        EXPECT_FALSE(PerfilCodec::TentarDesserializar(Hex(ReplaceAll(Current, from, to)), perfil))
            << to;
        EXPECT_TRUE(perfil.Builds.empty() && perfil.Equipe.empty());
    }
}

TEST(PerfilCodec, RefusesToWriteWhatItCouldNotReadBack) {
    // Each edit gets a fresh profile, so one refusal cannot hide behind an earlier edit.
    const auto refusalAfter = [](auto edit) {
        PerfilDto perfil = SampleProfile();
        edit(*perfil.Builds[0]);
        return RefusalOf([&] { PerfilCodec::Serializar(perfil); });
    };
    // 128 characters but 256 bytes in UTF-8, so the limit on a text is not counted in bytes.
    const std::string longest = FromUtf16(std::u16string(128, u'ç'));
    EXPECT_EQ(refusalAfter([&](auto& build) { build.Doutrina = longest; }), "");
    EXPECT_EQ(refusalAfter([&](auto& build) { build.Doutrina = longest + "x"; }),
              PerfilRecusa::TextoLongo);
    EXPECT_EQ(refusalAfter([](auto& build) { build.OrdemDeCompra.resize(4097); }),
              PerfilRecusa::FilaCheia);
    // The number of entries passes, but about 1100 texts of 258 bytes each come to some 283,000
    // bytes, too much for the whole record.
    EXPECT_EQ(refusalAfter([&](auto& build) { build.OrdemDeCompra.resize(1100, longest); }),
              PerfilRecusa::PerfilCheio);
    EXPECT_EQ(refusalAfter([](auto& build) { build.Fases.resize(4); }),
              PerfilRecusa::DadosInvalidos);
}

}  // namespace
}  // namespace kvr::test
