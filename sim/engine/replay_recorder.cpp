/*
 * Turns the ticks of a match into replay frames and events, leaving out what the chosen side may
 * not know. Amostrar compares the heroes, structures and objective counts with what the previous
 * sample stored and writes events from the differences, while a frame of the visible units is
 * added only at multiples of tiquesPorQuadro. Units are entered in elenco as they are met.
 * ExtrairSegmento empties the frames and events into a replay and copies from elenco the entries
 * that they name, so the recorder can go on with the next segment.
 */
#include "sim/engine/replay_recorder.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "base/numbers.h"
#include "contract/replay_configuracao.h"
#include "sim/content/hero_roster.h"
#include "sim/content/item.h"
#include "sim/content/role_doctrine.h"
#include "sim/content/role_names.h"
#include "sim/content/tactical_module.h"
#include "sim/content/team_doctrine.h"
#include "sim/engine/enum_names.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr int Nobody = ReplayEvento::Nobody;

// Counts from 1 and is atomic, so recorders made on different threads still get different serials.
std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

// Rounds down, also below zero: half a step left of the origin becomes -1. The clamp comes before
// the cast, so a far coordinate sticks to the edge of the 16-bit range and does not wrap to the
// other side.
std::int16_t Quantizar(Fix coordinate) {
    using Limits = std::numeric_limits<std::int16_t>;
    const int steps = (coordinate * Fix::FromInt(ReplayEstado::StepsPerMapUnit)).Floor();
    return static_cast<std::int16_t>(Clamp(steps, Limits::min(), Limits::max()));
}

// Whole percent, rounded down: 299 of 300 gives 99, and 1 of 300 gives 0. A maximum of zero gives
// 0 and is never divided by.
std::uint8_t Percento(int valor, int max) {
    return static_cast<std::uint8_t>(max > 0 ? Clamp(valor * 100 / max, 0, 100) : 0);
}

template <class Bits>
Bits BitIf(bool condition, Bits bit) {
    return condition ? bit : 0;
}

std::uint8_t BandeirasDe(const Unit& unit) {
    return BitIf(unit.IsDead, ReplayBandeira::Dead) |
           BitIf(unit.Recalling(), ReplayBandeira::Recalling) |
           BitIf(unit.Invulnerable, ReplayBandeira::Invulnerable);
}

ReplayEstado StateOf(const Unit& unit) {
    // Level is capped before it is narrowed to a byte; without that, 256 would be stored as 0.
    ReplayEstado state{.Id = unit.Id,
                       .X = Quantizar(unit.Pos.X),
                       .Y = Quantizar(unit.Pos.Y),
                       .Hp = unit.Hp,
                       .MaxHp = unit.MaxHp,
                       .Escudo = unit.Shield,
                       .Nivel = static_cast<std::uint8_t>(std::min(unit.Level, 255)),
                       .Bandeiras = BandeirasDe(unit),
                       .Estados = ReplayRecorder::EstadosDe(unit)};
    // Other units keep the default Carga and Xp.
    if (unit.IsHero) {
        state.Carga = Percento(unit.Carga, unit.MaxCarga);
        const float xpPercent = std::min(Match::XpProgress(unit), 1.0f) * 100.0f;
        state.Xp = static_cast<std::uint8_t>(RoundToInt(xpPercent));
    }
    return state;
}

ReplayUnidade RosterEntryOf(const Unit& unit) {
    ReplayUnidade entry{.Id = unit.Id,
                        .Time = static_cast<int>(unit.Team),
                        .Tipo = std::string(ToString(unit.Type)),
                        .MaxHp = unit.MaxHp};
    entry.Nome = unit.IsHero ? unit.HeroName : entry.Tipo;
    if (unit.IsHero) {
        entry.Rota = ToString(unit.Role);
        // A hero whose name is not in the roster still gets an entry, only without a portrait key.
        if (const HeroDef* def = HeroRoster::FindByName(unit.HeroName)) {
            entry.ChaveRetrato = def->PortraitKey;
        }
    }
    return entry;
}

// A lane outside the table gets a name of its own instead of reading past the end.
std::string_view NomeRota(int lane) {
    constexpr std::array<std::string_view, LaneCount> Names = {"meio", "topo", "baixo"};
    return lane >= 0 && lane < LaneCount ? Names[lane] : "desconhecida";
}

// A tier 2 tower in lane 1 becomes "torre-2-topo". Any type other than tower and inhibitor is
// labelled "nexus".
std::string RotuloEstrutura(const Unit& structure) {
    const std::string_view lane = NomeRota(structure.LaneId);
    if (structure.Type == UnitType::Tower) return fmt::format("torre-{}-{}", structure.Tier, lane);
    return structure.Type == UnitType::Inhibitor ? fmt::format("inibidor-{}", lane) : "nexus";
}

// Readers look the ids up in the catalogues, so only what came from there is published.
bool HasCatalogueConfiguration(const Unit& hero) {
    // The address is compared, not just the id, so a module that borrows a catalogue id without
    // being that entry is refused.
    const auto isListed = [](const TacticalModule* module) {
        return module && TacticalModuleCatalog::Find(module->Id) == module;
    };
    return hero.Doctrine && RoleDoctrines::Find(hero.Role, hero.Doctrine->Id) == hero.Doctrine &&
           TeamDoctrines::Find(hero.TeamDoctrine->Id) == hero.TeamDoctrine &&
           std::ranges::all_of(hero.TacticalModules, isListed);
}

// Empty when the configuration cannot be published.
std::string ConfigurationText(const Unit& hero, const PersonalityPhase* phase) {
    if (!HasCatalogueConfiguration(hero)) return "";
    ReplayConfiguracao record{.Doutrina = std::string(hero.Doctrine->Id),
                              .DoutrinaDeEquipe = std::string(hero.TeamDoctrine->Id),
                              .FaseIndice = hero.DecisionPersonalityPhaseIndex};
    for (const TacticalModule* module : hero.TacticalModules) {
        record.ModulosTaticos.emplace_back(module->Id);
    }
    // Without a current phase the trigger and threshold stay at their defaults, and the codec's
    // check below decides whether the phase index may stand alone.
    if (phase) {
        if (std::ssize(hero.PersonalityPhases) > PersonalityPhaseRules::MaxPhases) return "";
        if (!PersonalityPhaseRules::ValidThreshold(phase->Trigger, phase->Threshold)) return "";
        record.Gatilho = PersonalityPhaseTriggers::Id(phase->Trigger);
        record.Limiar = phase->Threshold;
    }
    // The codec refuses too many or repeated modules, and a phase index without its phase.
    if (!ReplayConfiguracaoCodec::Valida(record)) return "";
    return ReplayConfiguracaoCodec::Serializar(record);
}

// Stores the count, and tells whether it grew.
bool Grew(int& seen, int now) {
    // A drop is stored too but not reported, so a count that goes 3, 2, 3 reports the rise back to
    // 3.
    return std::exchange(seen, now) < now;
}

}  // namespace

std::uint16_t ReplayRecorder::EstadosDe(const Unit& unit) {
    return BitIf(unit.StunnedTicks > 0, ReplayCondicao::Stunned) |
           BitIf(unit.SilenceTicks > 0, ReplayCondicao::Silenced) |
           BitIf(unit.RootTicks > 0, ReplayCondicao::Rooted) |
           BitIf(unit.TauntTicks > 0, ReplayCondicao::Taunted) |
           BitIf(unit.SlowTicks > 0, ReplayCondicao::Slowed) |
           BitIf(unit.BlindTicks > 0, ReplayCondicao::Blinded) |
           BitIf(unit.BuffTicks > 0, ReplayCondicao::AttackBuff) |
           BitIf(unit.BlueBuffTicks > 0, ReplayCondicao::BlueBuff) |
           BitIf(unit.RedBuffTicks > 0, ReplayCondicao::RedBuff);
}

ReplayRecorder::ReplayRecorder(const Match& match, int tiquesPorQuadro, TeamSide perspectiva,
                               Audience audience)
    : serial(NextSerial()),
      match(match),
      tiquesPorQuadro(std::max(tiquesPorQuadro, 1)),
      perspectiva(perspectiva == TeamSide::Team2 ? TeamSide::Team2 : TeamSide::Team1),
      audience(audience),
      dragons{match.DragonsTaken(TeamSide::Team1), match.DragonsTaken(TeamSide::Team2)},
      demons{match.DemonsTaken(TeamSide::Team1), match.DemonsTaken(TeamSide::Team2)} {
    // Structures are noted before the first step, so one that falls during it already has a label.
    CapturarMarcos();
    if (audience == Audience::Remote) AnotarQuadro();
}

void ReplayRecorder::Amostrar() {
    using enum TeamSide;
    // New structures are noted before the fallen ones are cleared, so a slot vacated in this
    // sample can be reused from the next sample on.
    CapturarMarcos();
    for (const Unit* hero : match.Heroes()) AnotarHeroi(*hero);
    AnotarMarcosDerrubados();
    AnotarObjetivos(UnitType::Dragon, Team1, match.DragonsTaken(Team1), dragons[0]);
    AnotarObjetivos(UnitType::Dragon, Team2, match.DragonsTaken(Team2), dragons[1]);
    AnotarObjetivos(UnitType::Demon, Team1, match.DemonsTaken(Team1), demons[0]);
    AnotarObjetivos(UnitType::Demon, Team2, match.DemonsTaken(Team2), demons[1]);
    if (match.Tick % tiquesPorQuadro == 0) AnotarQuadro();
}

void ReplayRecorder::Encerrar() {
    // Adds nothing if the last sample already made a frame at this tick.
    AnotarQuadro();
    Anotar(ReplayEventoTipo::FimDePartida, Nobody, Nobody, "");
}

// The frames and events are moved out, but elenco stays and its entries are copied, so pointers
// handed out by Unidade remain valid and later segments can name the same units.
Replay ReplayRecorder::ExtrairSegmento() {
    Replay segment{.Semente = match.Seed,
                   .TiquesPorSegundo = Match::TicksPerSecond,
                   .TiquesPorQuadro = tiquesPorQuadro,
                   .DuracaoTiques = match.Tick,
                   .Quadros = std::exchange(quadros, {}),
                   .Eventos = std::exchange(eventos, {})};

    // Must come before the vector below is sized: registering a hero can lengthen elenco, and that
    // hero's id would then fall outside it.
    for (const Unit* hero : match.Heroes()) Registrar(*hero);
    std::vector<bool> named(elenco.size());
    const auto name = [&](int id) {
        // Ids without an entry are passed over, which keeps ids outside the roster from being used
        // as an index.
        if (Unidade(id)) named[id] = true;
    };
    for (const Unit* hero : match.Heroes()) name(hero->Id);
    for (const ReplayQuadro& frame : segment.Quadros) {
        for (const ReplayEstado& state : frame.Unidades) name(state.Id);
    }
    for (const ReplayEvento& event : segment.Eventos) {
        name(event.AtorId);
        name(event.AlvoId);
    }
    // Walking the ids in order lists each unit once, by rising id, however many frames name it.
    for (std::size_t id = 0; id < named.size(); ++id) {
        if (named[id]) segment.Elenco.push_back(*elenco[id]);
    }
    return segment;
}

const ReplayUnidade* ReplayRecorder::Unidade(int id) const {
    return id >= 0 && id < std::ssize(elenco) ? elenco[id].get() : nullptr;
}

void ReplayRecorder::AnotarQuadro() {
    // Allows one frame per tick, whether the constructor, Amostrar or Encerrar asks for it. The
    // tick is stored even when the call adds nothing.
    if (std::exchange(lastFrameTick, match.Tick) == match.Tick) return;
    ReplayQuadro& frame = quadros.emplace_back(ReplayQuadro{.Tique = match.Tick});
    frame.Unidades.reserve(match.Units().size());
    for (const Unit* unit : match.Units()) {
        // Dead heroes stay in the frame, subject to the same visibility test; other dead units are
        // dropped once they are no longer Alive.
        const bool gone = unit->IsDead && !unit->Alive() && !unit->IsHero;
        if (gone || !match.IsVisibleForRender(perspectiva, *unit)) continue;
        Registrar(*unit);
        frame.Unidades.push_back(StateOf(*unit));
    }
}

// Purchases, kills and deaths are public; plans are the own side's, and actions must be seen.
void ReplayRecorder::AnotarHeroi(const Unit& hero) {
    Registrar(hero);
    // The first lookup creates an entry with zero counts and no configuration or intent.
    HeroSeen& seen = heroes[hero.Id];
    const bool own = hero.Team == perspectiva;
    if (own) {
        AnotarConfiguracao(hero, seen);
        AnotarIntencao(hero, seen);
    }
    if (Grew(seen.items, static_cast<int>(hero.Items.size()))) {
        Anotar(ReplayEventoTipo::Compra, hero.Id, Nobody, hero.Items.back()->Name);
    }
    if (Grew(seen.kills, hero.Kills)) {
        Anotar(ReplayEventoTipo::Abate, hero.Id, Nobody, hero.HeroName);
    }
    // A death has no actor: readers take the hero from the target.
    if (Grew(seen.deaths, hero.Deaths)) Anotar(ReplayEventoTipo::Morte, 0, hero.Id, hero.HeroName);
    if (own || match.IsVisibleForRender(perspectiva, hero)) AnotarAcao(hero);
}

void ReplayRecorder::AnotarConfiguracao(const Unit& hero, HeroSeen& seen) {
    Configuration now{.doctrine = hero.Doctrine,
                      .teamDoctrine = hero.TeamDoctrine,
                      .phaseIndex = hero.DecisionPersonalityPhaseIndex};
    std::copy_n(hero.TacticalModules.begin(),
                std::min(hero.TacticalModules.size(), now.modules.size()), now.modules.begin());
    // An index outside the list leaves the phase null while the index itself is still compared and
    // recorded.
    if (now.phaseIndex >= 0 && now.phaseIndex < std::ssize(hero.PersonalityPhases)) {
        now.phase = &hero.PersonalityPhases[now.phaseIndex];
    }
    // An empty optional equals no configuration, so the first one is always tried.
    if (seen.configuration == now) return;

    std::string text = ConfigurationText(hero, now.phase);
    // Returning before the store means that a configuration that cannot be published is tried
    // again at the next sample, and the last published one stays the point of comparison.
    if (text.empty()) return;
    seen.configuration = now;
    Anotar(ReplayEventoTipo::Configuracao, hero.Id, Nobody, std::move(text));
}

void ReplayRecorder::AnotarIntencao(const Unit& hero, HeroSeen& seen) {
    // The raw target id is compared, not the publishable one, so a target that merely walks in or
    // out of sight causes no new event.
    if (seen.intent == hero.Intent && seen.decisionTargetId == hero.DecisionTargetId) return;
    seen.intent = hero.Intent;
    seen.decisionTargetId = hero.DecisionTargetId;
    Anotar(ReplayEventoTipo::Intencao, hero.Id, AlvoPublicavel(hero.DecisionTargetId),
           std::string(ToString(hero.Intent)));
}

void ReplayRecorder::AnotarAcao(const Unit& hero) {
    const bool cast = hero.LastCastTicks == Unit::CastDisplayTicks;
    if (!cast && !hero.AttackedThisStep) return;
    // A local reader gets the target as it is; for a remote one an unseen enemy becomes Nobody.
    const int target = audience == Audience::Remote ? AlvoPublicavel(hero.TargetId) : hero.TargetId;
    // A cast and an attack in the same step make one event, named after the cast. A cast without a
    // name is recorded as "Attack".
    Anotar(ReplayEventoTipo::Lancamento, hero.Id, target,
           cast && !hero.LastCast.empty() ? hero.LastCast : "Attack");
}

void ReplayRecorder::CapturarMarcos() {
    // This relies on Structures() giving rising ids: once 7 is noted, a 5 that came after it would
    // be passed over for good.
    for (const Unit* structure : match.Structures()) {
        // Ids only grow, and a rebuilt structure is a new unit.
        if (structure->Id <= newestMarcoId || !structure->Living()) continue;
        newestMarcoId = structure->Id;
        Registrar(*structure);
        Marco marco{structure->Id, structure->Team, RotuloEstrutura(*structure)};
        if (vacantMarcos.empty()) {
            marcosVivos.emplace_back(std::move(marco));
        } else {
            marcosVivos[vacantMarcos.back()] = std::move(marco);
            vacantMarcos.pop_back();
        }
    }
}

void ReplayRecorder::AnotarMarcosDerrubados() {
    for (std::size_t slot = 0; slot < marcosVivos.size(); ++slot) {
        std::optional<Marco>& marco = marcosVivos[slot];
        if (!marco) continue;
        // A structure counts as fallen when the match no longer finds its id or finds it no longer
        // Living.
        const Unit* structure = match.FindById(marco->id);
        if (structure && structure->Living()) continue;
        // The credit goes to the opposing side as a whole, whoever struck last. The label can be
        // moved out because the slot is cleared right after.
        Anotar(ReplayEventoTipo::Estrutura, AtorColetivo(Opponent(marco->team)), marco->id,
               std::move(marco->label));
        marco.reset();
        // Slots are pushed in rising order and taken from the back: if 1 and 4 fall together, the
        // next structure noted takes 4.
        vacantMarcos.push_back(slot);
    }
}

void ReplayRecorder::AnotarObjetivos(UnitType type, TeamSide team, int taken, int& seen) {
    // Writes one event for each objective gained: from 1 to 3 the loop runs for 1 and 2. A count
    // that did not rise writes none.
    for (int count = std::exchange(seen, taken); count < taken; ++count) {
        Anotar(ReplayEventoTipo::Objetivo, AtorColetivo(team), Nobody, std::string(ToString(type)));
    }
}

void ReplayRecorder::Anotar(ReplayEventoTipo tipo, int atorId, int alvoId, std::string rotulo) {
    eventos.push_back({.Tique = match.Tick,
                       .Tipo = tipo,
                       .AtorId = atorId,
                       .AlvoId = alvoId,
                       .Rotulo = std::move(rotulo)});
}

// Own units pass without a sight test. A target that may be named is registered here, so that
// ExtrairSegmento finds an entry for it.
int ReplayRecorder::AlvoPublicavel(int id) {
    const Unit* unit = match.FindById(id);
    if (!unit) return Nobody;
    if (unit->Team != perspectiva && !match.IsVisibleForRender(perspectiva, *unit)) return Nobody;
    Registrar(*unit);
    return id;
}

void ReplayRecorder::Registrar(const Unit& unit) {
    if (Unidade(unit.Id)) return;
    // The vector is indexed by id and may have gaps: id 12 in a vector of 10 makes it 13 long and
    // leaves 10 and 11 null. Growing it moves the pointers, not the entries, so their addresses
    // hold.
    if (unit.Id >= std::ssize(elenco)) elenco.resize(unit.Id + 1);
    elenco[unit.Id] = std::make_unique<ReplayUnidade>(RosterEntryOf(unit));
}

}  // namespace kvr
