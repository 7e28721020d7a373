/*
 * Builds a catalogue of the game's content in one language and supplies the jobs that write it to
 * disk. BuildCatalogue loads the texts once into a Wording and lends it to the record builders,
 * which copy numbers from the simulation's tables and take their sentences from Wording or
 * Describer. Records keep the order of the tables they come from. A text that is missing throws
 * out of the whole build, so the job fails instead of writing a catalogue with a hole in it.
 */
#include "tools/assets/catalogue/catalogue.h"

#include <fmt/core.h>

#include "contract/catalogo_codec.h"
#include "contract/icon_key.h"
#include "sim/content/hero_roster.h"
#include "sim/content/personality_phase.h"
#include "sim/content/role_doctrine.h"
#include "sim/content/role_names.h"
#include "sim/content/shop.h"
#include "sim/content/summoner_spell.h"
#include "sim/content/tactical_module.h"
#include "sim/content/team_doctrine.h"
#include "sim/engine/unit.h"
#include "tools/assets/catalogue/describer.h"

namespace kvr::assets {
namespace {

// Raise it when an item is renamed, removed or given another recipe: the players' saved purchase
// queues are then flagged for review.
constexpr int Revision = 1;

// A text that the build editor also shows, from the interface's table.
std::string Caption(const Wording& words, std::string_view kind, std::string_view id,
                    std::string_view field) {
    // Kind "doctrine", id "x" and field "name" make the key "editor.content.doctrine.x.name".
    return words.Say(fmt::format("editor.content.{}.{}.{}", kind, id, field));
}

// The name is copied as it stands in both languages, and the icon key is derived from it, so
// renaming an item also changes the key its icon is looked up by.
ItemDto ItemRecord(const Item& item, const Wording& words) {
    const Describer describer(words);
    ItemDto record = {.Nome = item.Name,
                      .Chave = ItemIconKey(item.Name),
                      .Categoria = std::string(ToString(item.Category)),
                      .Tier = item.Tier,
                      .CustoTotal = item.TotalCost(),
                      .Atributos = describer.Attributes(item),
                      .Passivas = describer.Passives(item),
                      .Ativo = describer.Active(item)};
    // Components are written as names, the same values that their own records carry in Nome, so a
    // reader can join a recipe to its parts.
    for (const Item* component : item.Components) record.Componentes.push_back(component->Name);
    return record;
}

std::vector<HabilidadeDto> KitRecords(const HeroDef& hero, const Wording& words) {
    std::vector<HabilidadeDto> kit;
    for (const Ability& ability : hero.CreateKit()) {
        // The braces are evaluated before push_back adds the record, so kit.size() is still this
        // ability's position: 0 for the first, 1 for the second. Reordering a hero's kit therefore
        // changes the icon keys. The hero's damage type goes along for effects that name none.
        kit.push_back({.Nome = words.Translate(ability.Name),
                       .Chave = AbilityIconKey(hero.Id, static_cast<int>(kit.size())),
                       .Ultimate = ability.IsUltimate(),
                       .Descricao = Describer(words).Describe(ability, hero.DmgType),
                       .RecargaTiques = ability.Cooldown,
                       .CustoDeCarga = ability.CustoDeCarga});
    }
    return kit;
}

// Each hero needs three texts under its Id: ".role", ".lore" and ".story". Adding a hero without
// them makes the build throw. Distancia is true only beyond the melee limit; a range equal to
// Unit::MaxMeleeRange still counts as melee.
OperadorDto OperatorRecord(const HeroDef& hero, const Wording& words) {
    return {.Id = hero.Id,
            .Nome = hero.Name,
            .Subtipo = words.Translate(hero.Subtype),
            .Funcao = words.Say(hero.Id + ".role"),
            .Lore = words.Say(hero.Id + ".lore"),
            .Historia = words.Say(hero.Id + ".story"),
            .Rota = std::string(ToString(hero.Role)),
            .Corporacao = std::string(ToString(hero.Corp)),
            .ChaveRetrato = hero.PortraitKey,
            .Vida = hero.Hp,
            .Dano = hero.Dmg,
            .Blindagem = hero.Armor,
            .Isolamento = hero.Mr,
            .Carga = hero.Carga,
            .Critico = hero.CritChancePct,
            .DanoCritico = hero.CritDamagePct,
            .PerfuracaoCinetica = hero.ArmorPenFlat,
            .PerfuracaoDeEnergia = hero.IsolationPenFlat,
            .Distancia = hero.Range() > Unit::MaxMeleeRange,
            .Kit = KitRecords(hero, words)};
}

// The icon key is also the id inside the caption's key, so a change to how ModuleIconKey forms it
// needs the same change in the text table.
ModuloDto ModuleRecord(const Rune& rune, const Wording& words) {
    const std::string key = ModuleIconKey(rune.Name);
    return {.Nome = std::string(rune.Name),
            .Chave = key,
            .Coluna = std::string(ToString(rune.Slot)),
            .Efeito = Describer(words).Describe(rune),
            .Descricao = Caption(words, "module", key, "desc")};
}

// No damage type is passed, because a protocol has no hero behind it here. Damage without a type
// is then worded with "damage.own".
ProtocoloDto ProtocolRecord(const Ability& spell, const Wording& words) {
    const std::string key = ProtocolIconKey(spell.Name);
    return {.Nome = spell.Name,
            .Chave = key,
            .Efeito = Describer(words).Describe(spell),
            .Lore = words.Say("content.protocol." + key + ".lore"),
            .Descricao = words.Say("content.protocol." + key + ".description"),
            .RecargaTiques = spell.Cooldown};
}

// The defaults are recognised by address, not by Id. The loops must go on using references or
// pointers to the tables' own entries: a copy would have another address and Padrao would be false
// for every record.
void AddStandingOrders(Catalogo& catalogue, const Wording& words) {
    for (const RoleDoctrine& doctrine : RoleDoctrines::All()) {
        catalogue.Doutrinas.push_back(
            {.Id = std::string(doctrine.Id),
             .Rota = std::string(ToString(doctrine.Role)),
             .Nome = Caption(words, "doctrine", doctrine.Id, "name"),
             .Descricao = Caption(words, "doctrine", doctrine.Id, "desc"),
             .Padrao = &doctrine == &RoleDoctrines::Padrao(doctrine.Role)});
    }
    for (const TacticalModule& tactic : TacticalModuleCatalog::All()) {
        catalogue.ModulosTaticos.push_back(
            {.Id = std::string(tactic.Id),
             .Nome = Caption(words, "tactical", tactic.Id, "name"),
             .Descricao = Caption(words, "tactical", tactic.Id, "desc")});
    }
    // Team doctrines carry their Portuguese name and description in the table, so these go through
    // the glossary, while the role doctrines above find theirs by key.
    for (const TeamDoctrine* doctrine : TeamDoctrines::All()) {
        catalogue.DoutrinasDeEquipe.push_back(
            {.Id = std::string(doctrine->Id),
             .Nome = words.Translate(doctrine->Name),
             .Descricao = words.Translate(doctrine->Description),
             .Padrao = doctrine == &TeamDoctrines::AutonomiaOperacional});
    }
    for (const PersonalityPhaseTriggers::Entry& trigger : PersonalityPhaseTriggers::All()) {
        catalogue.GatilhosDeFase.push_back({.Id = std::string(trigger.id),
                                            .Nome = Caption(words, "trigger", trigger.id, "name"),
                                            .Descricao = words.Translate(trigger.description),
                                            .Maximo = trigger.maximum});
    }
}

// The lambda keeps its own copies of the file name and language, since it runs after this function
// has returned, possibly on another thread. The catalogue is built and serialised before Write is
// called, so a build that throws never reaches the file.
Job CatalogueJob(const std::string& file, Language language) {
    return {file, [file, language](const Workshop& out) {
                out.Write(file, CatalogoCodec::Serializar(BuildCatalogue(out, language)));
            }};
}

}  // namespace

Catalogo BuildCatalogue(const Workshop& workshop, Language language) {
    // This reads the text files again for each catalogue, which leaves the two language jobs with
    // no table in common. It must outlive the record builders below, which hold it by reference.
    const Wording words(workshop, language);
    Catalogo catalogue = {.Revisao = Revision,
                          .Idioma = language == Language::Portuguese ? "pt-BR" : "en"};
    for (const Item& item : Shop::Todos()) catalogue.Itens.push_back(ItemRecord(item, words));
    for (const HeroDef& hero : HeroRoster::Todos()) {
        catalogue.Operadores.push_back(OperatorRecord(hero, words));
    }
    // Modules are grouped by colour, in the order of RuneCatalog::Colours, and keep the
    // catalogue's order within a colour.
    for (const RuneSlot colour : RuneCatalog::Colours) {
        for (const Rune* rune : RuneCatalog::Da(colour)) {
            catalogue.Modulos.push_back(ModuleRecord(*rune, words));
        }
    }
    for (const Ability& spell : SummonerSpell::Todos()) {
        catalogue.Protocolos.push_back(ProtocolRecord(spell, words));
    }
    AddStandingOrders(catalogue, words);
    return catalogue;
}

// Listing the jobs needs no workshop; each job is handed one when it runs.
Jobs CatalogueJobs(const Workshop&) {
    return {CatalogueJob("catalogo.bin", Language::Portuguese),
            CatalogueJob("catalogo_en.bin", Language::English)};
}

}  // namespace kvr::assets
