// What the menus show of one lane of a profile.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contract/perfil.h"

namespace kvr {

// Good for one GUI pass.
struct SquadLane {
    SquadLane(const PerfilDto& perfil, std::string_view rota);

    // An operator is chosen, whether or not the catalogue knows it.
    bool Ready() const { return build != nullptr; }

    // The operator's short name, or the prompt to choose one.
    std::string OperatorName() const;
    std::string NomeDaBuild() const;

    // The trait that stands out in the build, as the player reads it.
    const std::string& PerfilDaPersonalidade() const;

    // Each once, in the order of the slots.
    std::vector<std::string> DistinctModules() const;

    std::string_view rota;
    const OperadorDto* operador = nullptr;
    BuildRef build;
};

}  // namespace kvr
