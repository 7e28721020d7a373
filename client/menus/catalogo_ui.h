// The catalogue of operators, items, modules and protocols, where operators are also hired.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/ui-toolkit/command-deck/deck_controls.h"

namespace kvr {

class CatalogoUI {
public:
    enum class Aba { Operadores, Itens, Modulos, Protocolos };

    struct Registro {
        std::string Key;
        std::string Nome;
        std::string Resumo;
        std::string Grupo;
        const Texture* Icone = nullptr;
    };

    void Abrir();
    void Fechar() { Aberto = false; }

    // True when the player goes back.
    bool Desenhar();

    // The operator that the player asked to hire, once. The caller reports how the hire ended.
    std::string ConsumirPedidoDeContrato() { return std::exchange(operadorParaContratar, {}); }
    void ConfirmarContrato(std::string_view operatorId);
    void FalharContrato();

    void TrocarAbaParaCaptura(int indice);
    void MostrarOperadorBloqueadoParaCaptura();
    void RolarDetalheParaCaptura(bool fim);

    bool Aberto = false;
    std::string RotaParaEditar;  // a request, which lasts until the next draw

private:
    friend struct QaAccess;

    std::vector<Registro> Registros() const;
    void ShowTab(Aba tab);
    void SelecionarPrimeiro();
    void SelecionarRegistro(std::string_view key);

    void DesenharAbasCommandDeck(const Rect& bar);
    void DesenharRegistrosCommandDeck(const Rect& area, const std::vector<Registro>& rows);
    void DrawRow(const Rect& rect, const Registro& row);
    void DesenharRegistroCommandDeck(const Rect& area);
    void DesenharRodapeCommandDeck(const Rect& footer, const std::vector<Registro>& rows);
    void DrawHiringFooter(const Rect& footer, const OperadorDto& operador);

    DeckControls deck;
    float alturaDetalhe = 1400;  // as the last draw measured it
    Aba aba = Aba::Operadores;
    Vec2 scrollLista{};
    Vec2 scrollDetalhe{};
    std::string selecionado;  // a key: the records change with the language
    std::string aviso;
    std::string operadorParaContratar;
    bool compraPendente = false;
};

}  // namespace kvr
