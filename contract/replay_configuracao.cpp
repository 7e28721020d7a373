/*
 * Turns a ReplayConfiguracao into one line of seven fields parted by '|', and back. Serializar and
 * Ler both put the record through Valida, so the two directions share one set of rules. Ler strips
 * the key from each part, parses the two numbers, then builds the record and checks it as a whole;
 * TryParse only wraps it.
 */
#include "contract/replay_configuracao.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"
#include "contract/perfil_limites.h"

namespace kvr {
namespace {

constexpr std::size_t MaxIdLength = 64;
constexpr std::size_t MaxTextLength = 512;
constexpr int MaxThreshold = 100000;

// The order of the fields in the text. It indexes Keys and the split parts alike, and must match
// the format string in Serializar.
enum Part { Tag, Doctrine, TeamDoctrine, Modules, Phase, Trigger, Threshold, PartCount };
constexpr std::string_view Keys[PartCount] = {"cfg1", "d=", "td=", "m=", "p=", "g=", "v="};

// Unlike ParseInt, allows no white space around the number.
std::optional<int> ParseBareInt(std::string_view text) {
    // This looks at characters only: "1-2" and the empty text pass it and are left to ParseInt.
    if (text.find_first_not_of("+-0123456789") != std::string_view::npos) return std::nullopt;
    return ParseInt(text);
}

}  // namespace

bool ReplayConfiguracaoCodec::IdValido(std::string_view id) {
    // The allowed characters leave out '|' and ',', so ids can be joined and split without
    // escaping.
    return !id.empty() && id.size() <= MaxIdLength &&
           id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string_view::npos;
}

bool ReplayConfiguracaoCodec::Valida(const ReplayConfiguracao& dados) {
    if (!IdValido(dados.Doutrina) || !IdValido(dados.DoutrinaDeEquipe)) return false;

    const std::vector<std::string>& modules = dados.ModulosTaticos;
    if (modules.size() > PerfilLimites::ModulosTaticos) return false;
    for (const std::string& id : modules) {
        // The count includes the id itself, so a unique id gives 1 and a repeated one at least 2.
        if (!IdValido(id) || std::count(modules.begin(), modules.end(), id) > 1) return false;
    }

    // With no phase, the trigger must be empty and the threshold 0, which leaves that state a
    // single form.
    if (dados.FaseIndice == -1) return dados.Gatilho.empty() && dados.Limiar == 0;
    return dados.FaseIndice >= 0 && dados.FaseIndice < static_cast<int>(PerfilLimites::Fases) &&
           IdValido(dados.Gatilho) && dados.Limiar >= 1 && dados.Limiar <= MaxThreshold;
}

std::string ReplayConfiguracaoCodec::Serializar(const ReplayConfiguracao& dados) {
    if (!Valida(dados)) throw ArgumentError("Configuração de replay inválida.");
    return fmt::format("cfg1|d={}|td={}|m={}|p={}|g={}|v={}", dados.Doutrina,
                       dados.DoutrinaDeEquipe, Join(dados.ModulosTaticos, ","), dados.FaseIndice,
                       dados.Gatilho, dados.Limiar);
}

std::optional<ReplayConfiguracao> ReplayConfiguracaoCodec::Ler(std::string_view payload) {
    // A valid text is ASCII, so its bytes are its UTF-16 units.
    if (payload.size() > MaxTextLength) return std::nullopt;
    std::vector<std::string> parts = Split(payload, '|');
    if (parts.size() != PartCount) return std::nullopt;
    for (std::size_t i = 0; i < PartCount; ++i) {
        // After this the parts hold bare values: "d=abc" becomes "abc", and "cfg1" becomes empty.
        // A tag such as "cfg12" passes here but leaves "2", which the Tag test below refuses.
        if (!parts[i].starts_with(Keys[i])) return std::nullopt;
        parts[i].erase(0, Keys[i].size());
    }

    const std::optional<int> phase = ParseBareInt(parts[Phase]);
    const std::optional<int> threshold = ParseBareInt(parts[Threshold]);
    if (!parts[Tag].empty() || !phase || !threshold) return std::nullopt;

    ReplayConfiguracao dados{.Doutrina = parts[Doctrine],
                             .DoutrinaDeEquipe = parts[TeamDoctrine],
                             .FaseIndice = *phase,
                             .Gatilho = parts[Trigger],
                             .Limiar = *threshold};
    // An empty "m=" means no modules. One empty id in the list would make Valida refuse the
    // record.
    if (!parts[Modules].empty()) dados.ModulosTaticos = Split(parts[Modules], ',');
    if (!Valida(dados)) return std::nullopt;
    return dados;
}

bool ReplayConfiguracaoCodec::TryParse(std::string_view payload, ReplayConfiguracao& dados) {
    const std::optional<ReplayConfiguracao> parsed = Ler(payload);
    dados = parsed.value_or(ReplayConfiguracao{});
    return parsed.has_value();
}

}  // namespace kvr
