// The settings screen. Every choice is stored and applied as it is made.
#pragma once

#include "platform/math/rect.h"

namespace kvr {

class ConfiguracoesUI {
public:
    // Opens on the category that was last shown.
    void Abrir() { Aberto = true; }
    void Fechar() { Aberto = false; }

    // True when the player goes back.
    bool Desenhar();

    bool Aberto = false;

private:
    friend struct QaAccess;

    bool DesenharOpcoesAprovadas(const Rect& safe);
    bool DesenharAudioAprovado(const Rect& safe);

    int categoria = 0;
};

}  // namespace kvr
