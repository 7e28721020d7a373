/*
 * Works out how many pixels make a logical unit, and derives the logical screen size and the GUI
 * transform from that. The screen is read again on each call, so a resized window is followed.
 */
#include "client/ui-toolkit/text/ui_scale.h"

#include <algorithm>

#include "client/core/stores/configuracoes_jogo.h"
#include "platform/app/screen.h"
#include "platform/gui/gui.h"

namespace kvr {
namespace {

constexpr float MinimumScale = 0.25f;

float Automatic() {
    return UIScale::AutomaticScale(
        {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

}  // namespace

float UIScale::AutomaticScale(Vec2 screen) {
    // A screen of 1920 by 1080 gives 1080 / 360 = 3; a narrow one of 800 by 800 gives 800 / 640 =
    // 1.25.
    const float scale = NarrowWindow(screen) ? screen.x / LogicalWidth : screen.y / LogicalHeight;
    return std::max(scale, MinimumScale);
}

float UIScale::Escala() {
    // The interface size multiplies a forced scale too.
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
