// The laboratory's team, kept as team text.
#pragma once

#include <string>

#include "sim/content/team_build.h"

namespace kvr {

class TeamBuilderStore {
public:
    // Always what reading Texto gives. Saving, clearing and reloading overwrite both.
    static const TeamBuild& Atual();
    static const std::string& Texto();
    // A hash of the text, which ties a checkpoint to its team.
    static int Assinatura();

    static void Recarregar();
    static void Salvar(const TeamBuild& time);
    static void Limpar();

    static void Reset();
};

}  // namespace kvr
