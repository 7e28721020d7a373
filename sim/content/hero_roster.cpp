#include "sim/content/hero_roster.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "base/text.h"
#include "sim/content/heroes/role_tables.h"
#include "sim/engine/det_random.h"

namespace kvr {
namespace {

constexpr int ExtraCritDamagePct = 50;

struct SubtypeBonus {
    std::string_view subtype;
    int critChancePct = 0;
    int penetration = 0;
};

// Subtypes not listed, such as "sustento" or "móvel", are valid and earn no bonus. The match is
// exact, accents included, so a misspelt subtype silently earns nothing.
constexpr SubtypeBonus SubtypeBonuses[] = {
    {.subtype = "assassino", .critChancePct = 8, .penetration = 6},
    {.subtype = "artilharia", .critChancePct = 6, .penetration = 3},
    {.subtype = "duelista", .critChancePct = 5, .penetration = 4},
    {.subtype = "explosão", .critChancePct = 4},
    {.subtype = "lutador", .critChancePct = 3},
    {.subtype = "antitanque", .penetration = 10},
    {.subtype = "juggernaut", .penetration = 5},
};

SubtypeBonus BonusOf(std::string_view subtype) {
    const auto found = std::ranges::find(SubtypeBonuses, subtype, &SubtypeBonus::subtype);
    return found == std::end(SubtypeBonuses) ? SubtypeBonus{} : *found;
}

// The pointer leads into the span's own storage, so it lives only as long as that storage stays
// put.
const HeroDef* FindBy(std::span<const HeroDef> heroes, std::string HeroSheet::*key,
                      std::string_view value) {
    const auto found = std::ranges::find(heroes, value, key);
    return found == heroes.end() ? nullptr : &*found;
}

std::vector<HeroDef> BuildRoster() {
    using namespace content;
    std::vector<HeroDef> roster;
    // The tables must stay in ascending order of HeroRole, or the binary searches in For would
    // miss heroes.
    for (const auto table : {TopHeroes, MidHeroes, BotHeroes, SupportHeroes, JungleHeroes}) {
        for (HeroDef& hero : table()) {
            // Checks against all heroes added so far, which catches an id repeated within a table
            // as well as across roles.
            if (FindBy(roster, &HeroDef::Id, hero.Id)) {
                throw StateError("OperatorId duplicado: " + hero.Id + ".");
            }
            roster.push_back(std::move(hero));
        }
    }
    return roster;
}

}  // namespace

std::string_view ToString(Corp corp) {
    // Indexed by the enumerator's value, so a new Corp needs its name at the same position.
    constexpr std::string_view Names[] = {"Vantor", "Helion", "Kessler", "Meridiano", "Orfico"};
    return Names[static_cast<int>(corp)];
}

// Members initialise in the order of their declaration, so CritDamagePct can read CritChancePct,
// and Id comes from the base because the sheet has been moved from. Broca, a Kinetic "antitanque",
// gets ArmorPenFlat 10 and zero for the other three; Agulha, an "explosão", gets 4 critical
// chance, 50 critical damage and no penetration.
HeroDef::HeroDef(HeroSheet sheet, std::vector<Ability> abilities)
    : HeroSheet(std::move(sheet)),
      PortraitKey(Id),
      CritChancePct(CriticoDe(Subtype)),
      CritDamagePct(CritChancePct > 0 ? ExtraCritDamagePct : 0),
      ArmorPenFlat(PerfuracaoDe(Subtype, DamageType::Kinetic, DmgType)),
      IsolationPenFlat(PerfuracaoDe(Subtype, DamageType::Energy, DmgType)),
      kit(std::move(abilities)) {
    if (IsBlank(Id)) throw ArgumentError("OperatorId é obrigatório.");
}

int HeroDef::CriticoDe(std::string_view subtipo) {
    return BonusOf(subtipo).critChancePct;
}

// The bonus goes only to the axis of the hero's own damage type, so at most one of the two
// penetrations is above zero.
int HeroDef::PerfuracaoDe(std::string_view subtipo, DamageType eixo, DamageType tipoDoHeroi) {
    return eixo == tipoDoHeroi ? BonusOf(subtipo).penetration : 0;
}

std::span<const HeroDef> HeroRoster::Todos() {
    // Built once, on first use. If BuildRoster throws, the next call tries again.
    static const std::vector<HeroDef> roster = BuildRoster();
    return roster;
}

std::span<const HeroDef> HeroRoster::For(HeroRole role) {
    // The roster lists the roles in the order of their values.
    return {std::ranges::lower_bound(Todos(), role, {}, &HeroDef::Role),
            std::ranges::upper_bound(Todos(), role, {}, &HeroDef::Role)};
}

const HeroDef* HeroRoster::FindById(std::string_view operatorId) {
    return FindBy(Todos(), &HeroDef::Id, operatorId);
}

// Gives null for a hero that exists under another role.
const HeroDef* HeroRoster::FindById(HeroRole role, std::string_view operatorId) {
    return FindBy(For(role), &HeroDef::Id, operatorId);
}

const HeroDef* HeroRoster::FindByName(std::string_view name) {
    return FindBy(Todos(), &HeroDef::Name, name);
}

const HeroDef& HeroRoster::Pick(HeroRole role, DetRandom& rng) {
    const std::span<const HeroDef> heroes = For(role);
    if (heroes.empty()) throw ArgumentError("Não há operadores para esta função.");
    return heroes[rng.Next(0, static_cast<int>(heroes.size()))];
}

}  // namespace kvr
