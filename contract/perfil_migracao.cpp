// Normalises a profile: unique ids and names for its builds, and lanes that point at them.
#include <algorithm>
#include <set>

#include "base/text.h"
#include "contract/perfil.h"

namespace kvr {
namespace {

constexpr int SaltStep = 10000;

bool TemConteudo(const BuildSalvaDto& build) {
    const bool hasRune = std::any_of(build.Modulos.begin(), build.Modulos.end(),
                                     [](const std::string& slot) { return !slot.empty(); });
    return hasRune || !build.OrdemDeCompra.empty() || !build.Personalidade.empty() ||
           !build.ModulosTaticos.empty() || !build.Fases.empty() || !build.Protocolo.empty() ||
           !build.Doutrina.empty();
}

class Migration {
public:
    explicit Migration(PerfilDto& target) : perfil(target) {}

    bool Run() {
        std::vector<BuildRef> kept;
        for (int index = 0; const BuildRef& build : perfil.Builds) {
            MendId(*build, index);
            Set(build->Kind, BuildKind::Custom);
            if (build->Ordem <= 0) Set(build->Ordem, index);
            if (MendName(build, index)) kept.push_back(build);
            ++index;
        }
        // Only on a real change, so that a screen may migrate while it walks the list.
        Set(perfil.Builds, kept);

        for (EscolhaDeRotaDto& lane : perfil.Equipe) {
            const BuildRef target = TargetOf(lane);
            Set(lane.BuildId, target->Id);
            Set(lane.Build, target->Nome);
        }
        return changed;
    }

private:
    template <class T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        changed = true;
    }

    // Runs before the name is trimmed: legacy ids hash the name as it was stored.
    void MendId(BuildSalvaDto& build, int index) {
        if (PerfilDto::IdCustomValido(build.Id) && ids.insert(build.Id).second) return;
        int salt = index;
        do {
            build.Id = PerfilDto::IdLegado(build.Operador, build.Nome, salt);
            salt += SaltStep;
        } while (!ids.insert(build.Id).second);
        changed = true;
    }

    // False for an empty build under the reserved name, which the automatic build replaces.
    bool MendName(const BuildRef& build, int index) {
        // Trimming alone is not a change worth a new save.
        if (std::string trimmed = Trim(build->Nome); trimmed != build->Nome) build->Nome = trimmed;

        std::string wanted = build->Nome;
        if (EqualsIgnoreCase(wanted, PerfilDto::NomePadrao)) {
            if (!TemConteudo(*build)) return false;
            wanted = "padrão legado";
            formerDefaults.try_emplace(build->Operador, build);
        } else if (wanted.empty()) {
            wanted = "build " + std::to_string(index + 1);
        }
        Set(build->Nome, TakeUniqueName(build->Operador, wanted));
        return true;
    }

    std::string TakeUniqueName(const std::string& operador, const std::string& wanted) {
        std::string name = wanted;
        for (int suffix = 2; !names.emplace(operador, ToUpper(name)).second; ++suffix) {
            name = wanted + ' ' + std::to_string(suffix);
        }
        return name;
    }

    BuildRef TargetOf(const EscolhaDeRotaDto& lane) const {
        BuildRef byId = perfil.BuildPorId(lane.BuildId);
        if (byId && byId->Operador == lane.Operador) return byId;
        const auto former = formerDefaults.find(lane.Operador);
        if (lane.Build == PerfilDto::NomePadrao && former != formerDefaults.end()) {
            return former->second;
        }
        const BuildRef byName = perfil.Build(lane.Operador, lane.Build);
        return byName ? byName : PerfilDto::BuildPadrao(lane.Operador);
    }

    PerfilDto& perfil;
    bool changed = false;
    std::set<std::string> ids;
    std::set<std::pair<std::string, std::string>> names;  // operator, upper-case name
    std::map<std::string, BuildRef> formerDefaults;       // by operator
};

}  // namespace

bool PerfilDto::MigrarBuildIds() {
    return Migration(*this).Run();
}

}  // namespace kvr
