// The fixture of the stores' tests.
#pragma once

#include <gmock/gmock.h>

#include "base/text.h"
#include "client/core/stores/catalogo_store.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/harness/app_test.h"

namespace kvr::test {

class StoresTest : public AppTest {
protected:
    // The lane's first operator, owned from the start.
    static std::string Starter(std::string_view rota) {
        return CatalogoStore::OperadoresDa(rota).at(0)->Id;
    }

    // The second one, locked until hired; a lane with fewer than two throws.
    static std::string Hirable(std::string_view rota) {
        return CatalogoStore::OperadoresDa(rota).at(1)->Id;
    }

    // A part without a line break can only match within one line.
    bool Logged(std::string_view part) const { return Contains(Join(logLines, "\n"), part); }

private:
    FreshStores stores;
};

}  // namespace kvr::test
