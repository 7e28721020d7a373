// The profile's ids and lookups, and the team that it resolves to.
#include "contract/perfil.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "base/crypto.h"
#include "base/text.h"

namespace kvr {
namespace {

constexpr std::string_view AutomaticPrefix = "auto:";
constexpr int AutomaticIdBytes = 12;
constexpr int LegacyIdBytes = 16;
constexpr int MaxIdLength = 80;

// One instance serves the whole process: replacing it changes the clock and the new ids of every
// profile.
PerfilDto::Sources& CurrentSources() {
    static PerfilDto::Sources sources;
    return sources;
}

// Each rule decides only when the ones before it tie, so a favourite with Ordem 5 still precedes a
// plain build with Ordem 1.
bool ShownBefore(const BuildRef& a, const BuildRef& b) {
    if (a->Kind != b->Kind) return a->Kind == BuildKind::Automatic;
    if (a->Favorita != b->Favorita) return a->Favorita;
    if (a->Ordem != b->Ordem) return a->Ordem < b->Ordem;
    return CompareIgnoreCase(a->Nome, b->Nome) < 0;
}

}  // namespace

PerfilDto::PerfilDto(const PerfilDto& other)
    : DoutrinaDeEquipe(other.DoutrinaDeEquipe), Equipe(other.Equipe) {
    // Copying the pointers would let an edit in one profile show up in the other. The ids stay the
    // same, so the copied lanes find the copied builds.
    for (const BuildRef& build : other.Builds) {
        Builds.push_back(std::make_shared<BuildSalvaDto>(*build));
    }
}

PerfilDto& PerfilDto::operator=(const PerfilDto& other) {
    // The temporary selects the move assignment, so this does not call itself. The copy is
    // complete before the target changes, which also covers self-assignment.
    return *this = PerfilDto(other);
}

void PerfilDto::UseSources(Sources sources) {
    CurrentSources() = std::move(sources);
}

std::int64_t PerfilDto::AgoraUnixMs() {
    using namespace std::chrono;
    if (const auto& clock = CurrentSources().unixMs) return clock();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string PerfilDto::NovoBuildId() {
    const auto& guid = CurrentSources().guid;
    return "build:" + (guid ? guid() : RandomId());
}

// Two hexadecimal digits per byte: 12 bytes give 24 characters.
std::string PerfilDto::HashToken(std::string_view value, int bytes) {
    return Sha256Hex(value).substr(0, 2 * static_cast<std::size_t>(bytes));
}

// Depends on the operator alone, so an automatic build's id can be recomputed and compared without
// storing the build.
std::string PerfilDto::IdPadrao(std::string_view operador) {
    return std::string(AutomaticPrefix) + HashToken(operador, AutomaticIdBytes);
}

std::string PerfilDto::IdLegado(std::string_view operador, std::string_view nome, int index) {
    // The zero characters keep the parts apart: "ab" with "c" and "a" with "bc" give different
    // keys. The index separates builds that share operator and name.
    const std::string key =
        std::string(operador) + '\0' + std::string(nome) + '\0' + std::to_string(index);
    return "legacy:" + HashToken(key, LegacyIdBytes);
}

bool PerfilDto::IdCustomValido(std::string_view id) {
    // The automatic prefix is refused so that a stored build cannot pass for an automatic one.
    return !IsBlank(id) && Utf16Length(id) <= MaxIdLength && !id.starts_with(AutomaticPrefix);
}

// Gives a new object on each call, so edits to it never reach the profile and its pointer equals
// no earlier one.
BuildRef PerfilDto::BuildPadrao(std::string_view operador) {
    return std::make_shared<BuildSalvaDto>(BuildSalvaDto{.Id = IdPadrao(operador),
                                                         .Operador = std::string(operador),
                                                         .Nome = NomePadrao,
                                                         .Kind = BuildKind::Automatic,
                                                         .Ordem = std::numeric_limits<int>::min()});
}

BuildRef PerfilDto::BuildPorId(std::string_view id) const {
    // A build whose own id is still empty must not match an empty request.
    if (id.empty()) return nullptr;
    for (const BuildRef& build : Builds) {
        if (build->Id == id) return build;
    }
    return nullptr;
}

BuildRef PerfilDto::Build(std::string_view operador, std::string_view nome) const {
    for (const BuildRef& build : Builds) {
        if (build->Operador == operador && build->Nome == nome) return build;
    }
    return nullptr;
}

BuildRef PerfilDto::ResolverBuild(std::string_view operador, std::string_view buildId,
                                  std::string_view nomeLegado) const {
    // The prefix test comes first and spares other ids the hash.
    if (buildId.starts_with(AutomaticPrefix) && buildId == IdPadrao(operador)) {
        return BuildPadrao(operador);
    }
    // An id that belongs to another operator's build is passed over, and the search goes on by
    // name.
    if (BuildRef byId = BuildPorId(buildId); byId && byId->Operador == operador) return byId;
    if (BuildRef byName = Build(operador, nomeLegado)) return byName;
    return BuildPadrao(operador);
}

std::vector<BuildRef> PerfilDto::BuildsDe(std::string_view operador) {
    // Made before the migration because it holds its own copy of the operator's name: the view may
    // point into a record that the migration changes. The loop below compares with that copy.
    std::vector<BuildRef> shown = {BuildPadrao(operador)};
    MigrarBuildIds();
    for (const BuildRef& build : Builds) {
        if (build->Operador == shown.front()->Operador) shown.push_back(build);
    }
    std::stable_sort(shown.begin(), shown.end(), ShownBefore);
    return shown;
}

const EscolhaDeRotaDto* PerfilDto::Rota(std::string_view rota) const {
    for (const EscolhaDeRotaDto& lane : Equipe) {
        if (lane.Rota == rota) return &lane;
    }
    return nullptr;
}

EscolhaDeRotaDto* PerfilDto::Rota(std::string_view rota) {
    // as_const picks the const overload, without which this would call itself. Casting the const
    // away is valid because the profile is not const here.
    return const_cast<EscolhaDeRotaDto*>(std::as_const(*this).Rota(rota));
}

TimeDto PerfilDto::Resolver() const {
    TimeDto team{.DoutrinaDeEquipe = DoutrinaDeEquipe};
    for (const EscolhaDeRotaDto& lane : Equipe) {
        // A lane without an operator adds nothing, so the team can be shorter than Equipe.
        if (lane.Operador.empty()) continue;
        BuildRef build = ResolverBuild(lane.Operador, lane.BuildId, lane.Build);
        // This method is const and cannot migrate, so a stored build may still be marked
        // automatic. A fresh one replaces it, which keeps any choices stored in it out of the
        // team.
        if (build->Kind != BuildKind::Custom) build = BuildPadrao(lane.Operador);
        team.Operadores.push_back({.Rota = lane.Rota,
                                   .Operador = lane.Operador,
                                   .Modulos = build->Modulos,
                                   .OrdemDeCompra = build->OrdemDeCompra,
                                   .Personalidade = build->Personalidade,
                                   .Protocolo = build->Protocolo,
                                   .Doutrina = build->Doutrina,
                                   .ModulosTaticos = build->ModulosTaticos,
                                   .Fases = build->Fases});
    }
    return team;
}

}  // namespace kvr
