// The two columns of every match-entry panel: the player's squad, and a rival kept secret.
#pragma once

#include "contract/modo_partida.h"
#include "contract/perfil.h"
#include "platform/math/rect.h"

namespace kvr::entry {

struct Contest {
    const PerfilDto& perfil;
    ModoPartida modo;
};

// How a lane's card is captioned.
enum class SquadForm {
    Standard,  // the lane's icon over its name
    Sealed,    // the operator's name too
    Compact,   // icon and name on one line
};

// The emblem that stands for the rival.
enum class RivalForm { Open, Sealed, Conflict, Final, Slots };

struct Columns {
    SquadForm squad = SquadForm::Standard;
    RivalForm rival = RivalForm::Open;
    float squadShare = 0.65f;  // of the width that the gap leaves
    float gap = 24;
};

void DrawColumns(const Rect& area, const Contest& contest, const Columns& columns);

}  // namespace kvr::entry
