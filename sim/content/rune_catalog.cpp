/*
 * Holds the fifteen runes as constants, five to a colour, and finds or draws them. Each rune sets
 * just the bonuses it grants and leaves the rest at zero. Da lists a colour's runes; Find searches
 * that list and Sortear indexes into it, so a rune absent from its list can be neither found nor
 * drawn. Callers receive pointers to the constants, which live as long as the program.
 */
#include "sim/content/rune.h"
#include "sim/engine/det_random.h"

namespace kvr {

using enum RuneSlot;

// clang-format off
constexpr Rune RuneCatalog::Percussor = {
    .Name = "Percussor", .Slot = Vermelha,
    .Descricao = "Dano puro, sem condição nenhuma. Dez destes valem uma arma inteira.",
    .BonusDamage = 4};

constexpr Rune RuneCatalog::Coletor = {
    .Name = "Coletor", .Slot = Vermelha,
    .Descricao = "Dano e roubo de vida: troca pico por permanência em rota.",
    .BonusDamage = 2, .LifestealPct = 1};

constexpr Rune RuneCatalog::Batedor = {
    .Name = "Batedor", .Slot = Vermelha,
    .Descricao = "Ritmo de ataque puro: mais golpes por segundo, não golpes maiores.",
    .AtkSpeedBonus = 2};

// Find compares the whole text, so this rune answers to "Aríete", accent included.
constexpr Rune RuneCatalog::Ariete = {
    .Name = "Aríete", .Slot = Vermelha,
    .Descricao = "Dano e ritmo em partes iguais — o meio-termo de quem bate de perto.",
    .BonusDamage = 2, .AtkSpeedBonus = 1};

constexpr Rune RuneCatalog::Perfurante = {
    .Name = "Perfurante", .Slot = Vermelha,
    .Descricao = "Ignora parte da defesa dos dois tipos. Vale contra quem se blinda.",
    .BonusDamage = 1, .ArmorPenFlat = 2, .IsolationPenFlat = 2};

constexpr Rune RuneCatalog::Lastro = {
    .Name = "Lastro", .Slot = Verde,
    .Descricao = "Vida bruta: responde aos dois tipos de dano de uma vez.",
    .BonusMaxHp = 35};

constexpr Rune RuneCatalog::Placa = {
    .Name = "Placa", .Slot = Verde,
    .Descricao = "Blindagem pura, contra dano cinético.",
    .BonusArmor = 3};

constexpr Rune RuneCatalog::Dissipador = {
    .Name = "Dissipador", .Slot = Verde,
    .Descricao = "Isolamento puro, contra dano de energia.",
    .BonusIsolation = 3};

constexpr Rune RuneCatalog::Composito = {
    .Name = "Compósito", .Slot = Verde,
    .Descricao = "Metade de cada resistência: para quando não se sabe o que vem.",
    .BonusArmor = 2, .BonusIsolation = 2};

constexpr Rune RuneCatalog::Amortecedor = {
    .Name = "Amortecedor", .Slot = Verde,
    .Descricao = "Vida e TENACIDADE: encurta todo controle que te prende.",
    .BonusMaxHp = 18, .TenacityPct = 1};

// Speed is kept in hundredths: BonusSpeed turns 9 into 9/100, so ten of these add about 0.9.
constexpr Rune RuneCatalog::Turbina = {
    .Name = "Turbina", .Slot = Azul,
    .Descricao = "Passo puro. Chega antes, sai antes.",
    .speedCentesimos = 9};

constexpr Rune RuneCatalog::Celula = {
    .Name = "Célula", .Slot = Azul,
    .Descricao = "Reserva de energia pura: mais habilidades por ida à base.",
    .BonusCarga = 25};

constexpr Rune RuneCatalog::Regulador = {
    .Name = "Regulador", .Slot = Azul,
    .Descricao = "Recarga e reserva: o operador que vive de lançar habilidade.",
    .BonusCarga = 12, .CdrPct = 1};

// Looked up and saved as "Ímpeto", not by the constant's name.
constexpr Rune RuneCatalog::Impulso = {
    .Name = "Ímpeto", .Slot = Azul,
    .Descricao = "Passo e potência: alcança o alvo e bate mais forte quando chega.",
    .BonusPotencia = 3, .speedCentesimos = 5};

constexpr Rune RuneCatalog::Calibrador = {
    .Name = "Calibrador", .Slot = Azul,
    .Descricao = "Chance de crítico. O dado entra na conta, e é o jogador que o compra.",
    .CritChancePct = 2};
// clang-format on

std::span<const Rune* const> RuneCatalog::Da(RuneSlot slot) {
    // Sortear picks by position, so reordering a list changes which rune a given draw yields. The
    // arrays are static because the returned span points into them.
    static constexpr const Rune* red[] = {&Percussor, &Coletor, &Batedor, &Ariete, &Perfurante};
    static constexpr const Rune* green[] = {&Lastro, &Placa, &Dissipador, &Composito, &Amortecedor};
    static constexpr const Rune* blue[] = {&Turbina, &Celula, &Regulador, &Impulso, &Calibrador};
    // The three arrays must stay equal in length: arrays of different sizes have no common type
    // that converts to a span.
    return slot == Vermelha ? red : slot == Verde ? green : blue;
}

const Rune* RuneCatalog::Find(RuneSlot slot, std::string_view name) {
    for (const Rune* rune : Da(slot)) {
        if (rune->Name == name) return rune;
    }
    return nullptr;
}

RunePage RuneCatalog::Sortear(DetRandom& rng) {
    const auto draw = [&rng](RuneSlot colour) {
        const auto runes = Da(colour);
        // Relies on Next leaving out its upper bound: with five runes, an index of 5 would read
        // past the list.
        return runes[rng.Next(0, static_cast<int>(runes.size()))];
    };
    // Drawn in separate statements because C++ does not fix the order in which function arguments
    // are evaluated, and a given seed must give the same page everywhere.
    const Rune* red = draw(Vermelha);
    const Rune* green = draw(Verde);
    const Rune* blue = draw(Azul);
    return RunePage(*red, *green, *blue);
}

}  // namespace kvr
