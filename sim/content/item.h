// What a hero can buy: statistics, and perhaps an active, passives and a stacking rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/engine/effect.h"
#include "sim/engine/fix.h"

namespace kvr {

enum class ItemCategory { Attack, Energy, Defense, Movement, Lifesteal, Utility };

// The enumerator's name, which is also the category's key in the catalogue and the text table.
std::string_view ToString(ItemCategory category);

enum class ItemTrigger { OnHit, OnCast, OnKill, OnMonsterKill, OnTakeDamage, OnLowHealth };
enum class PassiveTarget { Self, Victim };
enum class ActiveTrigger { VidaBaixa, SobControle, InimigosPerto, Perseguindo };
enum class ActiveTarget { Proprio, InimigosNoRaio, AliadosNoRaio };

// Fires by itself when its trigger holds. A hero has only the active of its costliest item.
struct ItemActive {
    std::string Name;
    ActiveTrigger Trigger = ActiveTrigger::VidaBaixa;
    int ThresholdPct = 0;  // read for VidaBaixa only
    ActiveTarget Target = ActiveTarget::Proprio;
    Fix Radius = Fix::FromInt(6);
    int Cooldown = 0;
    std::vector<Effect> Effects;
};

struct ItemPassive {
    std::string Name;
    ItemTrigger Trigger = ItemTrigger::OnHit;
    int ThresholdPct = 0;  // read for OnLowHealth only
    PassiveTarget Target = PassiveTarget::Self;
    int ChancePct = 100;
    int CooldownTicks = 0;
    std::vector<Effect> Effects;
};

struct ItemStacking {
    std::string Name;
    ItemTrigger Trigger = ItemTrigger::OnKill;
    int MaxStacks = 0;
    int PerStackDamage = 0;
    int PerStackMaxHp = 0;
    int PerStackArmor = 0;
};

// The shop holds one object for each item; inventories and orders compare them by address.
struct Item {
    std::string Name;  // the key of purchase orders and of the catalogue
    ItemCategory Category = ItemCategory::Attack;
    int Tier = 1;
    int CombineCost = 0;  // a basic item's whole price, a built item's fee
    std::vector<const Item*> Components = {};

    int BonusDamage = 0;
    int BonusMaxHp = 0;
    int AtkSpeedBonus = 0;  // ticks taken off the attack period
    int BonusArmor = 0;
    int BonusIsolation = 0;
    int BonusSpeedTenths = 0;
    int LifestealPct = 0;
    int ThornsPct = 0;
    int OnHitEnergy = 0;  // extra energy damage of each basic attack
    int CdrPct = 0;
    int CritChancePct = 0;
    int CritDamagePct = 0;
    int ArmorPenFlat = 0;
    int ArmorPenPct = 0;
    int IsolationPenFlat = 0;
    int IsolationPenPct = 0;
    int TenacityPct = 0;
    int SpellLifestealPct = 0;
    int BonusPotencia = 0;
    int BonusCarga = 0;

    std::optional<ItemActive> Active = {};
    std::vector<ItemPassive> Passives = {};
    std::optional<ItemStacking> Stacking = {};

    int TotalCost() const;

    // The costliest component (the first of equals), through which the item is built.
    const Item* Primary() const;

    bool IsHuntItem() const;
};

}  // namespace kvr
