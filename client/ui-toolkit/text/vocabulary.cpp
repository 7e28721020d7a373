/*
 * Turns lane names, module columns and operator names into the words shown, the first two through
 * the text table in the current language.
 */
#include "client/ui-toolkit/text/vocabulary.h"

#include "client/ui-toolkit/text/textos.h"

namespace kvr {

const std::string& NomeDaRota(std::string_view rota) {
    return Textos::T(std::string("rota.").append(rota));
}

const std::string& NomeCor(std::string_view column) {
    for (const ModuleFamily& family : ModuleFamilies) {
        if (family.column == column) return Textos::T(family.labelKey);
    }
    return Textos::T(ModuleFamilies.back().labelKey);
}

std::string NomeCurto(std::string_view nome, std::string_view whenEmpty) {
    if (nome.empty()) return std::string(whenEmpty);
    const std::size_t comma = nome.find(',');
    // With no comma, npos makes substr take the whole name. A name that begins with a comma is
    // kept whole, as cutting it would leave nothing.
    return std::string(comma == 0 ? nome : nome.substr(0, comma));
}

}  // namespace kvr
