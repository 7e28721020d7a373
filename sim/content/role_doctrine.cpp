/*
 * Holds the constant table of role doctrines and answers lookups by role, by id or by both. Bias
 * maps a hero's intent to one of a doctrine's five leanings. For and Padrao depend on how the
 * table is laid out, while Find goes by id alone. Resolve joins them: it gives the role's default
 * when no id is set and throws when the id doesn't fit the role.
 */
#include "sim/content/role_doctrine.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/error.h"
#include "sim/content/role_names.h"

namespace kvr {
namespace {

using enum HeroRole;

// For returns this many rows counted from a role's first one, so the table must keep exactly three
// adjacent rows per role. Their order inside the group matters too, because Padrao picks defaults
// by position. Fields that a row omits keep their defaults.
constexpr std::size_t PerRole = 3;

// clang-format off
constexpr RoleDoctrine Doctrines[] = {
    {.Id = "top-bastiao", .Role = Top, .Name = "Bastião",
     .Description = "Segura a rota, responde a estruturas e recua antes de perder o controle.",
     .PressureBias = -25, .HuntBias = -35, .TeamBias = 20, .ObjectiveBias = 65, .SafetyBias = 55,
     .RetreatHpDelta = 6},

    {.Id = "top-ruptura", .Role = Top, .Name = "Ruptura Lateral",
     .Description = "Converte economia em pressão contínua na rota lateral.",
     .PressureBias = 110, .HuntBias = -20, .TeamBias = -45, .ObjectiveBias = 25, .EconomyBias = 40,
     .SafetyBias = -20, .RetreatHpDelta = -5},

    {.Id = "top-vanguarda", .Role = Top, .Name = "Vanguarda",
     .Description = "Abandona a lateral quando pode criar superioridade para a equipe.",
     .PressureBias = 25, .HuntBias = 55, .TeamBias = 100, .ObjectiveBias = 35, .CanGank = true,
     .CanRoam = true},

    {.Id = "mid-prioridade", .Role = Mid, .Name = "Prioridade Central",
     .Description = "Controla a rota central e transforma pressão em objetivos.",
     .PressureBias = 55, .HuntBias = -20, .TeamBias = 10, .ObjectiveBias = 75, .EconomyBias = 25,
     .SafetyBias = 15},

    {.Id = "mid-rotacao", .Role = Mid, .Name = "Rotação",
     .Description = "Usa a prioridade do meio para criar jogadas nas laterais.",
     .PressureBias = 10, .HuntBias = 75, .TeamBias = 80, .ObjectiveBias = 20, .CanGank = true,
     .CanRoam = true},

    {.Id = "mid-execucao", .Role = Mid, .Name = "Execução",
     .Description = "Procura janelas curtas de combate e finalização.",
     .PressureBias = 100, .HuntBias = 85, .TeamBias = -20, .ObjectiveBias = -15, .SafetyBias = -30,
     .RetreatHpDelta = -4, .CanGank = true},

    {.Id = "bot-escalada", .Role = Bot, .Name = "Escalada Segura",
     .Description = "Prioriza recursos e combate apenas com cobertura aliada.",
     .PressureBias = -30, .HuntBias = -25, .TeamBias = 15, .EconomyBias = 110, .SafetyBias = 65,
     .RetreatHpDelta = 6, .RequiresAllyToFight = true},

    {.Id = "bot-pressao", .Role = Bot, .Name = "Pressão de Disparo",
     .Description = "Troca segurança por presença agressiva e domínio da rota.",
     .PressureBias = 105, .HuntBias = 35, .TeamBias = -20, .EconomyBias = 20, .SafetyBias = -25,
     .RetreatHpDelta = -4},

    {.Id = "bot-formacao", .Role = Bot, .Name = "Formação de Combate",
     .Description = "Move-se com a equipe e prioriza lutas por objetivos.",
     .PressureBias = 35, .TeamBias = 90, .ObjectiveBias = 70, .EconomyBias = -20, .SafetyBias = 15,
     .CanRoam = true, .RequiresAllyToFight = true},

    {.Id = "support-guarda", .Role = Support, .Name = "Guarda Próxima",
     .Description = "Permanece junto ao carregador e responde primeiro ao perigo aliado.",
     .PressureBias = -35, .HuntBias = -35, .TeamBias = 125, .ObjectiveBias = 20, .SafetyBias = 45,
     .RetreatHpDelta = 4},

    {.Id = "support-iniciacao", .Role = Support, .Name = "Iniciação",
     .Description = "Procura emboscadas e abre confrontos para a equipe seguir.",
     .PressureBias = 105, .HuntBias = 95, .TeamBias = 35, .SafetyBias = -30, .RetreatHpDelta = -4,
     .CanGank = true, .CanRoam = true},

    {.Id = "support-rotacao", .Role = Support, .Name = "Rede de Rotação",
     .Description = "Circula entre rotas para cobrir aliados e disputar objetivos.",
     .PressureBias = -10, .HuntBias = 45, .TeamBias = 90, .ObjectiveBias = 80, .CanGank = true,
     .CanRoam = true},

    {.Id = "jungle-controle", .Role = Jungle, .Name = "Controle de Setor",
     .Description = "Equilibra recursos da selva e prioridade nos objetivos maiores.",
     .PressureBias = -15, .HuntBias = 10, .TeamBias = 20, .ObjectiveBias = 125, .EconomyBias = 50,
     .SafetyBias = 10, .CanGank = true, .CanSoloObjective = true},

    {.Id = "jungle-cacada", .Role = Jungle, .Name = "Caçada",
     .Description = "Sacrifica ritmo de coleta para punir alvos expostos.",
     .PressureBias = 55, .HuntBias = 135, .TeamBias = 20, .ObjectiveBias = -35, .EconomyBias = -35,
     .SafetyBias = -15, .CanGank = true},

    {.Id = "jungle-invasao", .Role = Jungle, .Name = "Invasão",
     .Description = "Busca recursos contestados e força combate por território.",
     .PressureBias = 85, .HuntBias = 45, .TeamBias = -20, .ObjectiveBias = 25, .EconomyBias = 90,
     .SafetyBias = -25, .RetreatHpDelta = -3, .CanGank = true},
};
// clang-format on

}  // namespace

// Related intents share one leaning, so a doctrine can't tell Fight from PushLane. For
// "top-ruptura", PushLane gives 110, Gank gives -20 and Roam gives -45.
int RoleDoctrine::Bias(HeroIntent intent) const {
    using enum HeroIntent;
    switch (intent) {
        case Fight:
        case PushLane: return PressureBias;
        case Ambush:
        case Gank: return HuntBias;
        case SaveAlly:
        case Roam:
        case EscortCarry: return TeamBias;
        case DefendNexus:
        case DefendTower:
        case Objective: return ObjectiveBias;
        case TakeBuff:
        case Shop:
        case JungleFarm: return EconomyBias;
        case Retreat:
        case Kite: return SafetyBias;
        // Intents without a leaning get a neutral 0, including ones added to the enumeration
        // later, with no word from the compiler that they were not considered.
        default: return 0;
    }
}

std::span<const RoleDoctrine> RoleDoctrines::All() {
    return Doctrines;
}

// The span points into the constant table, so it stays valid for the whole run. For Mid the search
// stops at index 3 and the span covers rows 3 to 5.
std::span<const RoleDoctrine> RoleDoctrines::For(HeroRole role) {
    const auto first = std::ranges::find(Doctrines, role, &RoleDoctrine::Role);
    // A role with no rows, such as None, gives an empty span, so callers must check before
    // indexing.
    if (first == std::end(Doctrines)) return {};
    // The length is not checked against the end of the table: a last group with fewer than three
    // rows would let the span run past the array.
    return {first, PerRole};
}

// Defaults are chosen by position: the first row for Top, Bot and Jungle, the second for Mid
// ("mid-rotacao") and the third for Support ("support-rotacao"). Reordering a group silently
// changes its default.
const RoleDoctrine& RoleDoctrines::Padrao(HeroRole role) {
    switch (role) {
        case Top:
        case Bot:
        case Jungle: return For(role)[0];
        case Mid: return For(role)[1];
        case Support: return For(role)[2];
        // Throwing here also keeps a role without rows from indexing the empty span that For
        // returns.
        default: throw ArgumentError("Função sem doutrina padrão (role).");
    }
}

// Searches across roles, so ids must be unique in the whole table; a duplicate further down would
// be unreachable.
const RoleDoctrine* RoleDoctrines::Find(std::string_view id) {
    const auto found = std::ranges::find(Doctrines, id, &RoleDoctrine::Id);
    return found == std::end(Doctrines) ? nullptr : found;
}

// Null covers two cases that the caller can't tell apart: an unknown id and an id that belongs to
// another role.
const RoleDoctrine* RoleDoctrines::Find(HeroRole role, std::string_view id) {
    const RoleDoctrine* doctrine = Find(id);
    return doctrine && doctrine->Role == role ? doctrine : nullptr;
}

// The returned reference is to a table row, so it outlives the call and must not be freed.
const RoleDoctrine& RoleDoctrines::Resolve(HeroRole role, std::string_view id) {
    if (id.empty()) return Padrao(role);
    if (const RoleDoctrine* doctrine = Find(role, id)) return *doctrine;
    // Asking for "mid-rotacao" as Top ends here, as does a misspelt id; neither falls back to the
    // default.
    throw ArgumentError(fmt::format("Doutrina {} não pertence à função {}.", id, ToString(role)));
}

}  // namespace kvr
