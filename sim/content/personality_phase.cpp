/*
 * Decides which personality a hero plays with at a given moment of a match. De reads the match
 * into a flat PhaseContext seen from the hero's side, IsActive tests one phase's trigger against
 * that snapshot, and the Resolve functions search the phase list and fall back to the baseline.
 * The Triggers table ties a trigger to its text id, its labels and its largest threshold, and the
 * lookups and ValidThreshold read from it. No state is kept between calls, so a phase whose
 * condition stops holding drops out at the next resolution.
 */
#include "sim/content/personality_phase.h"

#include <algorithm>

#include "sim/engine/match.h"

namespace kvr {
namespace {

using enum PersonalityPhaseTrigger;
using TriggerEntry = PersonalityPhaseTriggers::Entry;

// Thresholds of AtMinute are in minutes while the context counts ticks; this factor brings them to
// the same unit.
constexpr int TicksPerMinute = 60 * Match::TicksPerSecond;

// The number that ends a row is the largest valid threshold. Lookups search by trigger or by id
// rather than by position, so moving a row changes just the order that All() shows. Ids must stay
// unique, since TryParse takes the first match, and renaming one makes text that holds the old id
// fail to parse. A new trigger needs a row here as well as a case in IsActive: without the row its
// maximum is 0 and ValidThreshold refuses every value.
constexpr TriggerEntry Triggers[] = {
    {AtMinute, "minuto", "Minuto da operação", "Ativa quando o relógio alcança o minuto definido.",
     30},
    {AlliedTowersLost, "torres-aliadas-perdidas", "Torres aliadas perdidas",
     "Ativa após a equipe perder a quantidade definida de torres.", 9},
    {EnemyTowersLost, "torres-inimigas-perdidas", "Torres inimigas perdidas",
     "Ativa após a equipe derrubar a quantidade definida de torres rivais.", 9},
    {AllyTeamKills, "abates-aliados", "Abates da sua equipe",
     "Ativa quando a sua equipe alcança a quantidade definida de abates.", 40},
    {EnemyTeamKills, "abates-inimigos", "Abates da equipe inimiga",
     "Ativa quando a equipe inimiga alcança a quantidade definida de abates.", 40},
    {AllyDragonsTaken, "drones-aliados", "Drones capturados (sua equipe)",
     "Ativa quando a sua equipe captura a quantidade definida de Drones de Suprimentos.", 6},
    {EnemyDragonsTaken, "drones-inimigos", "Drones capturados (inimigo)",
     "Ativa quando o inimigo captura a quantidade definida de Drones de Suprimentos.", 6},
    {AllyDemonsTaken, "conteineres-aliados", "Contêineres capturados (sua equipe)",
     "Ativa quando a sua equipe captura a quantidade definida de Contêineres do Extrator.", 5},
    {EnemyDemonsTaken, "conteineres-inimigos", "Contêineres capturados (inimigo)",
     "Ativa quando o inimigo captura a quantidade definida de Contêineres do Extrator.", 5},
    {AllyInhibitorsLost, "inibidores-aliados-perdidos", "Inibidores aliados perdidos",
     "Ativa após a equipe perder a quantidade definida de inibidores.", 3},
    {EnemyInhibitorsLost, "inibidores-inimigos-destruidos", "Inibidores inimigos destruídos",
     "Ativa após a equipe derrubar a quantidade definida de inibidores rivais.", 3},
    {AllyNexusExposed, "nexus-aliado-exposto", "Nexus aliado exposto",
     "Ativa enquanto o Nexus da sua equipe estiver ferido.", 1},
    {EnemyNexusExposed, "nexus-inimigo-exposto", "Nexus inimigo exposto",
     "Ativa enquanto o Nexus inimigo estiver ferido.", 1},
    {LaneMidPushed, "rota-meio-empurrada", "Rota do meio empurrada",
     "Ativa enquanto a onda aliada do meio estiver no campo inimigo.", 1},
    {LaneTopPushed, "rota-topo-empurrada", "Rota de cima empurrada",
     "Ativa enquanto a onda aliada de cima estiver no campo inimigo.", 1},
    {LaneBotPushed, "rota-baixo-empurrada", "Rota de baixo empurrada",
     "Ativa enquanto a onda aliada de baixo estiver no campo inimigo.", 1},
    {LaneMidPressed, "rota-meio-pressionada", "Rota do meio pressionada",
     "Ativa enquanto a onda inimiga do meio estiver no seu campo.", 1},
    {LaneTopPressed, "rota-topo-pressionada", "Rota de cima pressionada",
     "Ativa enquanto a onda inimiga de cima estiver no seu campo.", 1},
    {LaneBotPressed, "rota-baixo-pressionada", "Rota de baixo pressionada",
     "Ativa enquanto a onda inimiga de baixo estiver no seu campo.", 1},
    {OperatorLevel, "nivel-do-operador", "Nível do operador",
     "Ativa quando o operador alcança o nível definido.", 18},
    {OperatorItems, "itens-do-operador", "Itens do operador",
     "Ativa quando o operador completa a quantidade definida de itens.", 6},
    {OperatorDeaths, "mortes-do-operador", "Mortes do operador",
     "Ativa quando o operador acumula a quantidade definida de mortes.", 15},
    {OperatorLowHp, "operador-quase-morto", "Operador quase morto",
     "Ativa enquanto a vida do operador estiver no limiar definido ou abaixo.", 90},
    {OperatorEnergyFull, "operador-energia-cheia", "Energia do operador cheia",
     "Ativa enquanto a energia do operador estiver no máximo.", 1},
    {AlliedTopDead, "top-aliado-morto", "Top aliado morto",
     "Ativa enquanto o operador Top da sua equipe estiver morto.", 1},
    {AlliedMidDead, "mid-aliado-morto", "Mid aliado morto",
     "Ativa enquanto o operador Mid da sua equipe estiver morto.", 1},
    {AlliedAdcDead, "adc-aliado-morto", "ADC aliado morto",
     "Ativa enquanto o ADC da sua equipe estiver morto.", 1},
    {AlliedSupportDead, "suporte-aliado-morto", "Suporte aliado morto",
     "Ativa enquanto o Suporte da sua equipe estiver morto.", 1},
    {AlliedJungleDead, "selva-aliada-morta", "Selva aliada morta",
     "Ativa enquanto a Selva da sua equipe estiver morta.", 1},
    {EnemyTopDead, "top-inimigo-morto", "Top inimigo morto",
     "Ativa enquanto o operador Top inimigo estiver morto.", 1},
    {EnemyMidDead, "mid-inimigo-morto", "Mid inimigo morto",
     "Ativa enquanto o operador Mid inimigo estiver morto.", 1},
    {EnemyAdcDead, "adc-inimigo-morto", "ADC inimigo morto",
     "Ativa enquanto o ADC inimigo estiver morto.", 1},
    {EnemySupportDead, "suporte-inimigo-morto", "Suporte inimigo morto",
     "Ativa enquanto o Suporte inimigo estiver morto.", 1},
    {EnemyJungleDead, "selva-inimiga-morta", "Selva inimiga morta",
     "Ativa enquanto a Selva inimiga estiver morta.", 1},
};

// The pointer leads into the constant table, so it stays valid for the whole run; callers must
// handle null for a trigger that has no row.
const TriggerEntry* EntryOf(PersonalityPhaseTrigger trigger) {
    const TriggerEntry* found = std::ranges::find(Triggers, trigger, &TriggerEntry::trigger);
    return found == std::end(Triggers) ? nullptr : found;
}

// Raises the flag for one dead hero's role and side. Flags are set and not cleared here, so the
// order of the heroes doesn't matter, and a second dead hero of the same role and side changes
// nothing.
void NoteDeadHero(PhaseContext& ctx, HeroRole role, bool allied) {
    switch (role) {
        // The conditional yields the field itself, not a copy of its value, which is why it can be
        // assigned to.
        case HeroRole::Top: (allied ? ctx.AlliedTopDead : ctx.EnemyTopDead) = true; break;
        case HeroRole::Mid: (allied ? ctx.AlliedMidDead : ctx.EnemyMidDead) = true; break;
        // The Bot role is what the context and the triggers call ADC: a dead enemy Bot sets
        // EnemyAdcDead.
        case HeroRole::Bot: (allied ? ctx.AlliedAdcDead : ctx.EnemyAdcDead) = true; break;
        case HeroRole::Support:
            (allied ? ctx.AlliedSupportDead : ctx.EnemySupportDead) = true;
            break;
        case HeroRole::Jungle: (allied ? ctx.AlliedJungleDead : ctx.EnemyJungleDead) = true; break;
        // A hero without a role has no flag to raise, so its death goes unnoticed by the triggers.
        case HeroRole::None: break;
    }
}

}  // namespace

// Ally and enemy are relative to the hero's team, so the same match gives mirrored contexts to
// heroes on opposite sides.
PhaseContext PhaseContext::De(const Match& match, const Unit& hero) {
    const TeamSide ally = hero.Team;
    const TeamSide enemy = Opponent(ally);
    // The lane queries take a lane number, so the three lanes are found through the roles that
    // play them.
    const int mid = Match::LaneForRole(HeroRole::Mid);
    const int top = Match::LaneForRole(HeroRole::Top);
    const int bot = Match::LaneForRole(HeroRole::Bot);
    // Designated initializers must follow the order of the fields in PhaseContext. The ten death
    // flags are left out and start as false for the loop below. Health is multiplied by 100 before
    // the integer division: 45 of 180 gives 4500 / 180 = 25, whereas dividing first would give 0.
    // The result rounds down. A hero with no maximum health counts as 100 percent, which avoids
    // dividing by zero and keeps OperatorLowHp quiet, and one with no energy bar is not full,
    // although 0 >= 0 would say so.
    PhaseContext ctx{
        .Tick = match.Tick,
        .AlliedTowersLost = match.TowersLost(ally),
        .EnemyTowersLost = match.TowersLost(enemy),
        .AllyKills = match.TeamKills(ally),
        .EnemyKills = match.TeamKills(enemy),
        .AllyDragons = match.DragonsTaken(ally),
        .EnemyDragons = match.DragonsTaken(enemy),
        .AllyDemons = match.DemonsTaken(ally),
        .EnemyDemons = match.DemonsTaken(enemy),
        .AllyInhibitorsLost = match.InhibitorsLost(ally),
        .EnemyInhibitorsLost = match.InhibitorsLost(enemy),
        .AllyNexusExposed = match.NexusExposed(ally),
        .EnemyNexusExposed = match.NexusExposed(enemy),
        .OperatorLevel = hero.Level,
        .OperatorItems = static_cast<int>(hero.Items.size()),
        .OperatorDeaths = hero.Deaths,
        .OperatorHpPercent = hero.MaxHp > 0 ? hero.Hp * 100 / hero.MaxHp : 100,
        .OperatorEnergyFull = hero.MaxCarga > 0 && hero.Carga >= hero.MaxCarga,
        .LaneMidPushed = match.LanePushed(ally, mid),
        .LaneTopPushed = match.LanePushed(ally, top),
        .LaneBotPushed = match.LanePushed(ally, bot),
        .LaneMidPressed = match.LanePressed(ally, mid),
        .LaneTopPressed = match.LanePressed(ally, top),
        .LaneBotPressed = match.LanePressed(ally, bot),
    };
    for (const Unit* other : match.Heroes()) {
        // Whoever is not on the hero's team is counted as an enemy.
        if (other->IsDead) NoteDeadHero(ctx, other->Role, other->Team == ally);
    }
    return ctx;
}

// Counting triggers compare with >=, so they hold from the moment the count reaches the threshold
// and beyond it. Triggers that are on or off return their flag and ignore Threshold.
bool PersonalityPhase::IsActive(const PhaseContext& ctx) const {
    switch (Trigger) {
        // With a threshold of 10 the phase begins on the tick that completes the tenth minute and
        // holds from then on.
        case AtMinute: return ctx.Tick >= Threshold * TicksPerMinute;
        case AlliedTowersLost: return ctx.AlliedTowersLost >= Threshold;
        case EnemyTowersLost: return ctx.EnemyTowersLost >= Threshold;
        case AllyTeamKills: return ctx.AllyKills >= Threshold;
        case EnemyTeamKills: return ctx.EnemyKills >= Threshold;
        case AllyDragonsTaken: return ctx.AllyDragons >= Threshold;
        case EnemyDragonsTaken: return ctx.EnemyDragons >= Threshold;
        case AllyDemonsTaken: return ctx.AllyDemons >= Threshold;
        case EnemyDemonsTaken: return ctx.EnemyDemons >= Threshold;
        case AllyInhibitorsLost: return ctx.AllyInhibitorsLost >= Threshold;
        case EnemyInhibitorsLost: return ctx.EnemyInhibitorsLost >= Threshold;
        case AllyNexusExposed: return ctx.AllyNexusExposed;
        case EnemyNexusExposed: return ctx.EnemyNexusExposed;
        case OperatorLevel: return ctx.OperatorLevel >= Threshold;
        case OperatorItems: return ctx.OperatorItems >= Threshold;
        case OperatorDeaths: return ctx.OperatorDeaths >= Threshold;
        // The one comparison that runs downwards: a threshold of 30 is active at 30 and at 12
        // percent, but not at 31. The table's maximum of 90 keeps a valid threshold from matching
        // a hero at full health.
        case OperatorLowHp: return ctx.OperatorHpPercent <= Threshold;
        case OperatorEnergyFull: return ctx.OperatorEnergyFull;
        case AlliedTopDead: return ctx.AlliedTopDead;
        case AlliedMidDead: return ctx.AlliedMidDead;
        case AlliedAdcDead: return ctx.AlliedAdcDead;
        case AlliedSupportDead: return ctx.AlliedSupportDead;
        case AlliedJungleDead: return ctx.AlliedJungleDead;
        case EnemyTopDead: return ctx.EnemyTopDead;
        case EnemyMidDead: return ctx.EnemyMidDead;
        case EnemyAdcDead: return ctx.EnemyAdcDead;
        case EnemySupportDead: return ctx.EnemySupportDead;
        case EnemyJungleDead: return ctx.EnemyJungleDead;
        case LaneMidPushed: return ctx.LaneMidPushed;
        case LaneTopPushed: return ctx.LaneTopPushed;
        case LaneBotPushed: return ctx.LaneBotPushed;
        case LaneMidPressed: return ctx.LaneMidPressed;
        case LaneTopPressed: return ctx.LaneTopPressed;
        case LaneBotPressed: return ctx.LaneBotPressed;
    }
    // Reached when Trigger holds a value outside the enumeration; such a phase is inactive. The
    // switch has no default, so compilers can warn about an enumerator that lacks a case.
    return false;
}

std::span<const TriggerEntry> PersonalityPhaseTriggers::All() {
    return Triggers;
}

// The 0 for a missing entry is what makes ValidThreshold turn down such a trigger, as no value is
// both at least 1 and at most 0.
int PersonalityPhaseTriggers::Maximo(PersonalityPhaseTrigger trigger) {
    const Entry* entry = EntryOf(trigger);
    return entry ? entry->maximum : 0;
}

std::string_view PersonalityPhaseTriggers::Id(PersonalityPhaseTrigger trigger) {
    const Entry* entry = EntryOf(trigger);
    return entry ? entry->id : "";
}

// Inverse of Id. The comparison is exact and case-sensitive: "minuto" gives AtMinute, while
// "Minuto" gives nullopt.
std::optional<PersonalityPhaseTrigger> PersonalityPhaseTriggers::TryParse(std::string_view id) {
    const Entry* found = std::ranges::find(Triggers, id, &Entry::id);
    if (found == std::end(Triggers)) return std::nullopt;
    return found->trigger;
}

PersonalityPhaseRules::Resolution PersonalityPhaseRules::ResolveWithIndex(
    const Match& match, const Unit& hero, const HeroPersonality& baseline,
    std::span<const PersonalityPhase> phases) {
    // Without phases the answer is the baseline whatever the match looks like, so the work of
    // building a context is skipped.
    if (phases.empty()) return {.personality = baseline};
    return ResolveForStateWithIndex(baseline, phases, PhaseContext::De(match, hero));
}

// Works from a ready context and needs no match, so several lists can be resolved against one
// snapshot. The result holds its own copy of the chosen personality and doesn't depend on the list
// staying alive.
PersonalityPhaseRules::Resolution PersonalityPhaseRules::ResolveForStateWithIndex(
    const HeroPersonality& baseline, std::span<const PersonalityPhase> phases,
    const PhaseContext& ctx) {
    // Going backwards lets the first hit be the last active phase: with phases 0 and 2 active the
    // result is index 2, with 0 alone it is index 0. The size is made signed before 1 is
    // subtracted, so an empty list starts at -1 and skips the loop, and i >= 0 can become false.
    for (int i = static_cast<int>(phases.size()) - 1; i >= 0; --i) {
        if (phases[i].IsActive(ctx)) return {.personality = phases[i].Personality, .phaseIndex = i};
    }
    // phaseIndex keeps its default of -1, which tells callers that no phase is in force.
    return {.personality = baseline};
}

// Both ends are included: AllyDragonsTaken accepts 1 to 6, and an on or off trigger accepts
// nothing but 1. IsActive doesn't repeat this check.
bool PersonalityPhaseRules::ValidThreshold(PersonalityPhaseTrigger trigger, int value) {
    return value >= 1 && value <= PersonalityPhaseTriggers::Maximo(trigger);
}

}  // namespace kvr
