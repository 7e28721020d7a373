/*
 * Adds rune bonuses to a unit and sums up a page in words. A page walks its three colours and has
 * the rune in each filled slot add its fields to the unit. The page holds only pointers, so the
 * runes must outlive it. The summary goes over the same slots and skips the empty ones too.
 */
#include "sim/content/rune.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "sim/engine/unit.h"

namespace kvr {

std::string_view ToString(RuneSlot slot) {
    return slot == RuneSlot::Vermelha ? "Vermelha" : slot == RuneSlot::Verde ? "Verde" : "Azul";
}

// Nothing records that a rune was installed, so a second call adds the bonuses again. Hp and MaxHp
// rise together, as do Carga and MaxCarga, so a full unit stays full.
void Rune::Instalar(Unit& u) const {
    u.Hp += BonusMaxHp;
    u.MaxHp += BonusMaxHp;
    u.Carga += BonusCarga;
    u.MaxCarga += BonusCarga;
    u.BonusDamage += BonusDamage;
    u.Armor += BonusArmor;
    u.Isolation += BonusIsolation;
    u.LifestealPct += LifestealPct;
    u.CritChancePct += CritChancePct;
    u.TenacityPct += TenacityPct;
    u.ArmorPenFlat += ArmorPenFlat;
    u.IsolationPenFlat += IsolationPenFlat;
    u.AtkSpeedBonus += AtkSpeedBonus;
    u.Potencia += BonusPotencia;
    u.CdrPct += CdrPct;
    u.BonusSpeed += BonusSpeed();
}

RunePage::RunePage(Slots red, Slots green, Slots blue)
    : Vermelhas(std::move(red)), Verdes(std::move(green)), Azuis(std::move(blue)) {}

RunePage::RunePage(const Rune& red, const Rune& green, const Rune& blue)
    : RunePage(Repetir(red), Repetir(green), Repetir(blue)) {}

const RunePage::Slots& RunePage::Da(RuneSlot colour) const {
    return colour == RuneSlot::Vermelha ? Vermelhas : colour == RuneSlot::Verde ? Verdes : Azuis;
}

void RunePage::Instalar(Unit& u) const {
    for (const RuneSlot colour : RuneCatalog::Colours) {
        for (const Rune* rune : Da(colour)) {
            if (rune) rune->Instalar(u);
        }
    }
}

std::string RunePage::Nome() const {
    return fmt::format("{} · {} · {}", Resumo(Vermelhas), Resumo(Verdes), Resumo(Azuis));
}

std::string RunePage::Resumo(const Slots& slots) {
    std::vector<std::string_view> names;
    for (const Rune* rune : slots) {
        if (rune) names.push_back(rune->Name);
    }
    if (names.empty()) return "vazio";

    const auto copies = [&names](std::string_view name) { return std::ranges::count(names, name); };
    // On a tie the name met first wins: 5 Placa followed by 5 Lastro give "5× Placa…".
    const std::string_view commonest = *std::ranges::max_element(names, {}, copies);
    // Empty slots are not counted, so one Lastro and nine empty slots give plain "Lastro".
    if (copies(commonest) == std::ssize(names)) return std::string(commonest);
    return fmt::format("{}× {}…", copies(commonest), commonest);
}

RunePage::Slots RunePage::Repetir(const Rune& rune) {
    return Slots(SlotsPerColour, &rune);
}

}  // namespace kvr
