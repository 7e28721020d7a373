/*
 * Turns abilities, items and runes into sentences by choosing a text key for each kind of thing
 * and filling in its numbers. Text grows from the inside out: Phrase words one group of effects,
 * Phrases cuts a list into such groups and joins them, and Describe and Power add the reach or
 * trigger around them and the cooldown after. Statistics travel as hundredths, so whole numbers,
 * tenths and hundredths share one formatter. The Wording is held by reference and must outlive the
 * describer.
 */
#include "tools/assets/catalogue/describer.h"

#include <cstdlib>

#include <fmt/core.h>

#include "base/error.h"
#include "base/text.h"
#include "sim/engine/match.h"

namespace kvr::assets {
namespace {

// Keys of data/texts/effects.txt, in the order of each enumeration.
constexpr std::string_view ShapeKeys[] = {
    "shape.Self",           "shape.Ally",          "shape.AlliesAround",
    "shape.Enemy",          "shape.EnemyHero",     "shape.Monster",
    "shape.AreaAtEnemy",    "shape.SelfArea",      "shape.AllVisibleEnemies",
    "shape.AllEnemyHeroes", "shape.LineSkillshot", "shape.GlobalMissile"};
constexpr std::string_view DamageKeys[] = {"damage.Kinetic", "damage.Energy", "damage.True"};
constexpr std::string_view ControlKeys[] = {"effect.Stun", "effect.Slow", "effect.Root",
                                            "effect.Silence", "effect.Blind"};
constexpr std::string_view StatKeys[] = {"stat.damage", "stat.attackSpeed", "stat.armor",
                                         "stat.isolation", "stat.critChance"};
constexpr std::string_view TriggerKeys[] = {"when.OnHit",        "when.OnCast",
                                            "when.OnKill",       "when.OnMonsterKill",
                                            "when.OnTakeDamage", "when.lowHealth"};
constexpr std::string_view ActiveTriggerKeys[] = {"when.lowHealth", "when.SobControle",
                                                  "when.InimigosPerto", "when.Perseguindo"};
constexpr std::string_view ActiveTargetKeys[] = {"on.owner", "on.enemies", "on.allies"};

// Tables and enumerations match by position alone. A value added at the end of an enumeration
// without a key throws here, but one inserted in the middle would shift the later wordings without
// any error, so both must be edited together. A negative value turns into a huge index and throws
// as well.
template <class Enum>
std::string_view KeyOf(std::span<const std::string_view> keys, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    if (index >= keys.size())
        throw StateError("no wording for the value after " + std::string(keys.back()));
    return keys[index];
}

// Scales a whole number to hundredths: 5 becomes 500, which prints as "5".
constexpr int Whole(int amount) {
    return amount * 100;
}

// Scales tenths to hundredths: 25 becomes 250, which prints as "2,5" in Portuguese.
constexpr int Tenths(int amount) {
    return amount * 10;
}

}  // namespace

std::string Describer::StatLine(const Amount& amount) const {
    // Only a gain needs a sign added, as a negative number prints its own: 300 gives "+3" and -300
    // gives "-3".
    const std::string sign = amount.hundredths > 0 ? "+" : "";
    return words.Say(amount.stat, sign + words.Hundredths(amount.hundredths));
}

// Amounts of zero are dropped, so callers can list every statistic they know of and only those
// that change are shown, in the order listed.
std::vector<std::string> Describer::StatLines(std::initializer_list<Amount> amounts) const {
    std::vector<std::string> lines;
    for (const Amount& amount : amounts) {
        if (amount.hundredths != 0) lines.push_back(StatLine(amount));
    }
    return lines;
}

// Power is in whole units here. Unlike StatLines, this keeps an effect whose power is zero.
std::string Describer::StatChanges(std::span<const Effect> effects) const {
    std::vector<std::string> changes;
    for (const Effect& effect : effects) {
        changes.push_back(StatLine({KeyOf(StatKeys, effect.Stat), Whole(effect.Power)}));
    }
    return words.List(changes);
}

// Without a type the wording cannot name one, so a separate key is used.
std::string Describer::DamageAmount(int amount, std::optional<DamageType> type) const {
    return words.Say(type ? KeyOf(DamageKeys, *type) : "damage.own", amount);
}

std::string Describer::Period(int ticks) const {
    // Exactly one second has a phrase of its own, without a number.
    if (ticks == Match::TicksPerSecond) return words.Say("time.everySecond");
    return words.Say("time.every", words.Seconds(ticks));
}

// The group must not be empty, as its first effect is read at once. Only Stat and Summon look
// further than that first effect, so Phrases must not group other kinds, or the rest of the group
// would go unmentioned.
std::string Describer::Phrase(std::span<const Effect> group) const {
    using enum EffectKind;
    const Effect& e = group.front();
    const std::string time = words.Seconds(e.Ticks);
    const std::string damage = DamageAmount(e.Power, e.Dmg);
    // Signs are told by the choice of words, not by the number: a Speed of -30 becomes
    // "effect.slow" with 30.
    const int size = std::abs(e.Power);
    switch (e.Kind) {
        case Damage:
            return words.Say(e.PerMark > 0 ? "effect.damagePerMark" : "effect.damage", damage,
                             e.PerMark);
        case ExecuteBonus: return words.Say("effect.execute", size);
        case PercentMaxHpDamage: return words.Say("effect.maxHpDamage", size);
        case Dot: return words.Say("effect.dot", damage, Period(e.Every), time);
        case Zone:
            // A zone without duration is told as a single blast, with its radius and Ticks. One
            // that lasts is told by its period and Duration instead.
            if (e.Duration == 0)
                return words.Say("effect.blast", damage, words.Distance(e.Radius), time);
            return words.Say("effect.zone", damage, Period(e.Every), words.Seconds(e.Duration));
        case Heal: return words.Say("effect.heal", size);
        case Shield: return words.Say("effect.shield", size, time);
        case SecondLife: return words.Say("effect.secondLife", size);
        case HealCut: return words.Say("effect.healCut", size, time);
        case Cleanse: return words.Say("effect.cleanse");
        case Control: return words.Say(KeyOf(ControlKeys, e.Cc), time);
        case Taunt: return words.Say("effect.taunt", time);
        // Zero falls on the slow side, since only a power above zero counts as haste.
        case Speed: return words.Say(e.Power > 0 ? "effect.haste" : "effect.slow", size, time);
        case Dash: return words.Say("effect.dash");
        case Displace:
            // Displacement is stored in tenths: a power of -25 has size 25, becomes 250 hundredths
            // and reads as a pull of "2,5" in Portuguese.
            return words.Say(e.Power > 0 ? "effect.push" : "effect.pull",
                             words.Hundredths(Tenths(size)));
        case Mark: return words.Say("effect.mark", size, time, e.Every);
        case Stat: return words.Say("effect.stat", StatChanges(group), time);
        case Reveal: return words.Say("effect.reveal", time);
        case Invisible: return words.Say("effect.invisible", time);
        case Immune: return words.Say("effect.immune", time);
        case Phasing: return words.Say("effect.phasing", time);
        case CooldownReset: return words.Say("effect.cooldownReset");
        case Summon:
            // The size of the group is the number of summons; the other values are the same for
            // each of them, because only equal summons are joined.
            return words.Say(group.size() > 1 ? "effect.summons" : "effect.summon", group.size(),
                             size, e.Every, time);
    }
    // Only a kind with no case above gets here. The switch has no default, so compilers that check
    // enumerations can point out the missing case.
    throw StateError("no wording for an effect kind");
}

// Neighbours that a person would say in one breath are joined: twin summons, and statistics that
// change for the same time.
std::string Describer::Phrases(std::span<const Effect> effects) const {
    // Each round takes a run of effects off the front. Two Stat effects of 90 ticks followed by
    // one of 60, all with the same chance, give two phrases: the first covers two statistics and
    // the second covers one.
    std::vector<std::string> phrases;
    while (!effects.empty()) {
        const Effect& first = effects.front();
        const auto joins = [&first](const Effect& next) {
            // Summons must be equal as a whole, since the phrase gives one size and one time for
            // all of them. Statistics may differ in Stat and Power, which are listed one by one,
            // but must share the time and the chance, which are said once.
            if (first.Kind == EffectKind::Summon) return next == first;
            return first.Kind == EffectKind::Stat && next.Kind == first.Kind &&
                   next.Ticks == first.Ticks && next.ChancePct == first.ChancePct;
        };
        // Starting at one means that every round consumes something, so the loop ends. Only
        // neighbours join: a matching effect that comes after a different one starts a phrase of
        // its own.
        std::size_t count = 1;
        while (count < effects.size() && joins(effects[count])) ++count;
        phrases.push_back(WithChance(Phrase(effects.first(count)), first.ChancePct));
        effects = effects.subspan(count);
    }
    return Join(phrases, "; ");
}

std::string Describer::WithChance(const std::string& text, int chancePct) const {
    // A chance of 100 or more is certain and goes unsaid.
    return chancePct < 100 ? words.Say("note.chance", text, chancePct) : text;
}

// Words the ability as one sentence of reach and effects, then adds notes on missing, targets,
// charges and cooldown where they apply.
std::string Describer::Describe(const Ability& ability, std::optional<DamageType> ownDamage) const {
    std::vector<Effect> effects;
    // The copy matters: the damage type is filled in below, and the ability itself must stay as it
    // was.
    for (Effect effect : ability.Effects) {
        // Only a cast at a single enemy dashes; promise nothing that the match does not do.
        if (effect.Kind == EffectKind::Dash && ability.Shape != TargetShape::Enemy) continue;
        // An effect's own type wins; the caster's type only fills a gap. When neither exists,
        // DamageAmount falls back to its wording without a type.
        if (!effect.Dmg) effect.Dmg = ownDamage;
        effects.push_back(effect);
    }
    const std::string reach =
        words.Say(KeyOf(ShapeKeys, ability.Shape), words.Distance(ability.Range),
                  words.Distance(ability.Radius));

    std::vector<std::string> sentences = {fmt::format("{}: {}.", reach, Phrases(effects))};
    if (ability.IsProjectile()) sentences.push_back(words.Say("note.canMiss"));
    // A minimum of one says nothing that a player needs to know, so the note starts at two.
    if (ability.MinTargets > 1)
        sentences.push_back(words.Say("note.minTargets", ability.MinTargets));
    if (ability.HasCharges()) sentences.push_back(words.Say("note.charges", ability.MaxCharges));
    // An ability states its cooldown even when it is zero, whereas Power leaves a zero out.
    sentences.push_back(words.Say("note.cooldown", words.Seconds(ability.Cooldown)));
    return Join(sentences, " ");
}

// The order here is the order that players see. Each bonus must be scaled by the unit it is stored
// in: speed is in tenths, so 5 becomes 50 hundredths and reads "+0,5" in Portuguese, while the
// others are whole numbers.
std::vector<std::string> Describer::Attributes(const Item& item) const {
    return StatLines({
        {"stat.damage", Whole(item.BonusDamage)},
        {"stat.potency", Whole(item.BonusPotencia)},
        {"stat.health", Whole(item.BonusMaxHp)},
        {"stat.charge", Whole(item.BonusCarga)},
        {"stat.attackSpeed", Whole(item.AtkSpeedBonus)},
        {"stat.armor", Whole(item.BonusArmor)},
        {"stat.isolation", Whole(item.BonusIsolation)},
        {"stat.speed", Tenths(item.BonusSpeedTenths)},
        {"stat.lifesteal", Whole(item.LifestealPct)},
        {"stat.spellLifesteal", Whole(item.SpellLifestealPct)},
        {"stat.thorns", Whole(item.ThornsPct)},
        {"stat.onHitEnergy", Whole(item.OnHitEnergy)},
        {"stat.cooldown", Whole(item.CdrPct)},
        {"stat.critChance", Whole(item.CritChancePct)},
        {"stat.critDamage", Whole(item.CritDamagePct)},
        {"stat.armorPen", Whole(item.ArmorPenFlat)},
        {"stat.armorPenPct", Whole(item.ArmorPenPct)},
        {"stat.isolationPen", Whole(item.IsolationPenFlat)},
        {"stat.isolationPenPct", Whole(item.IsolationPenPct)},
        {"stat.tenacity", Whole(item.TenacityPct)},
    });
}

// A rune's speed is already in hundredths and is passed unscaled: 9 reads "+0,09" in Portuguese.
// The zeros are dropped before the rest is joined into one sentence part.
std::string Describer::Describe(const Rune& rune) const {
    return words.List(StatLines({
        {"stat.damage", Whole(rune.BonusDamage)},
        {"stat.health", Whole(rune.BonusMaxHp)},
        {"stat.charge", Whole(rune.BonusCarga)},
        {"stat.attackSpeed", Whole(rune.AtkSpeedBonus)},
        {"stat.armor", Whole(rune.BonusArmor)},
        {"stat.isolation", Whole(rune.BonusIsolation)},
        {"stat.speed", rune.speedCentesimos},
        {"stat.potency", Whole(rune.BonusPotencia)},
        {"stat.lifesteal", Whole(rune.LifestealPct)},
        {"stat.cooldown", Whole(rune.CdrPct)},
        {"stat.critChance", Whole(rune.CritChancePct)},
        {"stat.armorPen", Whole(rune.ArmorPenFlat)},
        {"stat.isolationPen", Whole(rune.IsolationPenFlat)},
        {"stat.tenacity", Whole(rune.TenacityPct)},
    }));
}

// The shared form of item powers: "Name. When, on whom: effects.", then the cooldown if there is
// one.
std::string Describer::Power(std::string_view name, const std::string& when, const std::string& on,
                             std::span<const Effect> effects, int cooldownTicks) const {
    std::string text =
        fmt::format("{}. {}, {}: {}.", words.Translate(name), when, on, Phrases(effects));
    if (cooldownTicks > 0) text += " " + words.Say("note.cooldown", words.Seconds(cooldownTicks));
    return text;
}

// The passive's own chance is attached to the trigger, while each effect may still carry a chance
// of its own inside Phrases. The two are worded separately and not multiplied together.
std::string Describer::Describe(const ItemPassive& passive) const {
    const std::string when = WithChance(
        words.Say(KeyOf(TriggerKeys, passive.Trigger), passive.ThresholdPct), passive.ChancePct);
    // When the owner is the one being hit, the other party is the attacker; for the remaining
    // triggers it is the victim.
    const char* victim = passive.Trigger == ItemTrigger::OnTakeDamage ? "on.attacker" : "on.victim";
    const std::string on = words.Say(passive.Target == PassiveTarget::Self ? "on.owner" : victim);
    return Power(passive.Name, when, on, passive.Effects, passive.CooldownTicks);
}

// The bonus is worded for one stack, next to the highest number of stacks, and no total is worked
// out: 2 damage with 10 stacks gives "+2" and 10, not 20.
std::string Describer::Describe(const ItemStacking& stacking) const {
    const std::string bonus = words.List(StatLines({
        {"stat.damage", Whole(stacking.PerStackDamage)},
        {"stat.health", Whole(stacking.PerStackMaxHp)},
        {"stat.armor", Whole(stacking.PerStackArmor)},
    }));
    return fmt::format("{}. {}: {}", words.Translate(stacking.Name),
                       words.Say(KeyOf(TriggerKeys, stacking.Trigger)),
                       words.Say("item.stacking", bonus, stacking.MaxStacks));
}

std::vector<std::string> Describer::Passives(const Item& item) const {
    std::vector<std::string> lines;
    for (const ItemPassive& passive : item.Passives) lines.push_back(Describe(passive));
    // Stacking is optional and comes after the ordinary passives.
    if (item.Stacking) lines.push_back(Describe(*item.Stacking));
    return lines;
}

std::string Describer::Active(const Item& item) const {
    // An empty text stands for an item without an active power.
    if (!item.Active) return "";
    const ItemActive& active = *item.Active;
    const std::string radius = words.Distance(active.Radius);
    // The radius goes to both the trigger and the target, as either wording may speak of nearby
    // units.
    return Power(active.Name,
                 words.Say(KeyOf(ActiveTriggerKeys, active.Trigger), active.ThresholdPct, radius),
                 words.Say(KeyOf(ActiveTargetKeys, active.Target), radius), active.Effects,
                 active.Cooldown);
}

}  // namespace kvr::assets
