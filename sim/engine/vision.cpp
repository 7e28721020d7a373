#include "sim/engine/vision.h"

#include "sim/engine/terrain.h"
#include "sim/engine/unit.h"
#include "sim/engine/unit_registry.h"

namespace kvr {

void Vision::Update(const Terrain& terrain, const UnitRegistry& units) {
    for (auto& side : seen) side.clear();
    for (const Unit* observer : units.All()) {
        if (!observer->Living() || observer->Team == TeamSide::Neutral) continue;
        auto& side = seen[static_cast<int>(observer->Team)];
        side.insert(observer->Id);
        if (observer->SightRadius == Fix::Zero) continue;
        for (const Unit* target : units.All()) {
            if (target->Team == observer->Team || !target->Living()) continue;
            if (target->InvisibleTicks > 0 && target->RevealedTicks <= 0) continue;
            if (!Within(target->Pos, observer->Pos, observer->SightRadius)) continue;
            if (!IsStructure(target->Type) &&
                !terrain.occlusao.LinhaDeVisao(observer->Pos, target->Pos)) {
                continue;
            }
            const int bush = terrain.BushAt(target->Pos);
            if (bush < 0 || bush == terrain.BushAt(observer->Pos)) side.insert(target->Id);
        }
    }
}

bool Vision::CanSee(TeamSide team, const Unit& u) const {
    if (u.Team == team || u.RevealedTicks > 0) return u.Living();
    return u.InvisibleTicks <= 0 && seen[team == TeamSide::Team1 ? 0 : 1].contains(u.Id);
}

}  // namespace kvr
