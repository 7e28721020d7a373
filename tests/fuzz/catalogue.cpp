/*
 * Reads bytes as a catalogue and requires that one that is accepted comes back equal after being
 * written and read again. Its item names then serve as a purchase queue, so the inventory rules
 * also run on whatever the input held.
 */
#include "contract/catalogo_codec.h"
#include "contract/inventario.h"
#include "tests/contract/samples.h"
#include "tests/fuzz/fuzz.h"

namespace kvr::test {

std::vector<Bytes> Seeds() {
    Catalogo catalogo = SampleCatalogue();
    catalogo.Itens.push_back({.Nome = "part", .CustoTotal = 100});
    return {CatalogoCodec::Serializar(catalogo)};
}

void Fuzz(ByteView input) {
    const Catalogo catalogo = CatalogoCodec::Desserializar(input);
    Require(CatalogoCodec::Desserializar(CatalogoCodec::Serializar(catalogo)) == catalogo,
            "a catalogue survives being written");

    std::vector<std::string> queue;
    for (const ItemDto& item : catalogo.Itens) queue.push_back(item.Nome);
    Require(std::ssize(Inventario::Resultado(catalogo, queue)) <= Inventario::Slots,
            "an inventory fits its slots");
    // The cost is not checked; the call is there for the exceptions it might raise.
    Inventario::Custo(catalogo, queue);
}

}  // namespace kvr::test
