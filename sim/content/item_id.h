// The names by which code refers to items, in catalogue order. Players see Item::Name.
#pragma once

namespace kvr {

// clang-format off
enum class ItemId {
    // Basic parts
    SwordLong, Dagger, RuneChip, Claw, PlasmaCell, ChargeBank, SparkFragment, Cloak, Plate,
    // Values run from 0 without gaps because ItemShelf uses them as array indices. The parts take
    // 0 to 25, and inserting a name shifts every later one.
    Talisman, IronBand, CrystalWard, BonePlate, BasicBoots, BloodClaw, VampDust, HuntKnife, CritGem,
    PhaseShard, HealthOrb, SpeedRune, RefluxDust, ArmorPenGem, FocalEmitter, TenacityBand,
    FastCapacitor,

    // Intermediate items and boots
    HeavySword, SwiftBlade, CritBlade, PenBlade, FuryBlade, InductionCoil, InductionBlade,
    PiercingEmitter, CycleCapacitor, RefluxCollector, ChainMail, WiseVeil, FortPlate, MagicCloak,
    // The four boots sit in this group, yet StockMovementItems gives them Tier 3 and builds them
    // straight from basic parts.
    BalancedArmor, SiphonClaw, VitalCore, FieldOptics, PulseRelay, AssaultBoots, StabilizedBoots,
    ImpactBoots, PlatedBoots, VampBlade, SiphonDust, RelentlessEdge, ArmorPenBlade, PhaseEmitter,
    TenacityPlate,

    // Finished items
    BloodEngine, LeechHarness, FieldScanner, PulseWard, RavenousBite, TitanBlade, Executioner,
    BoreSight, TrophyRig, SepsisRounds, ThermalLance, CritHammer, PenAxe, FuryStorm, DuelBlade,
    SiegeBreaker, HelionCore, PhaseRegulator, OverloadCoil, PhaseCutter, PlasmaTorch, PhaseLance,
    CycleReactor, RefluxReactor, Resonator, OrbitalBombard, ChargeSurge, ThornArmor, Aegis,
    CrisisPlating, ReactiveHull, LifeCrown, FortArmor, MagicWard, BalancedGuard, BoneArmor,
    IronFort, MagicFort, Bloodthirster, VampSword, SiphonBlade, DuelArmor, EchoAmplifier,
    // TenacityArmor must stay last: it has the value 100, and ItemCount is that plus one, 101. A
    // name added after it would index past the end of the shelf unless ItemCount were changed to
    // use the new one.
    OrbitalBattery, FortMagicArmor, TenacityArmor,
};
// clang-format on

inline constexpr int ItemCount = static_cast<int>(ItemId::TenacityArmor) + 1;

}  // namespace kvr
