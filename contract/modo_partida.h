// The match modes and their wire codes.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

enum class ModoPartida { Treino, Casual, Ranqueada, Desafio };

class ModoPartidaRules {
public:
    static std::string Codigo(ModoPartida modo);

    // Reads a wire code or its Portuguese alias, in any case. On failure `modo` is Treino.
    static bool TentarLer(std::string_view codigo, ModoPartida& modo);
};

}  // namespace kvr
