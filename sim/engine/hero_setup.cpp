/*
 * Turns two optional team builds and the match seed into hero units, one for each role slot on
 * each side. A single generator runs through the whole loop, so the order of slots and teams
 * decides which hero gets which draw. For each hero the definition's stats go on first, then the
 * runes, then the build's other choices, because the later steps work on a unit that the earlier
 * ones have filled in.
 */
#include "sim/engine/hero_setup.h"

#include <algorithm>

#include "sim/content/hero_roster.h"
#include "sim/content/role_doctrine.h"
#include "sim/content/rune.h"
#include "sim/content/summoner_spell.h"
#include "sim/content/tactical_module.h"
#include "sim/content/team_build.h"
#include "sim/content/team_doctrine.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr Fix HeroAcq = Fix::FromInt(5);
constexpr Fix HeroSight = Fix::FromInt(11);

Unit& AddHeroFromDef(Match& match, TeamSide team, const HeroDef& def, SimVec2 basePos) {
    // The last argument is never below HeroAcq: a hero with a range of 2 passes 5, one with a
    // range of 7 passes 7.
    Unit& hero =
        match.Add(UnitType::Hero, team, basePos, def.Hp, def.Dmg, def.AtkPeriod,
                  def.Speed() * Match::TravelScale(), def.Range(), std::max(def.Range(), HeroAcq));
    hero.IsHero = true;
    hero.Role = def.Role;
    hero.LaneId = Match::LaneForRole(def.Role);
    hero.HeroId = def.Id;
    hero.HeroName = def.Name;
    hero.HeroSubtype = def.Subtype;
    hero.DmgType = def.DmgType;
    hero.HealPower = def.HealPower;
    hero.Armor = def.Armor;
    hero.Isolation = def.Mr;
    hero.LifestealPct = def.LifestealPct;
    hero.CritChancePct = def.CritChancePct;
    // Added to what the new unit already carries, where the stats around it replace it.
    hero.CritDamagePct += def.CritDamagePct;
    hero.ArmorPenFlat = def.ArmorPenFlat;
    hero.IsolationPenFlat = def.IsolationPenFlat;
    hero.SpawnPos = hero.GoalPos = basePos;
    hero.SightRadius = HeroSight;
    hero.Abilities = def.CreateKit();
    hero.Carga = hero.MaxCarga = def.Carga;
    return hero;
}

void InstallRunes(Unit& hero, RunePage page) {
    hero.Runes = std::make_shared<const RunePage>(std::move(page));
    // Comes after the definition's stats, which are plain assignments and would overwrite whatever
    // the page had changed.
    hero.Runes->Instalar(hero);
    hero.RuneName = hero.Runes->Nome();
}

void ApplyChoice(Unit& hero, const OperatorBuild& escolha) {
    // The defaults here follow hero.Role, which the hero's definition set, so this must run after
    // AddHeroFromDef.
    hero.Personality = escolha.Personality.value_or(HeroPersonality::Default(hero.Role));
    hero.PersonalityPhases = escolha.PersonalityPhases;
    hero.Doctrine = &RoleDoctrines::Resolve(hero.Role, escolha.DoctrineId);
    hero.TacticalModules = TacticalModuleCatalog::Resolve(escolha.TacticalModuleIds);
    hero.Spells = {escolha.Spell.value_or(SummonerSpell::ParaPapel(hero.Role))};
    hero.BuildOrder = escolha.BuildOrder;
}

// Every hero takes the same five draws whatever its build decides, so that one player's choices
// never change what the seed gives anyone else.
void AddHero(Match& match, DetRandom& rng, TeamSide team, int slot, const TeamBuild* build) {
    const HeroRole role = HeroRoster::Roles[slot];
    const HeroDef& drawnHero = HeroRoster::Pick(role, rng);
    const RunePage drawnRunes = RuneCatalog::Sortear(rng);
    const int buildVariant = rng.Next(0, 2);

    const OperatorBuild noChoice;
    // A missing build, or one without this role, falls back to noChoice, a named local so that the
    // reference stays valid to the end of the function.
    const OperatorBuild& escolha = build && build->Para(role) ? *build->Para(role) : noChoice;
    const HeroDef* const chosenHero = escolha.Resolver();
    Unit& hero = AddHeroFromDef(match, team, chosenHero ? *chosenHero : drawnHero,
                                match.Map().HeroSpawn(team, slot));
    InstallRunes(hero, escolha.Runes.value_or(drawnRunes));
    ApplyChoice(hero, escolha);
    hero.TeamDoctrine = &TeamDoctrines::Resolve(build ? build->TeamDoctrineId : "");
    hero.BuildVariant = buildVariant;
}

}  // namespace

void BuildHeroes(Match& match, const TeamBuild* time1, const TeamBuild* time2) {
    DetRandom rng(match.Seed);
    for (int slot = 0; slot < std::ssize(HeroRoster::Roles); ++slot) {
        AddHero(match, rng, TeamSide::Team1, slot, time1);
        AddHero(match, rng, TeamSide::Team2, slot, time2);
    }
}

}  // namespace kvr
