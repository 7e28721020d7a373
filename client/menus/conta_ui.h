// The account screen: the local identity with its avatar, the codename, and the way to privacy.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "client/core/stores/avatar_local_store.h"
#include "client/ui-toolkit/command-deck/form_surface.h"
#include "contract/conta.h"

namespace kvr {

class ContaUI {
public:
    void Abrir();
    void Fechar() { Aberto = false; }

    // True when the player goes back.
    bool Desenhar();

    // True once after a codename was saved.
    bool ConsumirCodinomeSalvo() { return std::exchange(salvouAgora, false); }

    bool Aberto = false;
    bool AbrirPrivacidade = false;  // a request, which the caller clears

private:
    friend struct QaAccess;

    // How the last pick, import or removal ended.
    struct AvatarOutcome {
        ProblemaDeAvatar problemaAvatar = ProblemaDeAvatar::Nenhum;
        bool avatarSalvo = false;
        std::string falhaDoSeletor;

        bool operator==(const AvatarOutcome&) const = default;
    };

    // What the avatar's status line is about; the line comes into sight whenever it changes.
    struct AvatarStatus {
        AvatarOutcome outcome;
        bool picking = false;
        bool hasAvatar = false;

        bool operator==(const AvatarStatus&) const = default;
    };
    AvatarStatus CurrentAvatarStatus() const;

    void DrawIdentityColumn(const Rect& column);
    void DrawEditingColumn(const Rect& column);
    void DrawCodenameField(const Rect& field);
    void SaveCodename();
    void EscolherAvatar();
    std::string MensagemAvatar() const;
    std::string MensagemDoEstado() const;

    CommandDeckFormSurface surface;
    Vec2 scrollIdentidade{};
    Vec2 scrollEdicao{};
    std::string rascunho;
    ProblemaDeCodinome problema = ProblemaDeCodinome::Nenhum;
    bool salvo = false;
    bool salvouAgora = false;

    // Shared with the picker's answers, which may outlive the screen.
    std::shared_ptr<AvatarOutcome> avatar = std::make_shared<AvatarOutcome>();
    AvatarStatus shownAvatarStatus;
};

}  // namespace kvr
