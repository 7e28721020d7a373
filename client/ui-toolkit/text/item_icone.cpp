#include "client/ui-toolkit/text/item_icone.h"

#include "contract/icon_key.h"
#include "sim/content/item.h"

namespace kvr {

Color ItemIcone::Cor(std::string_view categoria) {
    if (categoria == "Attack") return {0.88f, 0.36f, 0.30f};
    if (categoria == "Energy") return {0.42f, 0.62f, 0.95f};
    if (categoria == "Defense") return {0.45f, 0.76f, 0.46f};
    if (categoria == "Movement") return {0.40f, 0.80f, 0.82f};
    if (categoria == "Lifesteal") return {0.85f, 0.45f, 0.62f};
    return {0.80f, 0.70f, 0.38f};
}

std::string ItemIcone::Chave(const Item& item) {
    return ItemIconKey(item.Name);
}

std::string ItemIcone::Semear(std::string_view nome) {
    return IconSlug(nome);
}

}  // namespace kvr
