// An item's icon key and accent colour.
#pragma once

#include <string>
#include <string_view>

#include "platform/math/color.h"

namespace kvr {

struct Item;

class ItemIcone {
public:
    static Color Cor(std::string_view categoria);
    // For ArtCache::IconeItem.
    static std::string Chave(const Item& item);
    static std::string Semear(std::string_view nome);
};

}  // namespace kvr
