// Builds the team of local matches from the simulation's own content. Only the QA tools open it.
#pragma once

namespace kvr {

class HeroCodexUI {
public:
    // Loads the drafts from the stored team.
    void Abrir();
    void Fechar() { Aberto = false; }

    // True in the pass in which the team was saved.
    bool Desenhar();

    bool Aberto = false;
};

}  // namespace kvr
