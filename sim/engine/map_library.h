// The maps compiled into the simulation, so that the server and every client hold the same ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contract/map_definition.h"

namespace kvr {

// Loads on first use, from any thread. Definitions live as long as the process.
class MapLibrary {
public:
    static constexpr std::string_view DefaultId = "fronteira-industrial-v3";

    // Throws for an unknown id, naming the known ones.
    static const MapDefinition& Obter(std::string_view id);
    static bool Existe(std::string_view id);
    static std::vector<std::string> Disponiveis();
    static const MapDefinition& Padrao() { return Obter(DefaultId); }
};

}  // namespace kvr
