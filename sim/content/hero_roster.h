// The playable heroes: identity, base statistics and kit, listed by role.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sim/engine/ability.h"
#include "sim/engine/enums.h"
#include "sim/engine/fix.h"

namespace kvr {

class DetRandom;

enum class Corp { Vantor, Helion, Kessler, Meridiano, Orfico };

// The enumerator's name, which is also the corporation's key in the catalogue and the text table.
std::string_view ToString(Corp corp);

// What a designer writes down for a hero; HeroDef derives the rest.
struct HeroSheet {
    std::string Id;       // the key of profiles, team text and the catalogue
    std::string Name;     // unique; replays identify heroes by it
    std::string Subtype;  // decides critical chance and penetration
    kvr::Corp Corp = kvr::Corp::Vantor;
    HeroRole Role = HeroRole::None;
    DamageType DmgType = DamageType::Kinetic;

    int Hp = 0;
    int Dmg = 0;
    int AtkPeriod = 0;  // ticks between basic attacks
    int rangeTenths = 0;
    int speedTenths = 0;
    int Armor = 0;
    int Mr = 0;  // isolation
    int Carga = 0;
    int HealPower = 0;
    int LifestealPct = 0;
};

class HeroDef : public HeroSheet {
public:
    // Throws when the sheet has no id.
    HeroDef(HeroSheet sheet, std::vector<Ability> abilities);

    std::string PortraitKey;
    int CritChancePct = 0;
    int CritDamagePct = 0;  // on top of every unit's own critical damage
    int ArmorPenFlat = 0;
    int IsolationPenFlat = 0;

    Fix Range() const { return Fix::Ratio(rangeTenths, 10); }
    Fix Speed() const { return Fix::Ratio(speedTenths, 10); }

    // Abilities carry their cooldowns, so each unit gets its own copies.
    std::vector<Ability> CreateKit() const { return kit; }

    static int CriticoDe(std::string_view subtipo);
    static int PerfuracaoDe(std::string_view subtipo, DamageType eixo, DamageType tipoDoHeroi);

private:
    std::vector<Ability> kit;
};

// The order of the lists decides what a seed draws: changing it changes every match.
class HeroRoster {
public:
    // The order of the roster, of a team's slots and of team text.
    static constexpr std::array<HeroRole, 5> Roles = {HeroRole::Top, HeroRole::Mid, HeroRole::Bot,
                                                      HeroRole::Support, HeroRole::Jungle};

    static std::span<const HeroDef> Todos();

    // The role's default hero comes first. Empty for anything but the five real roles.
    static std::span<const HeroDef> For(HeroRole role);

    static const HeroDef* FindById(std::string_view operatorId);
    static const HeroDef* FindById(HeroRole role, std::string_view operatorId);
    static const HeroDef* FindByName(std::string_view name);

    // Takes exactly one draw. Throws, without drawing, for a role that has no heroes.
    static const HeroDef& Pick(HeroRole role, DetRandom& rng);
};

}  // namespace kvr
