/*
 * Each factory fills an Effect by designated initializers, so a field it leaves out takes the
 * default from the struct. EscalaPct is not set in any of them: its default is computed from the
 * Kind, Ticks and Every just given, which works because those members are declared before it. The
 * initializers must keep the declaration order of the fields. Arguments are stored as given,
 * without range checks.
 */
#include "sim/engine/effect.h"

namespace kvr {
namespace {

constexpr int ZonePulseTicks = 30;

}  // namespace

// Zero per mark makes this equal to a DanoPorMarca without a mark bonus; an absent type stays
// absent.
Effect Effect::Dano(int power, std::optional<DamageType> type) {
    return DanoPorMarca(power, 0, type);
}

Effect Effect::DanoPorMarca(int baseDano, int porMarca, std::optional<DamageType> type) {
    return {.Kind = EffectKind::Damage, .Power = baseDano, .PerMark = porMarca, .Dmg = type};
}

Effect Effect::Execucao(int pctVidaFaltante) {
    return {.Kind = EffectKind::ExecuteBonus, .Power = pctVidaFaltante};
}

Effect Effect::DanoPorVidaMaxima(int pct) {
    return {.Kind = EffectKind::PercentMaxHpDamage, .Power = pct};
}

// The scaling share follows from the pulses: 90 ticks every 30 make 3 pulses, so EscalaPct becomes
// 100 / 3 = 33, rounded down.
Effect Effect::Continuo(int perTick, int ticks, int every, DamageType type, int chance) {
    return {.Kind = EffectKind::Dot,
            .Power = perTick,
            .Ticks = ticks,
            .Every = every,
            .ChancePct = chance,
            .Dmg = type};
}

// Ticks carries the delay here, while the lifetime goes to Duration. The radius comes in tenths,
// so 25 becomes 2.5 units. Despite its period, a Zone gets an EscalaPct of 0, since only a Dot
// counts pulses.
Effect Effect::MarcarChao(int dano, int atraso, int raioDecimos, std::optional<DamageType> type,
                          int duracao) {
    return {.Kind = EffectKind::Zone,
            .Power = dano,
            .Ticks = atraso,
            .Every = ZonePulseTicks,
            .Dmg = type,
            .Radius = Fix::Ratio(raioDecimos, 10),
            .Duration = duracao};
}

Effect Effect::Cura(int power) {
    return {.Kind = EffectKind::Heal, .Power = power};
}

Effect Effect::Escudo(int power, int ticks) {
    return {.Kind = EffectKind::Shield, .Power = power, .Ticks = ticks};
}

Effect Effect::SegundaVida(int hp) {
    return {.Kind = EffectKind::SecondLife, .Power = hp};
}

Effect Effect::CortaCura(int pct, int ticks) {
    return {.Kind = EffectKind::HealCut, .Power = pct, .Ticks = ticks};
}

Effect Effect::Purificar() {
    return {.Kind = EffectKind::Cleanse};
}

Effect Effect::Controle(CrowdControl cc, int ticks) {
    return {.Kind = EffectKind::Control, .Ticks = ticks, .Cc = cc};
}

Effect Effect::Provocar(int ticks) {
    return {.Kind = EffectKind::Taunt, .Ticks = ticks};
}

Effect Effect::Acelerar(int pct, int ticks) {
    return {.Kind = EffectKind::Speed, .Power = pct, .Ticks = ticks};
}

// A slow is a Speed effect with negative Power: Lentidao(30, 60) stores -30 for 60 ticks.
Effect Effect::Lentidao(int pct, int ticks) {
    return Acelerar(-pct, ticks);
}

Effect Effect::Avanco() {
    return {.Kind = EffectKind::Dash};
}

// The distance stays in tenths inside Power, unlike the radius of MarcarChao, and its sign tells a
// push from a pull.
Effect Effect::Empurrar(int distanciaDecimos) {
    return {.Kind = EffectKind::Displace, .Power = distanciaDecimos};
}

Effect Effect::Puxar(int distanciaDecimos) {
    return Empurrar(-distanciaDecimos);
}

Effect Effect::Marcar(int quantas, int ticks, int maximo) {
    return {.Kind = EffectKind::Mark, .Power = quantas, .Ticks = ticks, .Every = maximo};
}

Effect Effect::Atributo(StatKind qual, int power, int ticks) {
    return {.Kind = EffectKind::Stat, .Power = power, .Ticks = ticks, .Stat = qual};
}

Effect Effect::Revelar(int ticks) {
    return {.Kind = EffectKind::Reveal, .Ticks = ticks};
}

Effect Effect::TornarInvisivel(int ticks) {
    return {.Kind = EffectKind::Invisible, .Ticks = ticks};
}

Effect Effect::TornarImune(int ticks) {
    return {.Kind = EffectKind::Immune, .Ticks = ticks};
}

Effect Effect::AtravesseTerreno(int ticks) {
    return {.Kind = EffectKind::Phasing, .Ticks = ticks};
}

Effect Effect::ResetarRecargas() {
    return {.Kind = EffectKind::CooldownReset};
}

// Power holds the life and Every the damage, so Every is no period here.
Effect Effect::Invocar(int vida, int dano, int ticks) {
    return {.Kind = EffectKind::Summon, .Power = vida, .Ticks = ticks, .Every = dano};
}

}  // namespace kvr
