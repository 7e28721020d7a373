// Puts the simulation's numbers into words, so that no description can drift from the match.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sim/content/item.h"
#include "sim/content/rune.h"
#include "sim/engine/ability.h"
#include "tools/assets/catalogue/wording.h"

namespace kvr::assets {

class Describer {
public:
    explicit Describer(const Wording& words) : words(words) {}

    // `ownDamage` is the caster's type, which damage without a type of its own takes.
    std::string Describe(const Ability& ability, std::optional<DamageType> ownDamage = {}) const;

    std::vector<std::string> Attributes(const Item& item) const;
    std::vector<std::string> Passives(const Item& item) const;
    std::string Active(const Item& item) const;

    // What one slot gives, in a form that stays true when the menus multiply its numbers by ten.
    std::string Describe(const Rune& rune) const;

private:
    struct Amount {
        std::string_view stat;
        int hundredths;
    };

    std::string StatLine(const Amount& amount) const;
    std::vector<std::string> StatLines(std::initializer_list<Amount> amounts) const;
    std::string StatChanges(std::span<const Effect> effects) const;
    std::string DamageAmount(int amount, std::optional<DamageType> type) const;
    std::string Period(int ticks) const;
    std::string Phrase(std::span<const Effect> group) const;
    std::string Phrases(std::span<const Effect> effects) const;
    std::string WithChance(const std::string& text, int chancePct) const;
    std::string Power(std::string_view name, const std::string& when, const std::string& on,
                      std::span<const Effect> effects, int cooldownTicks) const;
    std::string Describe(const ItemPassive& passive) const;
    std::string Describe(const ItemStacking& stacking) const;

    const Wording& words;
};

}  // namespace kvr::assets
