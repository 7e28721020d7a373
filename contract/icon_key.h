// The rule that turns a display name into the key of its icon, shared by the game and its art.
#pragma once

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

}  // namespace kvr
