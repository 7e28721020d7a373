// A real match with its ten heroes benched, and an empty stretch of river in which a test places
// its own units and runs their phases with no AI, waves or deaths.
#pragma once

#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sim/engine/match.h"

namespace kvr::test {

class Arena : public testing::Test {
protected:
    static constexpr TeamSide Us = TeamSide::Team1;
    static constexpr TeamSide Them = TeamSide::Team2;

    Arena() {
        for (Unit* hero : match.Heroes()) {
            Kill(*hero);
            hero->RespawnTick = std::numeric_limits<int>::max();
        }
    }

    // Nothing stands or reaches within 12 of the origin.
    static SimVec2 At(int x, int y = 0) { return SimVec2::FromInts(60 + x, 84 + y); }

    // 1000 health, 100 damage every 30 ticks, 3 map units a second.
    Unit& Place(UnitType type, TeamSide team, SimVec2 pos, int range = 2) {
        Unit& unit = match.Add(type, team, pos, 1000, 100, 30, Fix::FromInt(3), Fix::FromInt(range),
                               Fix::FromInt(8));
        placed.push_back(&unit);
        return unit;
    }

    Unit& Hero(TeamSide team, SimVec2 pos, int range = 2) {
        Unit& hero = Place(UnitType::Hero, team, pos, range);
        hero.IsHero = true;
        hero.Role = HeroRole::Top;
        hero.Carga = hero.MaxCarga = 100;
        hero.SightRadius = Fix::FromInt(11);
        hero.SpawnPos = match.Map().Fountain(team);
        hero.GoalPos = pos;
        return hero;
    }

    // A hero that never lands a basic attack.
    Unit& Dummy(TeamSide team, SimVec2 pos) {
        Unit& hero = Hero(team, pos);
        hero.CooldownTicks = std::numeric_limits<int>::max();
        return hero;
    }

    static void Kill(Unit& hero) {
        hero.Hp = 0;
        hero.IsDead = true;
    }

    // Range 8, radius 3, ten seconds of cooldown.
    static Ability Skill(TargetShape shape, std::vector<Effect> effects) {
        return Ability({.name = "Skill",
                        .shape = shape,
                        .cooldown = 300,
                        .range = Fix::FromInt(8),
                        .effects = std::move(effects),
                        .radius = Fix::FromInt(3)});
    }

    void Apply(Unit& caster, Unit& target, const std::vector<Effect>& effects) {
        caster.ApplyEffects(effects, target, match);
    }

    void Advance(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            ++match.Tick;
            for (Unit* unit : placed) unit->BeginTick();
            for (Unit* unit : placed) unit->PlanRecall(match);
            for (Unit* unit : placed) unit->PlanMove(match);
            for (Unit* unit : placed) unit->CommitMove();
            for (Unit* unit : placed) unit->PlanAttack(match);
            for (Unit* unit : placed) unit->PlanCast(match);
            for (Unit* unit : placed) unit->ApplyDash(match);
            for (Unit* unit : placed) unit->TickDots(match);
            for (Unit* unit : placed) unit->ApplyDamage();
            for (Unit* unit : placed) unit->FirePendingDamageTriggers(match);
        }
    }

    static int Lost(const Unit& unit) { return unit.MaxHp - unit.Hp; }

    // Along the river, from the origin.
    static double XOf(SimVec2 pos) { return (pos - At(0)).X.ToDouble(); }

    Match match{Match::TicksPerSecond, 1};

private:
    std::vector<Unit*> placed;
};

}  // namespace kvr::test
