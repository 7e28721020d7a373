/*
 * Turns a profile's choice for one lane into a catalogue entry and a build, then derives the
 * menu's texts from them. The constructor looks both up, and the other methods only read the
 * result. Either pointer may stay null, so each method has an answer for that case.
 */
#include "client/menus/squad_lane.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "client/core/stores/catalogo_store.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "sim/content/hero_personality.h"
#include "sim/content/hero_roster.h"
#include "sim/content/role_names.h"

namespace kvr {
namespace {

// Weights that lie closer together than this make a balanced build.
constexpr int StandoutSpread = 11;

using Weights = std::array<int, PersonalityTraits.size()>;

// A name that matches no role counts as `Top`.
HeroRole RoleOf(std::string_view rota) {
    for (const HeroRole role : HeroRoster::Roles) {
        if (EqualsIgnoreCase(ToString(role), rota)) return role;
    }
    return HeroRole::Top;
}

Weights WeightsOf(const SquadLane& lane) {
    const HeroPersonality usual = HeroPersonality::Default(RoleOf(lane.rota));
    // The order must match `PersonalityTraits`, because `PerfilDaPersonalidade` finds the label by
    // position.
    Weights weights = {usual.Aggression, usual.Farming,    usual.Killing,
                       usual.Teamplay,   usual.Objectives, usual.Caution};
    // A list with too few weights is ignored as a whole, and extra ones are left out.
    if (lane.build && lane.build->Personalidade.size() >= weights.size()) {
        std::copy_n(lane.build->Personalidade.begin(), weights.size(), weights.begin());
    }
    return weights;
}

}  // namespace

SquadLane::SquadLane(const PerfilDto& perfil, std::string_view rota) : rota(rota) {
    const EscolhaDeRotaDto* choice = perfil.Rota(rota);
    if (!choice || choice->Operador.empty()) return;
    CatalogoStore::Atual();  // a lookup alone would not notice a change of language
    operador = CatalogoStore::Operador(choice->Operador);
    build = perfil.ResolverBuild(choice->Operador, choice->BuildId, choice->Build);
}

std::string SquadLane::OperatorName() const {
    return operador ? NomeCurto(operador->Nome) : Textos::T("equipe.escolher");
}

std::string SquadLane::NomeDaBuild() const {
    if (!build || build->Kind == BuildKind::Automatic) return Textos::T("equipe.buildPadrao");
    return ToUpper(build->Nome);
}

const std::string& SquadLane::PerfilDaPersonalidade() const {
    const Weights weights = WeightsOf(*this);
    const auto highest = std::ranges::max_element(weights);
    // The wider type keeps the subtraction from overflowing on extreme weights. Weights from 50 to
    // 60 differ by 10 and count as balanced; from 50 to 61 the first highest trait wins.
    if (std::int64_t{*highest} - std::ranges::min(weights) < StandoutSpread) {
        return Textos::T("pers.equilibrio");
    }
    return Textos::T(PersonalityTraits[highest - weights.begin()].labelKey);
}

std::vector<std::string> SquadLane::DistinctModules() const {
    std::vector<std::string> names;
    if (!build) return names;
    for (const std::string& name : build->Modulos) {
        // Slots "A", "", "B", "A" give "A", "B".
        if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
    }
    return names;
}

}  // namespace kvr
