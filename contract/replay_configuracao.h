// The doctrines, tactical modules and personality phase in force for one operator, and the "cfg1"
// text that carries them in a replay's Configuracao events.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

struct ReplayConfiguracao {
    std::string Doutrina;
    std::string DoutrinaDeEquipe;
    std::vector<std::string> ModulosTaticos;
    int FaseIndice = -1;  // -1 while no phase is in force
    std::string Gatilho;
    int Limiar = 0;

    bool operator==(const ReplayConfiguracao&) const = default;
};

// Only the form of the ids is checked, not whether they name anything.
class ReplayConfiguracaoCodec {
public:
    // Throws ArgumentError when the record is not valid.
    static std::string Serializar(const ReplayConfiguracao& dados);

    // On failure `dados` is a default record.
    static bool TryParse(std::string_view payload, ReplayConfiguracao& dados);
    static std::optional<ReplayConfiguracao> Ler(std::string_view payload);

    static bool Valida(const ReplayConfiguracao& dados);
    static bool IdValido(std::string_view id);
};

}  // namespace kvr
