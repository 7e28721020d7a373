/*
 * Translates between match modes and their text codes by scanning one table, so both directions
 * agree and a new mode needs a row there.
 */
#include "contract/modo_partida.h"

#include "base/text.h"

namespace kvr {
namespace {

struct ModeName {
    ModoPartida mode;
    const char* code;
    const char* alias;
};

constexpr ModeName ModeNames[] = {
    {.mode = ModoPartida::Treino, .code = "training", .alias = "treino"},
    {.mode = ModoPartida::Casual, .code = "casual", .alias = "casual"},
    {.mode = ModoPartida::Ranqueada, .code = "ranked", .alias = "ranqueada"},
    {.mode = ModoPartida::Desafio, .code = "challenge", .alias = "desafio"},
};

}  // namespace

std::string ModoPartidaRules::Codigo(ModoPartida modo) {
    for (const ModeName& name : ModeNames) {
        if (name.mode == modo) return name.code;
    }
    // Reached by a value without a row; TentarLer does not read this text back.
    return "unknown";
}

bool ModoPartidaRules::TentarLer(std::string_view codigo, ModoPartida& modo) {
    // " Ranqueada " becomes "ranqueada", so the table's texts must be lower case.
    const std::string wanted = ToLower(Trim(codigo));
    for (const ModeName& name : ModeNames) {
        if (wanted == name.code || wanted == name.alias) {
            modo = name.mode;
            return true;
        }
    }
    modo = ModoPartida::Treino;
    return false;
}

}  // namespace kvr
