// Runes ("modules" in the menus): small flat bonuses carried on a page of thirty slots.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sim/engine/fix.h"

namespace kvr {

class DetRandom;
class Unit;

enum class RuneSlot { Vermelha, Verde, Azul };

// The enumerator's name, which is also the column's key in the catalogue.
std::string_view ToString(RuneSlot slot);

struct Rune {
    std::string_view Name;
    RuneSlot Slot = RuneSlot::Vermelha;
    std::string_view Descricao;

    int BonusDamage = 0;
    int BonusMaxHp = 0;
    int BonusCarga = 0;
    int BonusArmor = 0;
    int BonusIsolation = 0;
    int LifestealPct = 0;
    int CritChancePct = 0;
    int TenacityPct = 0;
    int ArmorPenFlat = 0;
    int IsolationPenFlat = 0;
    int AtkSpeedBonus = 0;
    int BonusPotencia = 0;
    int CdrPct = 0;
    int speedCentesimos = 0;

    Fix BonusSpeed() const { return Fix::Ratio(speedCentesimos, 100); }

    void Instalar(Unit& u) const;
};

struct RunePage {
    static constexpr std::size_t SlotsPerColour = 10;

    using Slots = std::vector<const Rune*>;  // null is an empty slot

    Slots Vermelhas;
    Slots Verdes;
    Slots Azuis;

    RunePage() = default;
    RunePage(Slots red, Slots green, Slots blue);

    // Each rune fills all the slots of its colour.
    RunePage(const Rune& red, const Rune& green, const Rune& blue);

    const Slots& Da(RuneSlot colour) const;
    void Instalar(Unit& u) const;

    // The three colours' summaries, as in "Percussor · 6× Lastro… · vazio".
    std::string Nome() const;
    static std::string Resumo(const Slots& slots);
    static Slots Repetir(const Rune& rune);
};

class RuneCatalog {
public:
    static constexpr RuneSlot Colours[] = {RuneSlot::Vermelha, RuneSlot::Verde, RuneSlot::Azul};

    static const Rune Percussor, Coletor, Batedor, Ariete, Perfurante;
    static const Rune Lastro, Placa, Dissipador, Composito, Amortecedor;
    static const Rune Turbina, Celula, Regulador, Impulso, Calibrador;

    // The five runes of a colour, in the order of the draws.
    static std::span<const Rune* const> Da(RuneSlot slot);

    // Names are compared exactly, within the colour.
    static const Rune* Find(RuneSlot slot, std::string_view name);

    // Takes exactly three draws: red, green, blue.
    static RunePage Sortear(DetRandom& rng);
};

}  // namespace kvr
