// One typed instruction of an ability, an item or a summoner spell, and the factories that content
// tables write them with. Times are ticks, percentages whole numbers.
#pragma once

#include <optional>

#include "sim/engine/enums.h"
#include "sim/engine/fix.h"

namespace kvr {

enum class EffectKind {
    Damage,
    ExecuteBonus,
    Heal,
    Shield,
    Control,
    Dot,
    Dash,
    Taunt,
    HealCut,
    Cleanse,
    Speed,
    Displace,
    Stat,
    Mark,
    Reveal,
    Invisible,
    Immune,
    Phasing,
    CooldownReset,
    PercentMaxHpDamage,
    SecondLife,
    Zone,
    Summon,
};

enum class StatKind { Damage, AttackSpeed, Armor, Isolation, CritChance };

// Each kind reads only the fields that its factory sets.
struct Effect {
    EffectKind Kind = EffectKind::Damage;
    int Power = 0;
    int Ticks = 0;
    int Every = 0;  // a period; also the cap of a Mark and the damage of a Summon
    int ChancePct = 100;
    CrowdControl Cc = CrowdControl::Stun;
    StatKind Stat = StatKind::Damage;
    int PerMark = 0;
    // The share of the caster's Potencia that is added to Power.
    int EscalaPct = EscalaPadrao(Kind, Ticks, Every);
    std::optional<DamageType> Dmg;  // absent: the caster's own type
    Fix Radius{};
    int Duration = 0;

    bool operator==(const Effect&) const = default;

    // Damage over time spreads the caster's whole Potencia over its pulses.
    static constexpr int EscalaPadrao(EffectKind kind, int ticks, int every) {
        using enum EffectKind;
        if (kind == Damage || kind == Heal || kind == Shield) return 100;
        const int pulses = kind == Dot && every > 0 ? ticks / every : 0;
        return pulses > 0 ? 100 / pulses : 0;
    }

    static Effect Dano(int power, std::optional<DamageType> type = {});
    static Effect DanoPorMarca(int baseDano, int porMarca, std::optional<DamageType> type = {});
    static Effect Execucao(int pctVidaFaltante);
    static Effect DanoPorVidaMaxima(int pct);
    static Effect Continuo(int perTick, int ticks, int every, DamageType type, int chance = 100);
    static Effect MarcarChao(int dano, int atraso, int raioDecimos,
                             std::optional<DamageType> type = {}, int duracao = 0);

    static Effect Cura(int power);
    static Effect Escudo(int power, int ticks);
    static Effect SegundaVida(int hp);
    static Effect CortaCura(int pct, int ticks);
    static Effect Purificar();

    static Effect Controle(CrowdControl cc, int ticks);
    static Effect Provocar(int ticks);
    static Effect Acelerar(int pct, int ticks);
    static Effect Lentidao(int pct, int ticks);
    static Effect Avanco();
    static Effect Empurrar(int distanciaDecimos);
    static Effect Puxar(int distanciaDecimos);

    static Effect Marcar(int quantas, int ticks, int maximo);
    static Effect Atributo(StatKind qual, int power, int ticks);
    static Effect Revelar(int ticks);
    static Effect TornarInvisivel(int ticks);
    static Effect TornarImune(int ticks);
    static Effect AtravesseTerreno(int ticks);
    static Effect ResetarRecargas();
    static Effect Invocar(int vida, int dano, int ticks);
};

}  // namespace kvr
