#include "client/ui-toolkit/text/ui_scale.h"

#include <algorithm>

#include "client/core/stores/configuracoes_jogo.h"
#include "platform/app/screen.h"
#include "platform/gui/gui.h"

namespace kvr {
namespace {

constexpr float LogicalHeight = 360;
// The narrowest screen laid out by its height alone, 16:9. A narrower one is fitted to its width,
// so that the row along the bottom of the match still has the room it needs.
constexpr float LogicalWidth = 640;
constexpr float MinimumScale = 0.25f;

float Automatic() {
    return UIScale::EscalaAutomatica(
        {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

}  // namespace

float UIScale::EscalaAutomatica(Vec2 tela) {
    return std::max(std::min(tela.y / LogicalHeight, tela.x / LogicalWidth), MinimumScale);
}

float UIScale::Escala() {
    return (EscalaForcada > 0 ? EscalaForcada : Automatic()) * ConfiguracoesJogo::FatorInterface();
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
