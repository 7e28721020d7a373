// The shop phase: passive gold, and heroes at their base working through their purchase orders.
#include <algorithm>

#include "sim/engine/match.h"
#include "sim/engine/purchase.h"

namespace kvr {
namespace {

// Paid once per ShopPhase, which Step runs once every TicksPerSecond ticks.
constexpr int PassiveGold = 4;
constexpr int MaxStepsPerVisit = 4;
constexpr Fix ShopRadius = Fix::FromInt(8);

bool Controls(const Ability& ability) {
    return ability.Has(EffectKind::Control);
}

// A kit is read only as far as its first controlling ability.
bool Sustains(const Unit& hero) {
    if (hero.HealPower > 0) return true;
    for (const Ability& ability : hero.Abilities) {
        // Healing is tested before control, so an ability that does both still counts as healing.
        if (ability.Has(EffectKind::Heal)) return true;
        if (Controls(ability)) break;
    }
    return false;
}

// Each hero counts once as a controller, however many such abilities it has. With five heroes,
// three of them kinetic, KineticPct is 60; three controllers make HeavyControl true (6 >= 5), two
// do not (4 >= 5).
Shop::EnemyRead ReadTeam(const Match::UnitList& heroes, TeamSide team) {
    int count = 0;
    int kinetic = 0;
    int controllers = 0;
    bool sustains = false;
    for (const Unit* hero : heroes) {
        if (hero->Team != team) continue;
        ++count;
        kinetic += hero->DmgType == DamageType::Kinetic;
        controllers += std::ranges::any_of(hero->Abilities, Controls);
        sustains |= Sustains(*hero);
    }
    // An empty side gets the neutral reading, which also keeps the percentage from dividing by
    // zero.
    if (count == 0) return Shop::EnemyRead::Neutra();
    return {.KineticPct = kinetic * 100 / count,
            .Sustains = sustains,
            .HeavyControl = 2 * controllers >= count};
}

// Entries behind the cursor are done with, even those that an upgrade has since consumed.
std::size_t NextToBuy(const Unit& hero, std::span<const Item* const> order) {
    // Starts at the cursor and skips what the hero already owns; a result equal to the order's
    // size means that nothing is left to buy.
    auto entry = static_cast<std::size_t>(hero.BuildCursor);
    while (entry < order.size() && Owns(hero, *order[entry])) ++entry;
    return entry;
}

}  // namespace

// Living heroes earn gold wherever they are, but buy only at their base. Dead ones get neither.
void Match::ShopPhase() {
    for (Unit* hero : Heroes()) {
        if (!hero->Living()) continue;
        hero->Gold += PassiveGold;
        hero->PassiveGoldEarned += PassiveGold;

        const bool atShop = Map().SeparateFountains ? InAlliedNexusMaintenance(*hero)
                                                    : Within(hero->Pos, hero->SpawnPos, ShopRadius);
        if (!atShop) continue;
        for (int step = 0; step < MaxStepsPerVisit; ++step) {
            // The first step that fails ends the visit: a hero saves for the next entry instead of
            // skipping to a cheaper one.
            if (!AdvanceBuild(*hero)) break;
        }
    }
}

// Read at the first request and kept for the side, so its heroes all plan against the same picture
// and later changes do not alter it.
Shop::EnemyRead Match::LeituraDoInimigo(TeamSide meu) const {
    std::optional<Shop::EnemyRead>& leitura = SideOf(meu).leitura;
    if (!leitura) leitura = ReadTeam(Heroes(), Opponent(meu));
    return *leitura;
}

// A fixed order takes precedence. Otherwise one is made at the first request and kept under the
// hero's id. The span owns nothing, so it must not outlive the list behind it.
std::span<const Item* const> Match::BuildFor(const Unit& hero) const {
    if (!hero.BuildOrder.empty()) return hero.BuildOrder;
    const auto [order, isNew] = adaptiveOrders.try_emplace(hero.Id);
    if (isNew) {
        order->second = Shop::BuildOrderFor(hero.Role, hero.BuildVariant,
                                            LeituraDoInimigo(hero.Team), hero.DmgType);
    }
    return order->second;
}

bool Match::AdvanceBuild(Unit& hero) {
    const auto order = BuildFor(hero);
    const std::size_t entry = NextToBuy(hero, order);
    // Stored even when the step then fails, so entries already passed are not looked at again.
    hero.BuildCursor = static_cast<int>(entry);
    return entry < order.size() && TryStep(hero, *order[entry]);
}

// Finds the same entry as AdvanceBuild but leaves the cursor alone, so asking the price changes
// nothing in the hero's progress.
int Match::NextBuildStepCost(const Unit& hero) const {
    const auto order = BuildFor(hero);
    const std::size_t entry = NextToBuy(hero, order);
    return entry < order.size() ? StepCost(hero, *order[entry]) : NotForSale;
}

}  // namespace kvr
