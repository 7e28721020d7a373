// A named, targeted bundle of effects with its cooldown, and the two records that carry one forward
// in time: the ground zone and the projectile.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "sim/engine/effect.h"
#include "sim/engine/enums.h"
#include "sim/engine/fix.h"
#include "sim/engine/sim_vec2.h"

namespace kvr {

enum class TargetShape {
    Self,
    Ally,
    AlliesAround,
    Enemy,
    EnemyHero,
    Monster,
    AreaAtEnemy,
    SelfArea,
    AllVisibleEnemies,
    AllEnemyHeroes,
    LineSkillshot,
    GlobalMissile,
};

// What an ability is good for; a set of flags.
enum class AbilityIntent {
    Nenhuma = 0,
    Iniciar = 1 << 0,
    Desengajar = 1 << 1,
    Proteger = 1 << 2,
    Executar = 1 << 3,
    Assediar = 1 << 4,
    Sustentar = 1 << 5,
    Negar = 1 << 6,
    Fugir = 1 << 7,
    Perseguir = 1 << 8,
    Interromper = 1 << 9,
    Objetivo = 1 << 10,
    LimparOnda = 1 << 11,
    Estrutura = 1 << 12,
    Visao = 1 << 13,
};

constexpr AbilityIntent operator|(AbilityIntent a, AbilityIntent b) {
    return static_cast<AbilityIntent>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr AbilityIntent operator&(AbilityIntent a, AbilityIntent b) {
    return static_cast<AbilityIntent>(static_cast<int>(a) & static_cast<int>(b));
}

struct AbilityIntentExtensoes {
    // True when every flag of `bandeira` is in `conjunto`.
    static constexpr bool Has(AbilityIntent conjunto, AbilityIntent bandeira) {
        return (conjunto & bandeira) == bandeira;
    }
};

// What a content table says of an ability.
struct AbilityDef {
    std::string name;
    TargetShape shape = TargetShape::Self;
    int cooldown = 0;
    Fix range{};
    std::vector<Effect> effects;
    Fix radius{};
    int custoDeCarga = 0;
    int minTargets = 1;
    Fix projectileSpeed{};
    int maxCharges = 1;
    AbilityIntent intent = AbilityIntent::Nenhuma;  // Nenhuma: deduced from the effects
};

// Each owner holds its own copy, since it carries that owner's cooldown and charges.
struct Ability {
    static constexpr int UltimateCooldown = 800;

    explicit Ability(AbilityDef def);

    static AbilityIntent Deduzir(std::span<const Effect> effects, TargetShape shape);

    bool HasCharges() const { return MaxCharges > 1; }
    bool IsProjectile() const {
        return Shape == TargetShape::LineSkillshot || Shape == TargetShape::GlobalMissile;
    }
    bool Ready() const { return HasCharges() ? Charges > 0 : Remaining <= 0; }
    bool IsUltimate() const { return Cooldown >= UltimateCooldown; }
    int DamagePower() const;
    bool Has(EffectKind kind) const;
    bool Serve(AbilityIntent mask) const { return (Intent & mask) != AbilityIntent::Nenhuma; }

    // `cooldownTicks` is the cooldown in force for the owner, after its reductions.
    void Spend(int cooldownTicks);
    void TickCooldown(int cooldownTicks);
    void ResetCooldown();

    std::string Name;
    int Cooldown;
    int CustoDeCarga;
    Fix Range;
    Fix Radius;
    TargetShape Shape;
    std::vector<Effect> Effects;
    int MinTargets;
    Fix ProjectileSpeed;  // map units a second; zero means the default missile speed
    int MaxCharges;
    int Charges;
    AbilityIntent Intent;
    int Remaining = 0;  // ticks until ready, or until the next charge
};

// A blast on the ground that arms after a delay and may go on pulsing.
struct GroundZone {
    SimVec2 Center{};
    Fix Radius{};
    int OwnerId = -1;
    TeamSide Team = TeamSide::Neutral;
    Ability Source;
    int CasterLevel = 1;
    int DelayTicks = 0;
    int DurationTicks = 0;
    int Every = 1;  // ticks between blasts, at least 1
    int Countdown = 0;
    bool Dead = false;

    bool Arming() const { return DelayTicks > 0; }
};

// A missile that applies its ability where it lands.
struct Projectile {
    SimVec2 Pos{};
    SimVec2 Dir{};
    Fix Speed{};
    Fix Radius{};
    int OwnerId = -1;
    TeamSide Team = TeamSide::Neutral;
    const Ability* Source = nullptr;  // held by the hero that fired, who never leaves the match
    int CasterLevel = 1;
    Fix Travelled{};
    Fix MaxRange{};
    bool Dead = false;
    Fix BlastRadius{};  // above zero the impact hits an area
    bool Blockable = false;
};

}  // namespace kvr
