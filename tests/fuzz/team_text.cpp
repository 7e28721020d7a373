/*
 * Reads text as a team build, writes it, and requires that reading and writing that text again
 * gives the very same text.
 */
#include "sim/content/team_build_codec.h"
#include "tests/fuzz/fuzz.h"

namespace kvr::test {

std::vector<Bytes> Seeds() {
    const TeamBuild team = TeamBuildCodec::Ler(
        "@time|autonomia-operacional\n"
        "Top|brecha||Garra de Aço,Barra de Impacto|70,40,60,50,50,30|Ignição|top-vanguarda|"
        "cobertura-ativa,baliza-retorno|minuto:15:80,40,50,50,50,30\n");
    // Covers a team that carries runes, which the first seed lacks. It takes the first rune of
    // each slot, so none of the three lists may be empty.
    const OperatorBuild withRunes = {.Role = HeroRole::Mid,
                                     .Runes = RunePage(*RuneCatalog::Da(RuneSlot::Vermelha)[0],
                                                       *RuneCatalog::Da(RuneSlot::Verde)[0],
                                                       *RuneCatalog::Da(RuneSlot::Azul)[0])};
    return {ToBytes(TeamBuildCodec::Gravar(team)),
            ToBytes(TeamBuildCodec::Gravar(TeamBuild({withRunes})))};
}

void Fuzz(ByteView input) {
    // The input itself is not compared, since accepted text may be laid out differently from what
    // the writer gives. Only the written form has to be stable.
    const std::string text = TeamBuildCodec::Gravar(TeamBuildCodec::Ler(AsText(input)));
    Require(TeamBuildCodec::Gravar(TeamBuildCodec::Ler(text)) == text,
            "a team survives being written");
}

}  // namespace kvr::test
