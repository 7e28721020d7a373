/*
 * Converts teams to a TimeDto for writing, and builds teams from text with one operator per line.
 * Writing goes role by role and leaves unset choices at the DTO's defaults. Reading splits the
 * text into lines, lines into fields on '|', and lists on ',' or ';', then hands the fields to
 * their readers. These drop what they cannot use rather than fail, so one bad field leaves the
 * rest of the operator intact. TeamBuild then settles repeated roles.
 */
#include "sim/content/team_build_codec.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "contract/time_codec.h"
#include "sim/content/hero_roster.h"
#include "sim/content/role_doctrine.h"
#include "sim/content/role_names.h"
#include "sim/content/shop.h"
#include "sim/content/summoner_spell.h"
#include "sim/content/tactical_module.h"
#include "sim/content/team_doctrine.h"

namespace kvr {
namespace {

// The fields of an operator's line, in order.
enum Field {
    // These values index the split line, so inserting one in the middle changes the meaning of
    // text already written.
    Rota,
    Operador,
    Pagina,
    Itens,
    Jeito,
    Protocolo,
    Doutrina,
    Taticos,
    Fases,
    FieldCount
};

constexpr std::string_view TeamLineMark = "@time";
constexpr std::size_t ColourCount = std::size(RuneCatalog::Colours);

std::vector<int> ParaPesos(const HeroPersonality& p) {
    // The list carries no names; a reader can tell the weights apart only by this order.
    return {p.Aggression, p.Farming, p.Killing, p.Teamplay, p.Objectives, p.Caution};
}

std::vector<std::string> ParaModulos(const RunePage& page) {
    std::vector<std::string> names;
    for (const RuneSlot colour : RuneCatalog::Colours) {
        RunePage::Slots slots = page.Da(colour);
        // Works on a copy and pads it with nulls to ten, so each colour keeps its place: the first
        // green is at index 10 even when the page has six reds.
        slots.resize(RunePage::SlotsPerColour);
        for (const Rune* rune : slots) names.emplace_back(rune ? rune->Name : "");
    }
    return names;
}

std::vector<FasePersonalidadeDto> ParaFases(const std::vector<PersonalityPhase>& phases) {
    std::vector<FasePersonalidadeDto> fases;
    fases.reserve(phases.size());
    for (const PersonalityPhase& phase : phases) {
        fases.push_back({.Gatilho = std::string(PersonalityPhaseTriggers::Id(phase.Trigger)),
                         .Valor = phase.Threshold,
                         .Personalidade = ParaPesos(phase.Personality)});
    }
    return fases;
}

OperadorEscolhaDto ParaEscolha(const OperatorBuild& build) {
    OperadorEscolhaDto choice = {.Rota = std::string(ToString(build.Role)),
                                 .Operador = build.HeroId,
                                 .Doutrina = build.DoctrineId,
                                 .ModulosTaticos = build.TacticalModuleIds,
                                 .Fases = ParaFases(build.PersonalityPhases)};
    if (build.Runes) choice.Modulos = ParaModulos(*build.Runes);
    for (const Item* item : build.BuildOrder) choice.OrdemDeCompra.push_back(item->Name);
    if (build.Personality) choice.Personalidade = ParaPesos(*build.Personality);
    if (build.Spell) choice.Protocolo = build.Spell->Name;
    return choice;
}

// Only blanks and carriage returns: any other white space belongs to the outer fields.
std::string_view TrimLine(std::string_view line) {
    constexpr std::string_view Padding = " \r";
    const std::size_t first = line.find_first_not_of(Padding);
    if (first == std::string_view::npos) return {};
    // With two blanks before "Top|x", first is 2 and the last kept character is at 6, so 6 - 2 + 1
    // = 5 characters remain.
    return line.substr(first, line.find_last_not_of(Padding) - first + 1);
}

// A role is written as its name or as its number.
HeroRole LerRota(std::string_view field) {
    const std::string text = Trim(field);
    const std::optional<int> number = ParseInt(text);
    for (const HeroRole role : HeroRoster::Roles) {
        // An empty optional equals no int, so text that is not a number can match only by name.
        // Case counts: "top" is no role.
        if (text == ToString(role) || number == static_cast<int>(role)) return role;
    }
    return HeroRole::None;
}

std::optional<RunePage> LerPaginaCurta(const std::vector<std::string>& names) {
    const Rune* red = RuneCatalog::Find(RuneSlot::Vermelha, names[0]);
    const Rune* green = RuneCatalog::Find(RuneSlot::Verde, names[1]);
    const Rune* blue = RuneCatalog::Find(RuneSlot::Azul, names[2]);
    // All or nothing: with one unknown name the short form gives no page.
    if (!red || !green || !blue) return std::nullopt;
    return RunePage(*red, *green, *blue);
}

std::optional<RunePage> LerPaginaCompleta(const std::vector<std::string>& names) {
    std::array<RunePage::Slots, ColourCount> slots;
    bool anyFilled = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // LerPagina lets through exactly thirty names, so the colour is 0, 1 or 2; index 13 gives
        // 13 / 10 = 1, green. An unknown name, or one of another colour, becomes an empty slot.
        const std::size_t colour = i / RunePage::SlotsPerColour;
        const Rune* rune = RuneCatalog::Find(RuneCatalog::Colours[colour], names[i]);
        slots[colour].push_back(rune);
        if (rune) anyFilled = true;
    }
    // A page without a single known rune reads as no page, which leaves the runes to the match.
    if (!anyFilled) return std::nullopt;
    return RunePage(slots[0], slots[1], slots[2]);
}

// A page names either one rune for each colour or every slot.
std::optional<RunePage> LerPagina(std::string_view field) {
    const std::vector<std::string> names = Split(field, ',');
    if (names.size() == ColourCount) return LerPaginaCurta(names);
    if (names.size() == ColourCount * RunePage::SlotsPerColour) return LerPaginaCompleta(names);
    return std::nullopt;
}

std::vector<const Item*> LerItens(std::string_view field) {
    std::vector<const Item*> order;
    for (const std::string& name : Split(field, ',')) {
        // Unknown names are skipped silently; repeated items are kept, in the order given.
        if (const Item* item = Shop::Find(name)) order.push_back(item);
    }
    return order;
}

std::optional<HeroPersonality> LerJeito(std::string_view field) {
    const std::vector<std::string> entries = Split(field, ',');
    std::array<int, 6> w{};
    if (entries.size() != w.size()) return std::nullopt;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const std::optional<int> weight = ParseInt(entries[i]);
        if (!weight) return std::nullopt;
        // Out-of-range weights are pulled in, 140 to 100 and -5 to 0, whereas a missing or
        // unreadable one discards all six.
        w[i] = Clamp(*weight, OperatorBuild::MinWeight, OperatorBuild::MaxWeight);
    }
    return HeroPersonality{w[0], w[1], w[2], w[3], w[4], w[5]};
}

std::string LerDoutrina(HeroRole role, std::string_view field) {
    const std::string id = Trim(field);
    // RoleDoctrines::Resolve throws for an id that the role lacks, so such an id is dropped here
    // and the role's default applies.
    return RoleDoctrines::Find(role, id) ? id : "";
}

std::vector<std::string> LerModulosTaticos(std::string_view field) {
    std::vector<std::string> ids;
    for (const std::string& entry : Split(field, ',')) {
        const std::string id = Trim(entry);
        // Only accepted ids count towards the limit:
        // "x,turbina-rotacao,turbina-rotacao,baliza-retorno" yields the second and the fourth. The
        // result therefore meets the rules of TacticalModuleCatalog::Resolve.
        if (TacticalModuleCatalog::Find(id) && std::ranges::count(ids, id) == 0) ids.push_back(id);
        if (ids.size() == TacticalModuleCatalog::MaxPerOperator) break;
    }
    return ids;
}

std::optional<PersonalityPhase> LerFase(std::string_view piece) {
    // A phase is written trigger:threshold:weights, with commas inside the weights; hence the ';'
    // between phases.
    const std::vector<std::string> parts = Split(piece, ':');
    if (parts.size() != 3) return std::nullopt;
    const auto trigger = PersonalityPhaseTriggers::TryParse(Trim(parts[0]));
    const std::optional<int> threshold = ParseInt(Trim(parts[1]));
    const std::optional<HeroPersonality> personality = LerJeito(parts[2]);
    if (!trigger || !threshold || !personality) return std::nullopt;
    // Unlike the weights, a threshold out of range is not clamped: the whole phase is rejected.
    if (!PersonalityPhaseRules::ValidThreshold(*trigger, *threshold)) return std::nullopt;
    return PersonalityPhase{*trigger, *threshold, *personality};
}

std::vector<PersonalityPhase> LerFases(std::string_view field) {
    std::vector<PersonalityPhase> phases;
    for (const std::string& piece : Split(field, ';')) {
        const std::optional<PersonalityPhase> phase = LerFase(piece);
        if (!phase) continue;
        // The weights are not compared, so the first phase for a given trigger and threshold wins.
        const bool repeated = std::ranges::any_of(phases, [&](const PersonalityPhase& kept) {
            return kept.Trigger == phase->Trigger && kept.Threshold == phase->Threshold;
        });
        if (!repeated) phases.push_back(*phase);
        if (phases.size() == PersonalityPhaseRules::MaxPhases) break;
    }
    return phases;
}

OperatorBuild LerOperador(HeroRole role, std::vector<std::string> fields) {
    fields.resize(FieldCount);  // a missing field reads as an empty one
    // The hero id is taken as written; OperatorBuild::Resolver gives null if the role has no such
    // hero.
    return {.Role = role,
            .HeroId = fields[Operador],
            .Runes = LerPagina(fields[Pagina]),
            .BuildOrder = LerItens(fields[Itens]),
            .Personality = LerJeito(fields[Jeito]),
            .Spell = SummonerSpell::Find(fields[Protocolo]),
            .DoctrineId = LerDoutrina(role, fields[Doutrina]),
            .TacticalModuleIds = LerModulosTaticos(fields[Taticos]),
            .PersonalityPhases = LerFases(fields[Fases])};
}

}  // namespace

std::string TeamBuildCodec::Gravar(const TeamBuild& team) {
    return TimeCodec::Gravar(ParaDto(team));
}

TimeDto TeamBuildCodec::ParaDto(const TeamBuild& team) {
    TimeDto time = {.DoutrinaDeEquipe = team.TeamDoctrineId};
    // Follows the roster's order, not the order in which builds were added, so the same builds
    // give the same list.
    for (const HeroRole role : HeroRoster::Roles) {
        if (const OperatorBuild* build = team.Para(role)) {
            time.Operadores.push_back(ParaEscolha(*build));
        }
    }
    return time;
}

TeamBuild TeamBuildCodec::Ler(std::string_view text) {
    const TeamDoctrine* doctrine = nullptr;
    std::vector<OperatorBuild> operators;
    for (const std::string& line : Split(text, '\n')) {
        std::vector<std::string> fields = Split(TrimLine(line), '|');
        if (fields.size() < 2) continue;
        if (Trim(fields[0]) == TeamLineMark) {
            // The first known doctrine wins. An unknown id leaves the pointer null, so a later
            // mark line may still set it.
            if (!doctrine && fields.size() == 2) doctrine = TeamDoctrines::Find(Trim(fields[1]));
        } else if (const HeroRole role = LerRota(fields[Rota]); role != HeroRole::None) {
            operators.push_back(LerOperador(role, std::move(fields)));
        }
    }
    return TeamBuild(doctrine ? doctrine->Id : "", std::move(operators));
}

}  // namespace kvr
