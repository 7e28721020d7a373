// An account and the rules for its codename.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

struct ContaDto {
    std::string AccountId;
    std::string Codinome;
    bool Convidada = true;
};

enum class ProblemaDeCodinome { Nenhum, Curto, Longo, CaractereInvalido };

class ContaRules {
public:
    static constexpr int CodinomeMinimo = 3;
    static constexpr int CodinomeMaximo = 18;

    // Trims, and turns each run of white space into one blank.
    static std::string NormalizarCodinome(std::string_view valor);

    static ProblemaDeCodinome ValidarCodinome(std::string_view valor);

    // "KVR-" and the last four letters or digits of the id.
    static std::string CodinomeTemporario(std::string_view accountId);

    // What authorises deleting the account of that credential, without giving the credential away.
    static std::string CodigoDeExclusao(std::string_view credencial);
};

}  // namespace kvr
