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

}  // namespace kvr
