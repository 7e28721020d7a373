/*
 * Hands an item's name or category to the shared contract functions for its icon key, slug and
 * accent colour, adding no rules of its own.
 */
#include "client/ui-toolkit/text/item_icone.h"

#include "contract/icon_key.h"
#include "sim/content/item.h"

namespace kvr {

Color ItemIcone::Cor(std::string_view categoria) {
    const auto [red, green, blue] = ItemCategoryColour(categoria);
    return {red, green, blue};
}

std::string ItemIcone::Chave(const Item& item) {
    return ItemIconKey(item.Name);
}

std::string ItemIcone::Semear(std::string_view nome) {
    return IconSlug(nome);
}

}  // namespace kvr
