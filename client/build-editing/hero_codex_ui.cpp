/*
 * Keeps one editable draft for each role and turns the drafts into a team. Abrir fills rascunhos
 * from TeamBuilderStore, Desenhar hands them to the command deck, and Montar builds a TeamBuild
 * from them, which goes to the store on Salvar. DraftOf and BuildOf convert in the two directions
 * but are not exact inverses, because a draft holds one rune of each colour where a stored page
 * has several slots.
 */
#include "client/build-editing/hero_codex_ui.h"

#include "client/core/stores/team_builder_store.h"

namespace kvr {
namespace {

using Draft = HeroCodexUI::Rascunho;

const Rune* FirstRune(const RunePage::Slots& slots) {
    for (const Rune* rune : slots) {
        if (rune) return rune;
    }
    return nullptr;
}

Draft DraftOf(const OperatorBuild& build) {
    Draft draft{.Heroi = build.HeroId,
                .Ordem = build.BuildOrder,
                .Personalidade = build.Personality,
                .Protocolo = build.Spell};
    if (build.Runes) {
        draft.Vermelha = FirstRune(build.Runes->Vermelhas);
        draft.Verde = FirstRune(build.Runes->Verdes);
        draft.Azul = FirstRune(build.Runes->Azuis);
    }
    return draft;
}

OperatorBuild BuildOf(HeroRole role, const Draft& draft) {
    OperatorBuild build{.Role = role,
                        .HeroId = draft.Heroi,
                        .BuildOrder = draft.Ordem,
                        .Personality = draft.Personalidade,
                        .Spell = draft.Protocolo};
    // A page needs all three colours: red and green without blue leave Runes empty, and a role
    // with nothing else chosen is then dropped by Montar.
    if (draft.Vermelha && draft.Verde && draft.Azul) {
        build.Runes.emplace(*draft.Vermelha, *draft.Verde, *draft.Azul);
    }
    return build;
}

// Role is not counted, since every build has one.
bool HasChoices(const OperatorBuild& build) {
    return build.Runes || !build.HeroId.empty() || build.Personality || !build.BuildOrder.empty() ||
           build.Spell;
}

}  // namespace

void HeroCodexUI::Abrir() {
    for (const HeroRole role : Rotas) {
        const OperatorBuild* stored = TeamBuilderStore::Atual().Para(role);
        rascunhos[role] = stored ? DraftOf(*stored) : Draft();
    }
    rotaAberta = HeroRole::Top;
    heroiAberto = EscolhidoOuPrimeiro(rotaAberta);
    commandDeck.Reset();
    Aberto = true;
}

bool HeroCodexUI::Desenhar() {
    using enum CommandDeckLaboratoryAction;
    if (!Aberto) return false;
    // The deck gets a draft by reference, so its edits land in rascunhos; operator[] makes an
    // empty draft for a role that has none.
    const CommandDeckLaboratoryAction action = commandDeck.Draw(
        rotaAberta, heroiAberto, [this](HeroRole role) -> Draft& { return rascunhos[role]; },
        [this] { return Montar(); });
    if (action == Salvar) TeamBuilderStore::Salvar(Montar());
    if (action == Salvar || action == Voltar) Fechar();
    if (action == Limpar) {
        TeamBuilderStore::Limpar();
        // Reads the drafts again from the cleared store and leaves the screen open on Top.
        Abrir();
    }
    return action == Salvar;
}

TeamBuild HeroCodexUI::Montar() const {
    std::vector<OperatorBuild> builds;
    for (const HeroRole role : Rotas) {
        const auto draft = rascunhos.find(role);
        if (draft == rascunhos.end()) continue;
        OperatorBuild build = BuildOf(role, draft->second);
        if (HasChoices(build)) builds.push_back(std::move(build));
    }
    return TeamBuild(std::move(builds));
}

const HeroDef* HeroCodexUI::EscolhidoOuPrimeiro(HeroRole role) const {
    const auto draft = rascunhos.find(role);
    return CommandDeckLaboratoryUI::HeroFor(role,
                                            draft == rascunhos.end() ? "" : draft->second.Heroi);
}

}  // namespace kvr
