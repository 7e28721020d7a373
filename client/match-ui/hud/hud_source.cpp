/*
 * Finds, chooses and orders heroes for the overlay, and words their scores. The selection works on
 * the list built for the pass, while the lane order and the portraits start from simulated units.
 * Pointers and views returned here borrow from the caller's list, the match or the catalogue and
 * must not outlive them.
 */
#include "client/match-ui/hud/hud_source.h"

#include <algorithm>

#include <fmt/core.h>

#include "client/core/stores/catalogo_store.h"
#include "sim/engine/match.h"

namespace kvr {

const HudHero* FindHero(std::span<const HudHero> allies, int id) {
    const auto found = std::ranges::find(allies, id, &HudHero::id);
    return found == allies.end() ? nullptr : &*found;
}

int KeepSelection(std::span<const HudHero> allies, int selected) {
    if (const HudHero* hero = FindHero(allies, selected); hero && hero->alive) return selected;
    const auto living = std::ranges::find_if(allies, &HudHero::alive);
    if (living != allies.end()) return living->id;
    // With all allies dead the first one is still selected, so -1 is left for an empty list.
    return allies.empty() ? -1 : allies.front().id;
}

std::string KdaText(int kills, int deaths, int assists) {
    return fmt::format("{}/{}/{}", kills, deaths, assists);
}

std::vector<const Unit*> HeroesByLane(const Match& match, TeamSide team) {
    std::vector<const Unit*> heroes;
    for (const Unit* hero : match.Heroes()) {
        if (hero->Team == team) heroes.push_back(hero);
    }
    // Being stable, the sort keeps heroes of the same role in the match's order.
    std::ranges::stable_sort(heroes, {}, &Unit::Role);
    return heroes;
}

std::string_view PortraitKeyOf(const Unit& hero) {
    const OperadorDto* known = CatalogoStore::OperadorPorNome(hero.HeroName);
    return known ? std::string_view(known->ChaveRetrato) : std::string_view();
}

}  // namespace kvr
