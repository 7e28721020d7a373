// Small records that use every field, and the helpers that the codecs' tests share.
#pragma once

#include <string>

#include "base/bytes.h"
#include "base/error.h"
#include "contract/catalogo.h"
#include "contract/perfil.h"
#include "contract/replay.h"

namespace kvr::test {

// "1E 00 'Top'" gives 0x1E, 0x00, and the length and letters of the quoted text.
Bytes Hex(std::string_view digits);

Catalogo SampleCatalogue();
Replay SampleReplay();
PerfilDto SampleProfile();
std::string SampleMap();

// The message of the DataError that the action raises; "" when it raises none.
std::string RefusalOf(auto action) {
    try {
        action();
        return "";
    } catch (const DataError& error) {
        return error.what();
    }
}

}  // namespace kvr::test
