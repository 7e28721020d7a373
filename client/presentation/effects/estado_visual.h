// Shows a unit's shield, buffs, debuffs and crowd control around its model.
#pragma once

#include <array>
#include <cstdint>

#include "platform/render/material.h"
#include "platform/scene/scene_object.h"

namespace kvr {

class Unit;

// Goes on the unit view's object. Each part is made when first needed, then only shown and hidden.
class EstadoVisual final : public Component {
public:
    static EstadoVisual& Anexar(SceneObject& alvo) { return alvo.GetOrAdd<EstadoVisual>(); }

    // Once a frame, either of them. The bits are those of ReplayCondicao.
    void Atualizar(const Unit& unit);
    void AtualizarEstados(std::uint16_t estados, int escudo);

private:
    void Escudo(int restante);
    void Buffs(std::uint16_t estados);
    void Debuffs(std::uint16_t estados);
    void Controle(std::uint16_t estados);

    Handle<SceneObject> escudo;
    MaterialRef casca;
    int escudoInicial = 0;  // the most that the current shield has held; 0 without one

    std::array<Handle<SceneObject>, 3> aneis;
    Handle<SceneObject> marcaDebuff;
    Handle<SceneObject> simboloControle;
    Handle<SceneObject> traveControle;
    int ultimoControle = 0;
};

}  // namespace kvr
