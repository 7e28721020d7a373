/*
 * Shows a unit's shield, buffs, debuffs and crowd control as meshes attached to its scene object.
 * Live units are first reduced to the condition bits that replays record, so both take the same
 * path. Meshes are created when first needed, then switched on and off. Updates also advance the
 * spinning parts by the frame's time, so calling more than once per frame would speed them up.
 */
#include "client/presentation/effects/estado_visual.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "client/presentation/effects/one_shot_effects.h"
#include "client/presentation/effects/vfx.h"
#include "contract/replay.h"
#include "platform/app/time.h"
#include "platform/render/renderer.h"
#include "sim/engine/replay_recorder.h"
#include "sim/engine/unit.h"

namespace kvr {
namespace {

using Bit = ReplayCondicao;

constexpr unsigned BuffBits = Bit::AttackBuff | Bit::BlueBuff | Bit::RedBuff;
constexpr unsigned DebuffBits = Bit::Slowed | Bit::Blinded;
constexpr int ControlBits = Bit::Stunned | Bit::Silenced | Bit::Rooted | Bit::Taunted;

constexpr Vec3 ShellCenter{0, 1.6f, 0};
constexpr Vec3 SymbolCenter{0, 4, 0};
constexpr float NearlyBroken = 0.2f;

// Drawn through the model, which on a hero or a structure would hide it whole.
SceneObject& AddCube(SceneObject& unit, std::string name, Color color, const Placement& placement) {
    const MaterialRef material = VfxMateriais::Translucido(color);
    material->depthTest = false;
    return CreateMeshObject(std::move(name), &unit, ShapeMesh(Shape::Cube), material, placement);
}

SceneObject& CriarAnel(SceneObject& unit, int index) {
    const auto rank = static_cast<float>(index);
    // Each ring is wider and slightly higher than the last, which keeps them from lying in one
    // plane. Index 2 sits at height 0.64 with a scale of 4.4.
    return CreateMeshObject("AnelBuff" + std::to_string(index), &unit, VfxMateriais::Anel(),
                            VfxMateriais::Translucido(VFX::Buff.WithAlpha(0.5f)),
                            {.position = WorldUp * (0.6f + 0.02f * rank),
                             .scale = VfxMateriais::RingScale(2.6f + 0.9f * rank)});
}

Placement CrossBar(float degrees) {
    return {.position = SymbolCenter, .rotation = Euler(0, 0, degrees), .scale = {1, 0.18f, 0.18f}};
}

// The strongest control wins: a cube, one bar of a cross, a lying bar or a standing one.
Placement SymbolFor(int control) {
    // The order is the priority: a unit both stunned and rooted shows the cube.
    if (control & Bit::Stunned) return {.position = SymbolCenter, .scale = Vec3(0.6f)};
    if (control & Bit::Taunted) return CrossBar(45);
    if (control & Bit::Rooted) return {.position = SymbolCenter, .scale = {1.1f, 0.16f, 0.16f}};
    return {.position = SymbolCenter, .scale = {0.16f, 0.9f, 0.16f}};
}

}  // namespace

void EstadoVisual::Atualizar(const Unit& unit) {
    AtualizarEstados(ReplayRecorder::EstadosDe(unit), unit.Shield);
}

void EstadoVisual::AtualizarEstados(std::uint16_t estados, int escudoRestante) {
    Escudo(escudoRestante);
    Buffs(estados);
    Debuffs(estados);
    Controle(estados);
}

void EstadoVisual::Escudo(int restante) {
    if (restante <= 0) {
        // A nonzero initial value marks a shield as standing. Clearing it here makes the break
        // play once, and also returns early for a unit that never had a shield, whose mesh does
        // not exist yet.
        if (std::exchange(escudoInicial, 0) == 0) return;
        escudo->SetActive(false);
        VfxQuebraEscudo::Spawn(Object().Position() + ShellCenter);
        return;
    }
    if (!escudo) {
        casca = VfxMateriais::Casca(VFX::Escudo);
        escudo = CreateMeshObject("Escudo", &Object(), ShapeMesh(Shape::Sphere), casca,
                                  {.position = ShellCenter, .scale = {2.6f, 3.4f, 2.6f}});
    }
    escudo->SetActive(true);
    // Remembers the highest amount since the shield went up, so a top-up above it becomes the new
    // full mark.
    escudoInicial = std::max(escudoInicial, restante);
    casca->color.a = VFX::OpacidadeDeEscudo(restante, escudoInicial);
    // With 50 left of 300 the share is about 0.17, below 0.2, so the shell flickers between 55 and
    // 100 percent of its opacity. The opacity was set afresh just above, so the factor does not
    // build up from frame to frame.
    if (static_cast<float>(restante) / static_cast<float>(escudoInicial) < NearlyBroken) {
        casca->color.a *= Lerp(0.55f, 1, static_cast<float>(std::abs(std::sin(11 * Time::Game()))));
    }
}

void EstadoVisual::Buffs(std::uint16_t estados) {
    // Rings tell how many buffs are active, not which: any two light the rings at index 0 and 1.
    const int count = std::popcount(estados & BuffBits);
    for (int i = 0; i < std::ssize(aneis); ++i) {
        Handle<SceneObject>& anel = aneis[i];
        const bool shown = i < count;
        if (shown && !anel) anel = CriarAnel(Object(), i);
        if (anel) anel->SetActive(shown);
        // The step is scaled by the frame's time, giving 26 degrees per second at any frame rate.
        if (shown) anel->Rotate(Euler(0, 26 * Time::Delta(), 0));
    }
}

void EstadoVisual::Debuffs(std::uint16_t estados) {
    // Slowed and blinded share one mark, so having both looks the same as having one.
    const bool shown = (estados & DebuffBits) != 0;
    if (shown && !marcaDebuff) {
        marcaDebuff = AddCube(
            Object(), "MarcaDebuff", VFX::Debuff.WithAlpha(0.85f),
            {.position = {0, 2.2f, 0}, .rotation = Euler(0, 0, 38), .scale = {1.5f, 0.16f, 0.16f}});
    }
    if (marcaDebuff) marcaDebuff->SetActive(shown);
}

void EstadoVisual::Controle(std::uint16_t estados) {
    const int control = estados & ControlBits;
    // Shape and placement are set only when the control bits change. Resetting them on each update
    // would undo the cube's spin.
    if (control != std::exchange(ultimoControle, control)) {
        if (!simboloControle) {
            const Color color = VFX::Controle.WithAlpha(0.92f);
            simboloControle = AddCube(Object(), "SimboloControle", color, {});
            traveControle = AddCube(Object(), "TraveProvocado", color, CrossBar(-45));
        }
        // With no control left this still places a standing bar, but the next line hides it.
        simboloControle->SetLocal(SymbolFor(control));
        simboloControle->SetActive(control != 0);
        // The second bar completes the taunt's cross, at -45 degrees against the symbol's 45.
        traveControle->SetActive(control == Bit::Taunted);
    }
    if (control & Bit::Stunned) simboloControle->Rotate(Euler(0, 150 * Time::Delta(), 0));
}

}  // namespace kvr
