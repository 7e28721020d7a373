// What an item purchase queue leads to, as the menus show it. A match buys by its own rules.
#pragma once

#include <string>
#include <vector>

#include "contract/catalogo.h"

namespace kvr {

class Inventario {
public:
    static constexpr int Slots = 6;

    // The item names in slot order after buying the queue, with recipes merged.
    static std::vector<std::string> Resultado(const Catalogo& catalogo,
                                              const std::vector<std::string>& fila);

    // The price of the finished items of Resultado.
    static int Custo(const Catalogo& catalogo, const std::vector<std::string>& fila);
};

}  // namespace kvr
