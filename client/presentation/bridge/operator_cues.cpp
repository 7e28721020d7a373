/*
 * Turns an ability, a unit or a recorded name into a gesture, a projectile shape or a sound slot.
 * A live unit's last cast is looked up among its own abilities and spells, while a replay holds
 * only names, so the kit is rebuilt from the roster and the role's summoner spell is tried after
 * it. Both paths share the same rules for a known ability, and both end in a guess from the label
 * when nothing matches.
 */
#include "client/presentation/bridge/operator_cues.h"

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/core.h>

#include "base/text.h"
#include "client/core/stores/catalogo_store.h"
#include "contract/replay.h"
#include "platform/app/log.h"
#include "sim/content/hero_roster.h"
#include "sim/content/role_names.h"
#include "sim/content/summoner_spell.h"
#include "sim/engine/unit.h"

namespace kvr {
namespace {

using enum AttackGesture;

// A targeted ability that reaches farther is aimed rather than struck.
constexpr Fix MeleeRangeThreshold = Fix::FromInt(30);

// Ignores case. A text that matches no role gives None, which makes the replay path skip the
// summoner spell.
HeroRole ParseHeroRole(std::string_view rota) {
    for (const HeroRole role : HeroRoster::Roles) {
        if (EqualsIgnoreCase(rota, ToString(role))) return role;
    }
    return HeroRole::None;
}

// The name has to match exactly. Nullopt means "not in this list", so the caller can go on to its
// next source before guessing.
std::optional<AttackGesture> TryResolveCastGesture(std::string_view castLabel,
                                                   std::span<const Ability> abilities,
                                                   HeroRole role) {
    const auto ability = std::ranges::find(abilities, castLabel, &Ability::Name);
    if (ability == abilities.end()) return std::nullopt;
    return ResolveCastGesture(*ability, role);
}

// An energy user casts where others strike, aim or throw.
AttackGesture ForDamageType(AttackGesture gesture, DamageType type) {
    // Gestures outside these three stay as they are, so an energy user still lunges with Estocada.
    const bool physical = gesture == Golpe || gesture == Apontar || gesture == Arremesso;
    return physical && type == DamageType::Energy ? Cast : gesture;
}

// For a label that names no known ability.
AttackGesture GuessGesture(std::string_view label, HeroRole role) {
    // The label is tested for a dash before the role counts, so a support's unknown "Dash" still
    // dashes.
    if (ContainsIgnoreCase(label, "Piscar") || ContainsIgnoreCase(label, "Dash")) return Dash;
    return ContainsIgnoreCase(label, "Purificar") || role == HeroRole::Support ? Support : Cast;
}

}  // namespace

AttackGesture ResolveCastGesture(const Ability& ability, HeroRole role) {
    using Kind = EffectKind;
    using Intent = AbilityIntent;
    using enum TargetShape;
    const auto aims = [&](auto... shapes) { return ((ability.Shape == shapes) || ...); };

    // The first match wins, so the order of these tests is the priority. An ability that both
    // summons and displaces is planted, and a dash shaped as Self ends in Erguer because that test
    // comes before the one for Dash.
    if (ability.Has(Kind::Summon) || ability.Has(Kind::Zone)) return Plantar;
    if (ability.Has(Kind::Displace)) return Empurrar;
    if (aims(AllVisibleEnemies, AllEnemyHeroes) || ability.Serve(Intent::Visao)) return Acionar;
    if (aims(Ally) || ability.Has(Kind::Heal) || ability.Has(Kind::Cleanse)) return Estender;
    if (aims(Self, AlliesAround, SelfArea) || ability.Has(Kind::Shield) ||
        ability.Serve(Intent::Sustentar | Intent::Proteger)) {
        return Erguer;
    }
    if (ability.Has(Kind::Dash)) return aims(Enemy, EnemyHero) ? Estocada : Investida;
    if (ability.Serve(Intent::Perseguir | Intent::Fugir)) return Investida;
    // The comparison is strict: a range of exactly 30 is still a strike, and anything beyond it is
    // aimed.
    if (aims(Enemy, EnemyHero, Monster))
        return ability.Range > MeleeRangeThreshold ? Apontar : Golpe;
    if (aims(AreaAtEnemy)) return Arremesso;
    if (aims(LineSkillshot, GlobalMissile)) return Apontar;
    return role == HeroRole::Support ? Erguer : Golpe;
}

AttackGesture ResolveCastGesture(const Unit& unit) {
    // The kit comes before the spells, so a name found in both takes its gesture from the kit.
    for (const std::vector<Ability>* known : {&unit.Abilities, &unit.Spells}) {
        if (const auto gesture = TryResolveCastGesture(unit.LastCast, *known, unit.Role)) {
            return ForDamageType(*gesture, unit.DmgType);
        }
    }
    return GuessGesture(unit.LastCast, unit.Role);
}

AttackGesture ResolveReplayCastGesture(const ReplayUnidade& actor, std::string_view castLabel) {
    const HeroRole role = ParseHeroRole(actor.Rota);
    if (const HeroDef* hero = HeroRoster::FindByName(actor.Nome)) {
        // The kit is a temporary that lasts only through this initialisation. That is enough,
        // since the gesture comes back by value.
        if (const auto gesture = TryResolveCastGesture(castLabel, hero->CreateKit(), role)) {
            return ForDamageType(*gesture, hero->DmgType);
        }
    }
    if (role != HeroRole::None) {
        const Ability spell = SummonerSpell::ParaPapel(role);
        // Unlike a kit ability, the spell keeps its gesture whatever the hero's damage type.
        if (spell.Name == castLabel) return ResolveCastGesture(spell, role);
    }
    return GuessGesture(castLabel, role);
}

AttackGesture ResolveReplayAutoAttackGesture(const ReplayUnidade& actor) {
    const HeroDef* hero = HeroRoster::FindByName(actor.Nome);
    // A name missing from the roster, such as that of a unit that is no hero, falls to Basic.
    return hero && hero->Range() <= Unit::MaxMeleeRange ? Melee : Basic;
}

vfx::Projectile::Silhueta SilhuetaDe(std::string_view nomeOperador) {
    using enum vfx::Projectile::Silhueta;
    const OperadorDto* operador = CatalogoStore::OperadorPorNome(nomeOperador);
    // An unknown operator and an unlisted corporation share the capsule.
    if (!operador) return Capsula;
    if (operador->Corporacao == "Vantor") return Bloco;
    if (operador->Corporacao == "Kessler") return Agulha;
    if (operador->Corporacao == "Helion") return Esfera;
    return operador->Corporacao == "Orfico" ? Forquilha : Capsula;
}

int SlotDeHabilidade(std::string_view nomeOperador, std::string_view nomeHabilidade) {
    const HeroDef* hero = HeroRoster::FindByName(nomeOperador);
    if (!hero) return 0;
    const std::vector<Ability> kit = hero->CreateKit();
    const auto ability = std::ranges::find(kit, nomeHabilidade, &Ability::Name);
    // Slot 0 belongs to the attack, hence the shift by one: the third ability, at index 2, gives
    // 3.
    if (ability != kit.end()) return static_cast<int>(ability - kit.begin()) + 1;

    static std::set<std::string> avisosKit;
    // The set outlives the call, and insert reports true only for a new pair, so a cast repeated
    // through a replay logs once.
    if (avisosKit.insert(fmt::format("{}|{}", nomeOperador, nomeHabilidade)).second) {
        Log::Warning(
            fmt::format("[audio] habilidade '{}' de {} não está no kit atual (replay de sim "
                        "anterior); som de ataque no lugar.",
                        nomeHabilidade, nomeOperador));
    }
    return 0;
}

}  // namespace kvr
