// The screen on which the player prepares one lane: its operator, and the build that the operator
// takes into the match. It edits in place the profile that it was opened on.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui-toolkit/command-deck/deck_controls.h"
#include "contract/perfil.h"

namespace kvr {

class BuildEditorUI {
public:
    enum class Aba { Operador, Modulos, Equipamentos, Personalidade, Fases, Estrategia, Protocolo };
    static constexpr int TabCount = 7;

    // Neither applies nor saves. Without `persistirAlteracoes` no change is ever saved.
    void Abrir(std::shared_ptr<PerfilDto> perfilAlvo, std::string rotaAlvo,
               bool persistirAlteracoes);
    void Fechar() { Aberto = false; }

    // True when the player leaves by the back or the return button.
    bool Desenhar();

    // Writes the operator and the open build into the lane's choice.
    void Confirmar() { Aplicar(); }

    bool ConsumirPedidoBiblioteca();

    // Follows the lane's choice after the library has changed the profile.
    void RecarregarSelecao();

    // Ignores an index that is no tab.
    void TrocarAba(int indice);

    void PrepararFaseParaCaptura();
    void RolarGatilhosParaCaptura(bool fim);
    void MostrarModuloParaCaptura();
    void MostrarItemParaCaptura();

    const std::shared_ptr<PerfilDto>& PerfilAtual() const { return perfil; }
    const std::string& RotaAtual() const { return rota; }
    bool PersistirAlteracoes() const { return persistir; }

    bool Aberto = false;
    std::shared_ptr<PerfilDto> perfil;
    std::string rota;
    bool persistir = true;

private:
    friend struct QaAccess;

    static constexpr float UnmeasuredDetailHeight = 900;

    // Never keep it beyond the pass: the library and every save may replace the profile's builds.
    BuildRef BuildAtual() const;
    // Null when the catalogue lacks it.
    const OperadorDto* OperadorAtual() const;
    // The tab would edit an automatic build, which is never stored.
    bool Protected(const BuildSalvaDto& build) const;

    void OpenBuild(const BuildSalvaDto& build);
    void Aplicar();
    void SalvarSeNecessario();
    void Avisar(std::string_view mensagem);
    const std::string& StatusLine() const;

    std::string FreeVariantName();
    void DuplicarAtual() { Duplicate(buildAberta); }
    void Duplicate(std::string sourceName);
    void AdicionarAFila(std::string_view itemName);
    static bool AppendPhase(BuildSalvaDto& build);

    void Read(std::string_view kind, std::string_view name);
    void StopReading() { Read("", ""); }

    // editor_frames.cpp
    bool DrawApprovedFrame(const Rect& page);
    bool DrawApprovedHeader(const Rect& header);
    void EditorAbasAprovadas(const Rect& strip);
    bool DrawApprovedFooter(const Rect& footer);
    bool DrawGenericFrame(const Rect& page);
    bool DrawGenericHeader(const Rect& header);
    void DesenharAbas(const Rect& strip);
    void DrawGenericContent(const Rect& area);
    bool DrawGenericFooter(const Rect& footer);
    void DrawIdentity(const Rect& title, TextSize titleSize, const Rect& line, TextSize lineSize);
    void DrawProtectedNotice(const Rect& area);
    void DrawLegacyBuilds(const Rect& area);

    // operator_tab.cpp
    void EditorOperadorConteudo(const Rect& area);
    void DrawOperatorList(const Rect& area);
    void DrawOperatorDetail(const Rect& panel, const OperadorDto& shown);

    // modules_tab.cpp
    void EditorModuloConteudo(const Rect& area, BuildSalvaDto& build);
    void DrawModuleRow(const Rect& row, int index, const ModuloDto& module, TextSize nameSize,
                       BuildSalvaDto& build);
    void EditorModuloLeitura(const Rect& area);

    // equipment_tab.cpp
    void EditorEquipamentoConteudo(const Rect& area, const BuildSalvaDto& build);
    void EditorEquipamentoFila(const Rect& area, const BuildSalvaDto& build);
    bool DrawQueueEntry(const Rect& row, int index, const BuildSalvaDto& build);
    void EditorEquipamentoCatalogo(const Rect& area);
    void DrawCatalogueItem(const Rect& row, int index, const ItemDto& item);
    void EditorEquipamentoLeitura(const Rect& area, bool back);

    // personality_tabs.cpp
    void DesenharPersonalidade(const Rect& area, BuildSalvaDto& build);
    void DesenharPesos(const Rect& area, std::vector<int>& weights, std::string_view prefix,
                       Vec2& scroll);
    void EditWeight(const Rect& row, std::string_view prefix, int index,
                    std::string_view explanation, int& weight);
    void DesenharFases(const Rect& area, BuildSalvaDto& build);
    void DrawPhaseList(const Rect& area, BuildSalvaDto& build);
    void DrawPhaseSettings(const Rect& area, FasePersonalidadeDto& phase);
    void DrawTriggerPicker(const Rect& button, FasePersonalidadeDto& phase);
    void DrawThreshold(const Rect& row, FasePersonalidadeDto& phase);

    // strategy_tabs.cpp
    void DesenharEstrategia(const Rect& area, BuildSalvaDto& build);
    void DrawTacticalModules(const Rect& area, BuildSalvaDto& build);
    void DesenharProtocolos(const Rect& area, BuildSalvaDto& build);

    DeckControls deck;

    std::string operador;
    std::string buildAberta = PerfilDto::NomePadrao;
    std::string buildAbertaId;

    Aba aba = Aba::Operador;
    std::string olhando;     // the name of what the reading panel shows
    std::string tipoOlhado;  // "modulo", "item" or nothing
    int familiaSelecionada = 0;
    int faseSelecionada = 0;
    bool triggerPickerOpen = false;
    bool mostrarBuildsLegado = false;
    bool alinharAba = true;
    bool pediuBiblioteca = false;

    std::string avisoFila;
    double avisoFilaAte = 0;

    float alturaDetalhe = UnmeasuredDetailHeight;  // as the last pass measured it
    Vec2 scrollPrincipal{0};
    Vec2 scrollFila{0};
    Vec2 scrollDetalhe{0};
    Vec2 scrollAbas{0};
    Vec2 tabStripMeasure{0};  // the strip's viewport width and its tabs' extent, as last drawn
};

}  // namespace kvr
