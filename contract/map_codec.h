// Reads a map definition from its JSON text.
#pragma once

#include <string_view>

#include "contract/map_definition.h"

namespace kvr {

class MapCodec {
public:
    // Throws FormatError, or OverflowError for a number that does not fit its field.
    static MapDefinition Ler(std::string_view json);
};

}  // namespace kvr
