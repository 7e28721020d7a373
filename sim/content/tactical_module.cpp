/*
 * Keeps a fixed table of modules and answers from it. Callers turn ids into pointers with Find, or
 * with Resolve, which also enforces the rules for one operator. Bias then maps an intent to one of
 * the module's weights. The pointers lead into the constant table, so they stay valid for the
 * whole run.
 */
#include "sim/content/tactical_module.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/error.h"

namespace kvr {
namespace {

// clang-format off
constexpr TacticalModule Modules[] = {
    {.Id = "sensor-predacao", .Name = "Sensor de Predação",
     .Description = "Enxerga ganks mais longe, mas abandona parte do ritmo de coleta.",
     .GankBias = 70, .AmbushBias = 35, .EconomyBias = -70, .GankRadiusDelta = 4},

    {.Id = "protocolo-emboscada", .Name = "Protocolo de Emboscada",
     .Description = "Prefere esperar oculto em vez de perseguir o alvo em campo aberto.",
     .GankBias = -85, .AmbushBias = 125, .SafetyBias = 15},

    {.Id = "vetor-perseguicao", .Name = "Vetor de Perseguição",
     .Description = "Converte janelas rápidas em perseguição direta, abrindo mão da espera.",
     .FightBias = 25, .GankBias = 115, .AmbushBias = -85, .SafetyBias = -35},

    {.Id = "turbina-rotacao", .Name = "Turbina de Rotação",
     .Description = "Prioriza socorrer outra rota em vez de permanecer escoltando.",
     .RoamBias = 130, .EscortBias = -80, .EconomyBias = -35},

    {.Id = "baliza-retorno", .Name = "Baliza de Retorno",
     .Description = "Retorna cedo para recompor e comprar, cedendo pressão de rota.",
     .FightBias = -45, .PushBias = -60, .EconomyBias = 55, .SafetyBias = 105, .RetreatHpDelta = 8,
     .ShopGoldDelta = -300},

    {.Id = "ciclo-estendido", .Name = "Ciclo Estendido",
     .Description = "Permanece mais tempo no mapa, aceitando uma janela maior de risco.",
     .FightBias = 45, .PushBias = 65, .EconomyBias = 30, .SafetyBias = -105, .RetreatHpDelta = -7,
     .ShopGoldDelta = 400},

    {.Id = "prioridade-estrutural", .Name = "Prioridade Estrutural",
     .Description = "Troca presença em lutas neutras por pressão em estruturas.",
     .FightBias = -35, .PushBias = 125, .ObjectiveBias = -45, .EconomyBias = 20},

    {.Id = "cobertura-ativa", .Name = "Cobertura Ativa",
     .Description = "Responde ao aliado ameaçado antes de procurar uma caçada própria.",
     .GankBias = -55, .AmbushBias = -30, .EscortBias = 85, .SaveBias = 130, .SafetyBias = 20},
};
// clang-format on

}  // namespace

// Several intents share one weight, so a change in the table can reach further than the field's
// name suggests. With "prioridade-estrutural", PushLane gains 125, while DefendNexus and
// DefendTower lose 45 along with Objective.
int TacticalModule::Bias(HeroIntent intent) const {
    using enum HeroIntent;
    switch (intent) {
        case Fight: return FightBias;
        case PushLane: return PushBias;
        case Gank: return GankBias;
        case Ambush: return AmbushBias;
        case Roam: return RoamBias;
        case EscortCarry: return EscortBias;
        case SaveAlly: return SaveBias;
        case DefendNexus:
        case DefendTower:
        case Objective: return ObjectiveBias;
        case TakeBuff:
        case Shop:
        // With "sensor-predacao" the -70 also weighs on shopping and on taking buffs, not on
        // farming alone.
        case JungleFarm: return EconomyBias;
        case Retreat:
        case Kite: return SafetyBias;
        // An intent not listed above is left unbiased, so a new HeroIntent needs a case here
        // before modules can sway it.
        default: return 0;
    }
}

std::span<const TacticalModule> TacticalModuleCatalog::All() {
    return Modules;
}

const TacticalModule* TacticalModuleCatalog::Find(std::string_view id) {
    const auto found = std::ranges::find(Modules, id, &TacticalModule::Id);
    return found == std::end(Modules) ? nullptr : found;
}

std::vector<const TacticalModule*> TacticalModuleCatalog::Resolve(
    std::span<const std::string> ids) {
    // Counted before any lookup, so three ids fail here even if two are equal or one is unknown.
    if (ids.size() > MaxPerOperator) {
        throw ArgumentError(fmt::format("No máximo {} módulos táticos.", MaxPerOperator));
    }
    std::vector<const TacticalModule*> modules;
    for (const std::string& id : ids) {
        // Ids are not trimmed here; one with a blank around it counts as unknown.
        const TacticalModule* found = Find(id);
        if (!found) throw ArgumentError("Módulo tático inexistente: " + id + ".");
        // Equal ids yield the same table entry, so comparing pointers is enough.
        if (std::ranges::count(modules, found) > 0) {
            throw ArgumentError("Módulo tático repetido: " + id + ".");
        }
        modules.push_back(found);
    }
    return modules;
}

}  // namespace kvr
