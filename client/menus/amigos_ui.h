// The friends screen: contacts, the search for one identity, requests and challenges.
#pragma once

#include <optional>
#include <string>

#include "client/core/api/social_records.h"
#include "client/ui-toolkit/command-deck/form_surface.h"

namespace kvr {

enum class TipoAcaoAmigos {
    Nenhuma,
    Voltar,
    Atualizar,
    Buscar,     // Id is the codename and the short code, a line each
    Adicionar,  // likewise
    AceitarSolicitacao,
    RecusarSolicitacao,
    Remover,
    Bloquear,
    Denunciar,
    Desafiar,
    AceitarDesafio,
    RecusarDesafio,
    EntrarDesafio,
};

struct AcaoAmigos {
    TipoAcaoAmigos Tipo = TipoAcaoAmigos::Nenhuma;
    std::string Id;  // of the request, the account or the challenge that is acted on
    bool Laboratorio = false;

    bool operator==(const AcaoAmigos&) const = default;
};

class AmigosUI {
public:
    enum class Aba { Amigos, Solicitacoes, Buscar };

    // Opens busy; the last snapshot shows until the next one arrives.
    void Abrir();
    void Fechar() { Aberto = false; }

    // An operation starts, and ends with one of the three that follow.
    void Processando();
    void Receber(api::Social dados);
    void ReceberBusca(api::PublicPlayer jogador);
    void Falhar(std::string erro);

    AcaoAmigos Desenhar();

    bool Aberto = false;
    bool Ocupado = false;
    std::optional<api::Social> Dados;
    std::string Erro;

private:
    friend struct QaAccess;

    struct RequestRow;

    bool DrawNavigation(const Rect& bar);
    void DrawFooter(const Rect& footer) const;
    void Select(const api::PublicPlayer& player);
    void DrawEmptyList(const Rect& content, std::string_view idleText) const;

    AcaoAmigos DesenharContatosAprovados(const Rect& body);
    void DrawContactList(const Rect& column);
    AcaoAmigos BuscaFormularioAprovado(const Rect& column);
    AcaoAmigos ContatoPerfil(const Rect& column, const std::optional<api::PublicPlayer>& player);

    AcaoAmigos DesenharPedidosAprovados(const Rect& body);
    std::vector<RequestRow> RequestRows() const;
    AcaoAmigos PedidosLista(const Rect& column);
    AcaoAmigos PedidosLinha(const Rect& rect, const RequestRow& row);
    void PedidosPerfil(const Rect& column, const std::optional<api::PublicPlayer>& player);

    CommandDeckFormSurface surface;
    Aba aba = Aba::Amigos;

    // Copies, since they outlive the snapshot that they came from.
    std::optional<api::PublicPlayer> selecionado;
    std::optional<api::PublicPlayer> busca;

    std::string buscaNome;
    std::string buscaCodigo;
    Vec2 scroll{};
    Vec2 scrollPerfil{};
};

}  // namespace kvr
