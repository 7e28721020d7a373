// What the game and its art agree on: the key of each icon, and the colour of each item category.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kvr {

// "Lâmina de Aço" gives "lamina-de-aco".
std::string IconSlug(std::string_view name);

inline std::string ItemIconKey(std::string_view itemName) {
    return "item-" + IconSlug(itemName);
}

inline std::string ModuleIconKey(std::string_view runeName) {
    return "modulo-" + IconSlug(runeName);
}

inline std::string ProtocolIconKey(std::string_view spellName) {
    return "prot-" + IconSlug(spellName);
}

// `slot` is the index in the kit; the keys count from 1, like the sounds: "hab-brecha-1".
inline std::string AbilityIconKey(std::string_view heroId, int slot) {
    return "hab-" + std::string(heroId) + "-" + std::to_string(slot + 1);
}

// Red, green and blue. "Utility" and every unknown name share one colour.
constexpr std::array<float, 3> ItemCategoryColour(std::string_view category) {
    if (category == "Attack") return {0.88f, 0.36f, 0.30f};
    if (category == "Energy") return {0.42f, 0.62f, 0.95f};
    if (category == "Defense") return {0.45f, 0.76f, 0.46f};
    if (category == "Movement") return {0.40f, 0.80f, 0.82f};
    if (category == "Lifesteal") return {0.85f, 0.45f, 0.62f};
    return {0.80f, 0.70f, 0.38f};
}

}  // namespace kvr
