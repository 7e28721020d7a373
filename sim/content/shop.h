// The item catalogue, and the purchase orders of heroes whose player gave none.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "sim/content/item.h"
#include "sim/content/item_id.h"
#include "sim/engine/enums.h"

namespace kvr {

class Shop {
public:
    static constexpr int MaxSlots = 6;

    // What a team knows of its opponents.
    struct EnemyRead {
        int KineticPct = 50;
        bool Sustains = false;
        bool HeavyControl = false;

        static constexpr EnemyRead Neutra() { return {}; }
    };

    static std::span<const Item> Todos();
    static const Item& Get(ItemId id);

    // Names are compared exactly.
    static const Item* Find(std::string_view name);

    // Six items; none for anything but the five real roles.
    static std::vector<const Item*> BaseBuild(HeroRole role, DamageType dmg);

    // Any variant but 0 buys the sturdiest items first.
    static std::vector<const Item*> BuildOrderFor(HeroRole role, int variant, DamageType dmg);

    // The same order, adapted to the opponents' control, healing and damage type.
    static std::vector<const Item*> BuildOrderFor(HeroRole role, int variant,
                                                  const EnemyRead& inimigo, DamageType dmg);

    // How well an item answers kinetic (contraFisico) or energy damage.
    static int RespostaAoDano(const Item& it, bool contraFisico);
    static int DefenseWeight(const Item& it);
};

}  // namespace kvr
