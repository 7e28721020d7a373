/*
 * Words a recorded intention, its reason and its target for the overlay. Raw text first goes
 * through Parse, which takes a number or a name; text that is neither ends in the neutral wording.
 * Targets go through TargetKey, which has a general answer for what it does not know, so odd input
 * still gives a text.
 */
#include "client/match-ui/hud/intention_texts.h"

#include "base/numbers.h"
#include "base/text.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "sim/engine/enum_names.h"

namespace kvr {
namespace {

// A number may lie outside the enumeration.
std::optional<HeroIntent> Parse(std::string_view raw) {
    // The number is tried first and cast unchecked, so the users of the result have to cope with
    // values that no enumerator has.
    if (const auto number = ParseInt(raw)) return static_cast<HeroIntent>(*number);
    return ParseHeroIntent(raw);
}

std::string_view TargetKey(std::optional<UnitType> type) {
    // A missing type counts as a hero. Heroes have no case here, so both read as a mere point.
    switch (type.value_or(UnitType::Hero)) {
        case UnitType::Minion: return "hud.target.wave";
        case UnitType::Tower: return "evento.torre";
        case UnitType::Inhibitor: return "evento.inibidor";
        case UnitType::Nexus: return "evento.nucleo";
        case UnitType::Dragon: return "evento.dragao";
        case UnitType::Demon: return "evento.demonio";
        case UnitType::JungleCamp: return "hud.target.camp";
        case UnitType::Buff: return "hud.target.buff";
        default: return "hud.target.point";
    }
}

}  // namespace

std::string IntencaoUI::Nome(HeroIntent intent) {
    using enum HeroIntent;
    switch (intent) {
        case Retreat: return L("recuar", "retreat");
        case DefendNexus: return L("defender núcleo", "defend core");
        case SaveAlly: return L("salvar aliado", "save ally");
        case DefendTower: return L("defender torre", "defend tower");
        case Objective: return L("objetivo", "objective");
        case TakeBuff: return L("buscar melhoria", "take buff");
        case Ambush: return L("emboscar", "ambush");
        case Gank: return L("atacar rota", "gank");
        case Kite: return L("manter distância", "kite");
        case Dodge: return L("esquivar", "dodge");
        case Shop: return L("comprar", "shop");
        case Fight: return L("lutar", "fight");
        case Roam: return L("rotacionar", "roam");
        case EscortCarry: return L("proteger atirador", "escort carry");
        case JungleFarm: return L("limpar selva", "jungle farm");
        case PushLane: return L("avançar rota", "push lane");
        // Catches Idle as well as numbers outside the enumeration.
        default: return L("ler o campo", "reading field");
    }
}

std::string IntencaoUI::Nome(std::string_view raw) {
    const auto intent = Parse(raw);
    return intent ? Nome(*intent) : Textos::T("hud.reading");
}

std::string IntencaoUI::Explicacao(std::string_view raw) {
    const auto intent = Parse(raw);
    // The key is built from the enumerator's name, so a number out of range must be stopped first.
    // An intention added after PushLane would get the neutral text until this bound moves.
    const bool known = intent && *intent >= HeroIntent::Idle && *intent <= HeroIntent::PushLane;
    return Textos::T(known ? std::string("hud.reason.").append(ToString(*intent)) : "hud.reading");
}

std::string IntencaoUI::NomeAlvo(std::string_view tipo, std::string_view nome) {
    const auto type = ParseUnitType(tipo);
    // Only a hero goes by its name. One recorded with a blank name falls back to the wording for a
    // point, and a name given for another type is ignored.
    return type == UnitType::Hero && !IsBlank(nome) ? NomeCurto(nome) : Textos::T(TargetKey(type));
}

}  // namespace kvr
