/*
 * Keeps a build's modules as one flat list of names, in which each family owns a run of
 * neighbouring slots and an empty name marks a free one. Counting, filling and clearing all work
 * on a view of that run. The view is not checked against the list's size, so NormalizarModulos
 * must come first.
 */
#include "client/build-editing/module_slots.h"

#include <algorithm>
#include <span>

#include "client/ui-toolkit/text/vocabulary.h"

namespace kvr {
namespace {

// With ten slots to a family, family 2 covers 20 to 29.
auto SlotsOf(auto& build, int family) {
    return std::span(build.Modulos).subspan(family * SlotsPerModuleFamily, SlotsPerModuleFamily);
}

}  // namespace

void NormalizarModulos(BuildSalvaDto& build) {
    if (build.Modulos.size() == ModuleFamilies.size()) {
        std::vector<std::string> slots;
        for (const std::string& name : build.Modulos) {
            slots.insert(slots.end(), SlotsPerModuleFamily, name);
        }
        build.Modulos = std::move(slots);
    }
    // Fills a short list with empty names and cuts the end off a long one.
    build.Modulos.resize(ModuleFamilies.size() * SlotsPerModuleFamily);
}

int ContarNaCor(const BuildSalvaDto& build, int family) {
    return SlotsPerModuleFamily - ContarModulo(build, family, "");
}

int ContarModulo(const BuildSalvaDto& build, int family, std::string_view nome) {
    return std::ranges::count(SlotsOf(build, family), nome);
}

void PorModulo(BuildSalvaDto& build, int family, std::string_view nome) {
    const std::span slots = SlotsOf(build, family);
    const auto empty = std::ranges::find(slots, "");
    if (empty != slots.end()) *empty = nome;
}

void TirarModulo(BuildSalvaDto& build, int family, std::string_view nome) {
    const std::span slots = SlotsOf(build, family);
    const auto last = std::find(slots.rbegin(), slots.rend(), nome);
    if (last != slots.rend()) last->clear();
}

}  // namespace kvr
