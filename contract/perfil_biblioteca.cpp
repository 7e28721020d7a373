// The edits of the build library: create, copy, rename, favourite, reorder, delete, use on a lane.
#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "contract/perfil.h"
#include "contract/perfil_codec.h"
#include "contract/perfil_limites.h"

namespace kvr {
namespace {

// Why the operator cannot have a build of that (trimmed) name; "" when it can.
std::string NameProblem(const PerfilDto& perfil, const std::string& operador,
                        const std::string& name, const BuildRef& ignored = nullptr) {
    // Expects a trimmed name, since a name of blanks alone would not be empty here.
    if (name.empty() || std::cmp_greater(Utf16Length(name), PerfilLimites::Nome)) {
        return "Use um nome de 1 a 48 caracteres.";
    }
    // "Padrão" is refused as well as "padrão".
    if (EqualsIgnoreCase(name, PerfilDto::NomePadrao)) {
        return "O nome padrão é reservado para a build automática.";
    }
    for (const BuildRef& build : perfil.Builds) {
        // The comparison with `ignored` is by identity. It lets a rename change only the case of a
        // build's own name, "Tank" to "tank". Different operators may use the same name.
        if (build != ignored && build->Operador == operador &&
            EqualsIgnoreCase(build->Nome, name)) {
            return "Já existe uma build com esse nome para o operador.";
        }
    }
    return "";
}

// Takes the name as given; checking it is the caller's part. Whatever is not overwritten below,
// such as the operator, the modules and the queue, comes from the source.
BuildRef CriarBuildInterna(PerfilDto& perfil, const BuildSalvaDto& source, const std::string& name,
                           std::string& erro) {
    auto build = std::make_shared<BuildSalvaDto>(source);
    build->Id = PerfilDto::NovoBuildId();
    build->Nome = name;
    build->Kind = BuildKind::Custom;
    build->Favorita = false;
    build->CriadaEmUnixMs = build->AtualizadaEmUnixMs = PerfilDto::AgoraUnixMs();
    build->CatalogVersion = std::max(source.CatalogVersion, 0);
    build->Ordem = 0;
    for (const BuildRef& other : perfil.Builds) {
        if (other->Operador != source.Operador) continue;
        // Places the build after its siblings: with 3 and 7 stored it gets 8, and with none it
        // stays 0. For a sibling at the largest int the sum wraps to a negative number, which max
        // passes over.
        build->Ordem = std::max(build->Ordem, WrappingAdd(other->Ordem, 1));
    }

    // Recusa judges a whole profile, so the build has to be in the list while it is asked. On
    // refusal it is still the last element, and pop_back restores the list.
    perfil.Builds.push_back(build);
    erro = PerfilCodec::Recusa(perfil);
    if (erro.empty()) return build;
    perfil.Builds.pop_back();
    return nullptr;
}

BuildRef CopyUnderValidName(PerfilDto& perfil, const BuildSalvaDto& source, std::string_view nome,
                            std::string& erro) {
    const std::string name = Trim(nome);
    erro = NameProblem(perfil, source.Operador, name);
    // An empty `erro` here means only that the name is free; CriarBuildInterna sets it again with
    // the verdict on the profile.
    return erro.empty() ? CriarBuildInterna(perfil, source, name, erro) : nullptr;
}

// Lanes carry a copy of the name, which ResolverBuild falls back on when an id finds nothing, so
// both change together.
void SetName(PerfilDto& perfil, BuildSalvaDto& build, const std::string& name) {
    build.Nome = name;
    for (EscolhaDeRotaDto& lane : perfil.Equipe) {
        if (lane.BuildId == build.Id) lane.Build = name;
    }
}

// After the migration every stored build is custom, so an automatic one is simply not found.
BuildRef MigrateAndFind(PerfilDto& perfil, const std::string& buildId) {
    // The migration may assign ids, so the lookup has to follow it.
    perfil.MigrarBuildIds();
    return perfil.BuildPorId(buildId);
}

bool Fail(std::string& erro, const char* sentence) {
    erro = sentence;
    return false;
}

}  // namespace

BuildRef PerfilDto::CriarBuild(std::string operador, std::string sourceBuildId, std::string nome,
                               std::string& erro) {
    MigrarBuildIds();
    // A source id that finds nothing leads to the automatic build, so the result is then a build
    // without choices. The temporary pointer lives until the full expression ends, which keeps the
    // source alive during the copy.
    return CopyUnderValidName(*this, *ResolverBuild(operador, sourceBuildId), nome, erro);
}

BuildRef PerfilDto::DuplicarBuild(std::string buildId, std::string nome, std::string& erro) {
    BuildRef source = MigrateAndFind(*this, buildId);
    // Automatic builds are not stored and their id is a hash, so the operator is found by hashing
    // the one on each lane. The automatic build of an operator without a lane is therefore not
    // found.
    for (const EscolhaDeRotaDto& lane : Equipe) {
        if (!source && IdPadrao(lane.Operador) == buildId) source = BuildPadrao(lane.Operador);
    }
    if (source) return CopyUnderValidName(*this, *source, nome, erro);
    erro = "Build de origem não encontrada.";
    return nullptr;
}

BuildRef PerfilDto::Duplicar(std::string operador, std::string nomeOrigem, std::string nomeNovo,
                             std::string& erro) {
    // The name must match exactly; when it does not, the copy starts from the automatic build.
    const BuildRef source = Build(operador, nomeOrigem);
    return CriarBuildInterna(*this, source ? *source : *BuildPadrao(operador), nomeNovo, erro);
}

bool PerfilDto::RenomearBuild(std::string buildId, std::string nome, std::string& erro) {
    const BuildRef build = MigrateAndFind(*this, buildId);
    if (!build) return Fail(erro, "A build automática não pode ser renomeada.");
    const std::string name = Trim(nome);
    erro = NameProblem(*this, build->Operador, name, build);
    if (!erro.empty()) return false;

    // The new name is tried in place, on the build and its lanes, because Recusa needs the profile
    // as it would become. A refusal puts the old name back in both, and the stamp changes only
    // after acceptance.
    const std::string previous = build->Nome;
    SetName(*this, *build, name);
    erro = PerfilCodec::Recusa(*this);
    if (!erro.empty()) {
        SetName(*this, *build, previous);
        return false;
    }
    build->AtualizadaEmUnixMs = AgoraUnixMs();
    return true;
}

bool PerfilDto::DefinirFavorita(std::string buildId, bool favorita) {
    const BuildRef build = MigrateAndFind(*this, buildId);
    if (!build) return false;
    build->Favorita = favorita;
    // Stamped even when the flag already had this value.
    build->AtualizadaEmUnixMs = AgoraUnixMs();
    return true;
}

// Only the sign of `delta` counts: 5 moves the build one place, as 1 does.
bool PerfilDto::MoverBuild(std::string buildId, int delta) {
    const BuildRef build = MigrateAndFind(*this, buildId);
    if (!build || delta == 0) return false;

    std::vector<BuildRef> siblings;
    for (const BuildRef& other : Builds) {
        if (other->Operador == build->Operador) siblings.push_back(other);
    }
    std::stable_sort(siblings.begin(), siblings.end(),
                     [](const BuildRef& a, const BuildRef& b) { return a->Ordem < b->Ordem; });
    // Keeps the neighbour below within the list: the first build cannot go up, nor the last one
    // down. The list is never empty, since it holds the build itself.
    if (build == (delta < 0 ? siblings.front() : siblings.back())) return false;
    const auto place = std::find(siblings.begin(), siblings.end(), build);
    // With A, B, C at 2, 5, 9, moving C up gives the order A, C, B, which is then numbered 1, 2,
    // 3. Other operators' builds keep their numbers.
    std::iter_swap(place, delta < 0 ? place - 1 : place + 1);

    // From 1, because the migration takes an Ordem of 0 for a missing one and would undo the move.
    for (int order = 1; const BuildRef& sibling : siblings) sibling->Ordem = order++;
    build->AtualizadaEmUnixMs = AgoraUnixMs();
    return true;
}

bool PerfilDto::ExcluirBuild(std::string buildId,
                             const std::map<std::string, std::string>& fallbackByRoute,
                             std::string& erro) {
    const BuildRef build = MigrateAndFind(*this, buildId);
    if (!build) return Fail(erro, "A build automática não pode ser excluída.");

    // Collected first and applied after the loop, so a refusal at a later lane leaves the earlier
    // ones unchanged. The lane pointers stay valid because Equipe does not change size in between.
    std::vector<std::pair<EscolhaDeRotaDto*, BuildRef>> replacements;
    for (EscolhaDeRotaDto& lane : Equipe) {
        if (lane.BuildId != buildId) continue;
        const auto fallback = fallbackByRoute.find(lane.Rota);
        if (fallback == fallbackByRoute.end()) {
            return Fail(erro, "Escolha o destino das rotas que usam esta build.");
        }
        // A fallback id that finds nothing can still resolve to the automatic build, so the lane
        // gets a real id and name either way.
        const BuildRef replacement = ResolverBuild(lane.Operador, fallback->second);
        if (replacement == build) return Fail(erro, "A substituta precisa ser outra build.");
        replacements.emplace_back(&lane, replacement);
    }

    for (const auto& [lane, replacement] : replacements) {
        lane->BuildId = replacement->Id;
        lane->Build = replacement->Nome;
    }
    // Removes by identity. A screen that still holds this BuildRef keeps the object, but it is no
    // longer part of the profile.
    std::erase(Builds, build);
    erro.clear();
    return true;
}

bool PerfilDto::SelecionarBuild(std::string rota, std::string operador, std::string buildId,
                                std::string& erro) {
    MigrarBuildIds();
    // Never null, so an unknown id selects the build found by the default name or the automatic
    // one and is not an error.
    const BuildRef build = ResolverBuild(operador, buildId);
    const EscolhaDeRotaDto chosen{
        .Rota = rota, .Operador = operador, .BuildId = build->Id, .Build = build->Nome};

    if (EscolhaDeRotaDto* lane = Rota(rota)) {
        // The choice is put in place for Recusa to judge and undone if refused: an existing lane
        // gets its old record back, a new one is removed.
        const EscolhaDeRotaDto previous = std::exchange(*lane, chosen);
        erro = PerfilCodec::Recusa(*this);
        if (!erro.empty()) *lane = previous;
    } else {
        Equipe.push_back(chosen);
        erro = PerfilCodec::Recusa(*this);
        if (!erro.empty()) Equipe.pop_back();
    }
    return erro.empty();
}

}  // namespace kvr
