/*
 * Builds the text keys that pick a narrator's line, joining the kind of event, whose side it
 * concerns and, for towers and inhibitors, the place from the event's label.
 */
#include "client/presentation/bridge/narration_keys.h"

#include <fmt/core.h>

#include "contract/icon_key.h"

namespace kvr {

std::string ChaveNarracao(const ReplayEvento& e, bool aliado) {
    const std::string_view masculine = aliado ? "aliado" : "rival";
    const std::string_view feminine = aliado ? "aliada" : "rival";
    const std::string_view label = e.Rotulo;
    if (e.Tipo == ReplayEventoTipo::Objetivo) {
        return fmt::format("objetivo-{}-{}", label == "Demon" ? "container" : "drone", masculine);
    }
    if (e.Tipo != ReplayEventoTipo::Estrutura) return {};

    // Without a dash, find gives npos and adding 1 wraps to 0, so "nexus" stays whole. An allied
    // "torre-mid" becomes "torre-aliada-mid".
    const std::string_view place = label.substr(label.find('-') + 1);
    if (label.starts_with("torre-")) return fmt::format("torre-{}-{}", feminine, place);
    if (label.starts_with("inibidor-")) return fmt::format("inibidor-{}-{}", masculine, place);
    return label == "nexus" ? fmt::format("nucleo-{}", feminine) : "";
}

std::string ChaveDeMorte(std::string_view heroName, bool aliado) {
    return fmt::format("morte-{}-{}", aliado ? "aliado" : "rival",
                       IconSlug(heroName.substr(0, heroName.find(','))));
}

}  // namespace kvr
