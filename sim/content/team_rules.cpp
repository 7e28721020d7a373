/*
 * Collects the faults of a team build as Portuguese sentences, without changing the build or
 * stopping at the first fault. Problemas checks the team doctrine, then runs an OperatorCheck for
 * each role that has a build, and all of them append to the same vector. The order of the
 * sentences is therefore the order of the checks. Empty ids and absent optional parts are not
 * reported.
 */
#include "sim/content/team_rules.h"

#include <set>
#include <utility>

#include <fmt/core.h>

#include "sim/content/hero_roster.h"
#include "sim/content/role_doctrine.h"
#include "sim/content/summoner_spell.h"
#include "sim/content/tactical_module.h"
#include "sim/content/team_doctrine.h"

namespace kvr {
namespace {

// Checks one operator's build, appending a sentence for each problem.
class OperatorCheck {
public:
    // Keeps references to both arguments, so a check must not outlive the build or the vector.
    // Problemas uses it as a temporary within one statement.
    OperatorCheck(const OperatorBuild& build, std::vector<std::string>& problems)
        : build(build), problems(problems) {}

    void Validar() {
        if (!build.HeroId.empty() && !build.Resolver()) {
            Report("o OperatorId \"{}\" não existe nesta rota.", build.HeroId);
        }
        // The lookup takes the role as well as the id, so a doctrine is accepted only if it is
        // found for this operator's own role.
        if (!build.DoctrineId.empty() && !RoleDoctrines::Find(build.Role, build.DoctrineId)) {
            Report("a doutrina \"{}\" não existe nesta função.", build.DoctrineId);
        }
        CheckTacticalModules();
        if (build.Runes) CheckPage(*build.Runes);
        if (build.Personality) CheckWeights(*build.Personality, "");
        CheckPhases();
        if (build.Spell && !SummonerSpell::Find(build.Spell->Name)) {
            Report("o protocolo \"{}\" não existe.", build.Spell->Name);
        }
    }

private:
    // Formats in two steps: first the sentence with its values, then the role label in front. The
    // finished sentence goes in as an argument and not as a format, so braces inside a user's id
    // are printed as they are.
    template <class... Values>
    void Report(fmt::format_string<Values...> sentence, Values&&... values) {
        problems.push_back(fmt::format("{}: {}", TeamRules::Nome(build.Role),
                                       fmt::format(sentence, std::forward<Values>(values)...)));
    }

    void CheckTacticalModules() {
        if (build.TacticalModuleIds.size() > TacticalModuleCatalog::MaxPerOperator) {
            Report("mais de {} módulos táticos.", TacticalModuleCatalog::MaxPerOperator);
        }
        // The views point into the strings of the build, which outlives this set. An unknown id is
        // never inserted, so when it occurs twice it is reported twice as unknown and not as
        // repeated.
        std::set<std::string_view> seen;
        for (const std::string& id : build.TacticalModuleIds) {
            if (!TacticalModuleCatalog::Find(id)) {
                Report("o módulo tático \"{}\" não existe.", id);
            } else if (!seen.insert(id).second) {
                Report("o módulo tático \"{}\" está repetido.", id);
            }
        }
    }

    void CheckPage(const RunePage& page) {
        constexpr std::pair<RuneSlot, std::string_view> Colours[] = {
            {RuneSlot::Vermelha, "vermelho"}, {RuneSlot::Verde, "verde"}, {RuneSlot::Azul, "azul"}};
        // Gathered over the three colours and reported once after the loop, however many of them
        // are too full.
        bool overfull = false;
        for (const auto& [colour, word] : Colours) {
            for (const Rune* rune : page.Da(colour)) {
                // A null rune is an empty slot and has no colour to check, but it still counts
                // towards the size tested below.
                if (rune && rune->Slot != colour)
                    Report("\"{}\" não é um módulo {}.", rune->Name, word);
            }
            if (page.Da(colour).size() > RunePage::SlotsPerColour) overfull = true;
        }
        if (overfull) Report("mais de {} módulos numa cor.", RunePage::SlotsPerColour);
    }

    // The suffix separates the weights of a phase from the operator's base weights, which pass an
    // empty one. Both bounds are themselves valid weights.
    void CheckWeights(const HeroPersonality& p, std::string_view suffix) {
        const std::pair<std::string_view, int> weights[] = {
            {"agressividade", p.Aggression}, {"farme", p.Farming},        {"caça", p.Killing},
            {"equipe", p.Teamplay},          {"objetivos", p.Objectives}, {"cautela", p.Caution}};
        for (const auto& [word, weight] : weights) {
            if (weight < OperatorBuild::MinWeight || weight > OperatorBuild::MaxWeight) {
                Report("o peso de {}{} é {}; o intervalo é 0 a 100.", word, suffix, weight);
            }
        }
    }

    void CheckPhases() {
        if (build.PersonalityPhases.size() > PersonalityPhaseRules::MaxPhases) {
            Report("mais de {} fases de personalidade.", PersonalityPhaseRules::MaxPhases);
        }
        std::set<std::string> seen;
        for (const PersonalityPhase& phase : build.PersonalityPhases) {
            if (!PersonalityPhaseRules::ValidThreshold(phase.Trigger, phase.Threshold)) {
                Report("gatilho ou limiar de fase inválido.");
                // An invalid phase gets this one sentence: its weights are not checked, and it
                // does not count as the first use of its trigger.
                continue;
            }
            // Trigger and threshold together identify a phase, so the same trigger may return with
            // another threshold.
            const std::string key =
                fmt::format("{}:{}", PersonalityPhaseTriggers::Id(phase.Trigger), phase.Threshold);
            if (!seen.insert(key).second) Report("o gatilho de fase {} está repetido.", key);
            CheckWeights(phase.Personality, " da fase");
        }
    }

    const OperatorBuild& build;
    std::vector<std::string>& problems;
};

}  // namespace

std::vector<std::string> TeamRules::Problemas(const TeamBuild& team) {
    std::vector<std::string> problems;
    if (!team.TeamDoctrineId.empty() && !TeamDoctrines::Find(team.TeamDoctrineId)) {
        problems.push_back(
            fmt::format("A doutrina de equipe \"{}\" não existe.", team.TeamDoctrineId));
    }
    // Roles without a build are skipped, so an incomplete team is not reported as a problem here.
    for (const HeroRole role : HeroRoster::Roles) {
        if (const OperatorBuild* build = team.Para(role)) OperatorCheck(*build, problems).Validar();
    }
    return problems;
}

std::string_view TeamRules::Nome(HeroRole role) {
    switch (role) {
        case HeroRole::Top: return "Topo";
        case HeroRole::Mid: return "Meio";
        case HeroRole::Bot: return "Atirador";
        case HeroRole::Support: return "Suporte";
        default: return "Selva";
    }
}

}  // namespace kvr
