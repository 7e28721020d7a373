/*
 * Defines the five team doctrines as constants and looks them up by id. A doctrine carries its
 * effects as plain data: a radius delta, two carry flags and a span over one of the bias tables,
 * which the methods of TeamDoctrine turn into numbers to add or rank by. Resolve relies on Find,
 * and Find walks the list in All, so a doctrine left out of that list cannot be reached by its id.
 */
#include "sim/content/team_doctrine.h"

namespace kvr {
namespace {

using enum HeroIntent;

// The doctrine's span points into this table and copies nothing, so the table must have static
// storage. Biases are added to scores: here Objective gains 120 and PushLane loses 80, which
// shifts the balance between the two by 200.
constexpr TeamDoctrine::IntentBias ConvergenciaTaticaBiases[] = {
    {Objective, 120}, {Fight, 75}, {Roam, 55}, {PushLane, -80}, {JungleFarm, -45}};
constexpr TeamDoctrine::IntentBias PressaoFracionadaBiases[] = {
    {PushLane, 120}, {DefendTower, 80}, {JungleFarm, 40}, {Fight, -90}, {Objective, -85}};
constexpr TeamDoctrine::IntentBias CustodiaDoAtivoBiases[] = {{SaveAlly, 125},   {EscortCarry, 110},
                                                              {DefendTower, 45}, {Gank, -85},
                                                              {Ambush, -70},     {PushLane, -45}};
constexpr TeamDoctrine::IntentBias CorteDeComandoBiases[] = {
    {Gank, 110}, {Ambush, 105}, {Fight, 75}, {Objective, -85}, {SaveAlly, -70}, {EscortCarry, -50}};

}  // namespace

constexpr TeamDoctrine TeamDoctrines::AutonomiaOperacional = {
    .Id = "autonomia-operacional",
    .Name = "Autonomia Operacional",
    .Description = "Cada função conserva suas prioridades próprias, sem ordem coletiva adicional.",
};

constexpr TeamDoctrine TeamDoctrines::ConvergenciaTatica = {
    .Id = "convergencia-tatica",
    .Name = "Convergência Tática",
    .Description =
        "Agrupa mais cedo para objetivos e combate, abrindo mão de pressão lateral e "
        "parte do farme.",
    .GroupRadiusDelta = 4,
    .biases = ConvergenciaTaticaBiases,
};

constexpr TeamDoctrine TeamDoctrines::PressaoFracionada = {
    .Id = "pressao-fracionada",
    .Name = "Pressão Fracionada",
    .Description =
        "Mantém rotas e estruturas sob pressão, abrindo mão de presença em objetivos e "
        "lutas agrupadas.",
    .GroupRadiusDelta = -3,
    .biases = PressaoFracionadaBiases,
};

constexpr TeamDoctrine TeamDoctrines::CustodiaDoAtivo = {
    .Id = "custodia-do-ativo",
    .Name = "Custódia do Ativo",
    .Description =
        "Protege e acompanha o atirador em risco, abrindo mão de emboscadas e pressão "
        "agressiva de rota.",
    .PrioritizeAlliedCarry = true,
    .biases = CustodiaDoAtivoBiases,
};

constexpr TeamDoctrine TeamDoctrines::CorteDeComando = {
    .Id = "corte-de-comando",
    .Name = "Corte de Comando",
    .Description =
        "Busca o atirador e o meio rivais em emboscadas, abrindo mão de objetivos "
        "neutros e cobertura defensiva.",
    .PrioritizeEnemyCarry = true,
    .biases = CorteDeComandoBiases,
};

// Scans the table in order and stops at the first match, so a second entry for the same intent
// would have no effect. An intent that is not listed gets 0, which leaves its score alone.
int TeamDoctrine::Bias(HeroIntent intent) const {
    for (const IntentBias& entry : biases) {
        if (entry.intent == intent) return entry.bias;
    }
    return 0;
}

int TeamDoctrine::AllyTargetPriority(HeroRole role) const {
    return PrioritizeAlliedCarry && role == HeroRole::Bot ? 2 : 0;
}

// Without the flag every role ranks 0. With it Bot ranks 2, Mid 1 and the others 0.
int TeamDoctrine::EnemyTargetPriority(HeroRole role) const {
    if (!PrioritizeEnemyCarry) return 0;
    if (role == HeroRole::Bot) return 2;
    return role == HeroRole::Mid ? 1 : 0;
}

std::span<const TeamDoctrine* const> TeamDoctrines::All() {
    // Static, because the returned span refers to this array after the call has ended.
    static constexpr const TeamDoctrine* all[] = {&AutonomiaOperacional, &ConvergenciaTatica,
                                                  &PressaoFracionada, &CustodiaDoAtivo,
                                                  &CorteDeComando};
    return all;
}

const TeamDoctrine* TeamDoctrines::Find(std::string_view id) {
    for (const TeamDoctrine* doctrine : All()) {
        if (doctrine->Id == id) return doctrine;
    }
    return nullptr;
}

const TeamDoctrine& TeamDoctrines::Resolve(std::string_view id) {
    const TeamDoctrine* doctrine = Find(id);
    return doctrine ? *doctrine : AutonomiaOperacional;
}

}  // namespace kvr
