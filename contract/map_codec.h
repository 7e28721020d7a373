// Reads a map definition from its JSON text.
#pragma once

#include <string_view>

#include "contract/map_definition.h"

namespace kvr {

class MapCodec {
public:
    // Throws DataError with a sentence that names the fault.
    static MapDefinition Ler(std::string_view json);
};

}  // namespace kvr
