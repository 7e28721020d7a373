// Builds the team of local matches from the simulation's own content. Only the QA tools open it.
#pragma once

#include <map>

#include "client/build-editing/command_deck_laboratory_ui.h"

namespace kvr {

class HeroCodexUI {
public:
    using Rascunho = CommandDeckLaboratoryDraft;
    static constexpr auto Rotas = CommandDeckLaboratoryUI::Routes;

    // Loads the drafts from the stored team.
    void Abrir();
    void Fechar() { Aberto = false; }

    // True in the pass in which the team was saved.
    bool Desenhar();

    // Roles with nothing chosen are left out.
    TeamBuild Montar() const;
    const HeroDef* EscolhidoOuPrimeiro(HeroRole role) const;

    bool Aberto = false;

private:
    CommandDeckLaboratoryUI commandDeck;
    std::map<HeroRole, Rascunho> rascunhos;
    HeroRole rotaAberta = HeroRole::Top;
    const HeroDef* heroiAberto = nullptr;
};

}  // namespace kvr
