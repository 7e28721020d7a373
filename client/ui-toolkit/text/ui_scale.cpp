#include "client/ui-toolkit/text/ui_scale.h"

#include <algorithm>

#include "client/core/stores/configuracoes_jogo.h"
#include "platform/app/screen.h"
#include "platform/gui/gui.h"

namespace kvr {
namespace {

constexpr float LogicalHeight = 360;
constexpr float MinimumScale = 0.25f;

}  // namespace

float UIScale::Escala() {
    const float automatic = std::max(Screen::Height() / LogicalHeight, MinimumScale);
    return (EscalaForcada > 0 ? EscalaForcada : automatic) * ConfiguracoesJogo::FatorInterface();
}

float UIScale::Largura() {
    return Screen::Width() / Escala();
}

float UIScale::Altura() {
    return Screen::Height() / Escala();
}

void UIScale::Aplicar() {
    gui::SetTransform(gui::Transform::Scaling(Escala()));
}

}  // namespace kvr
