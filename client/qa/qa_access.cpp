#include "client/qa/qa_access.h"

#include <initializer_list>

#include "client/core/driver/match_driver.h"

namespace kvr {
namespace {

struct Named {
    std::string_view name;
    std::any member;
};

std::any Pick(std::string_view name, std::initializer_list<Named> table) {
    for (const Named& row : table) {
        if (row.name == name) return row.member;
    }
    return {};
}

}  // namespace

std::any QaAccess::Find(MatchDriver& driver, std::string_view name) {
    return Pick(name, {
                          {"perfilInicialPronto", &driver.perfilInicialPronto},
                          {"reciboDaPartida", &driver.reciboDaPartida},
                          {"recompensaRegistrada", &driver.recompensaRegistrada},
                          {"statusDaPartida", &driver.statusDaPartida},
                      });
}

}  // namespace kvr
