/*
 * Turns an ability into one line of text. Each effect gives a part made of its table name and its
 * power, in the ability's own order; notes on missing and on charges follow when they apply. The
 * table names stay in English, while the notes go through the language lookup.
 */
#include "client/build-editing/ability_summary.h"

#include <fmt/core.h>

#include "base/text.h"
#include "client/ui-toolkit/text/textos.h"
#include "sim/engine/ability.h"

namespace kvr {
namespace {

// clang-format off
constexpr std::string_view KindNames[] = {
    "Damage", "ExecuteBonus", "Heal", "Shield", "Control", "Dot", "Dash", "Taunt", "HealCut",
    "Cleanse", "Speed", "Displace", "Stat", "Mark", "Reveal", "Invisible", "Immune", "Phasing",
    "CooldownReset", "PercentMaxHpDamage", "SecondLife", "Zone", "Summon"};
// clang-format on
static_assert(std::size(KindNames) == static_cast<int>(EffectKind::Summon) + 1);

// Indexed by the enum's value, so the order must match CrowdControl. The assertion below checks
// the count, not the order.
constexpr std::string_view ControlNames[] = {"Stun", "Slow", "Root", "Silence", "Blind"};
static_assert(std::size(ControlNames) == static_cast<int>(CrowdControl::Blind) + 1);

std::string Describe(const Effect& effect) {
    std::string name(KindNames[static_cast<int>(effect.Kind)]);
    if (effect.Kind == EffectKind::Control) {
        name.append(" ").append(ControlNames[static_cast<int>(effect.Cc)]);
    }
    return fmt::format("{} {}", name, effect.Power);
}

}  // namespace

std::string EffectSummary(const Ability& ability) {
    std::vector<std::string> parts;
    for (const Effect& effect : ability.Effects) parts.push_back(Describe(effect));
    if (ability.IsProjectile()) parts.push_back(L("pode errar", "can miss"));
    // An ability with one Damage effect of power 80 and 2 charges, not a projectile, reads "Damage
    // 80 / 2 charges" in English.
    if (ability.HasCharges()) {
        parts.push_back(Format(L("{0} cargas", "{0} charges"), ability.MaxCharges));
    }
    return Join(parts, " / ");
}

}  // namespace kvr
