#include "contract/inventario.h"

#include <algorithm>

#include "base/numbers.h"

namespace kvr {
namespace {

using Names = std::vector<std::string>;

// Of two items with one name the later counts.
const ItemDto* FindItem(const Catalogo& catalogo, const std::string& name) {
    const auto found = std::find_if(catalogo.Itens.rbegin(), catalogo.Itens.rend(),
                                    [&](const ItemDto& item) { return item.Nome == name; });
    return found == catalogo.Itens.rend() ? nullptr : &*found;
}

const ItemDto* MaisCaro(const Catalogo& catalogo, const ItemDto& item) {
    const ItemDto* dearest = nullptr;
    for (const std::string& name : item.Componentes) {
        const ItemDto* component = FindItem(catalogo, name);
        if (component && (!dearest || component->CustoTotal > dearest->CustoTotal)) {
            dearest = component;
        }
    }
    return dearest;
}

// An item replaces its dearest component, which is bought first when missing. So the purchase lands
// on the slot of the first owned item down that chain, or on a new slot.
void Construir(const Catalogo& catalogo, const ItemDto& item, Names& slots) {
    const ItemDto* link = &item;
    // Bounded, so that a damaged catalogue with a circular recipe cannot hang the menus.
    for (std::size_t depth = 0; link && depth < catalogo.Itens.size(); ++depth) {
        const auto owned = std::find(slots.begin(), slots.end(), link->Nome);
        if (owned != slots.end()) {
            *owned = item.Nome;
            return;
        }
        link = MaisCaro(catalogo, *link);
    }
    slots.push_back(item.Nome);
}

}  // namespace

Names Inventario::Resultado(const Catalogo& catalogo, const Names& fila) {
    Names slots;
    for (const std::string& name : fila) {
        if (const ItemDto* item = FindItem(catalogo, name)) Construir(catalogo, *item, slots);
        if (std::ssize(slots) == Slots) break;
    }
    return slots;
}

int Inventario::Custo(const Catalogo& catalogo, const Names& fila) {
    int total = 0;
    for (const std::string& name : Resultado(catalogo, fila)) {
        total = WrappingAdd(total, FindItem(catalogo, name)->CustoTotal);
    }
    return total;
}

}  // namespace kvr
