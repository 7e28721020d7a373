/*
 * Draws the catalogue screen frame by frame and keeps what is selected, scrolled and awaited
 * between frames. The row builders turn the store's records into one row shape, so the list is
 * drawn the same way for every tab. Desenhar then draws header, tabs, list, detail and footer in
 * that order; tabs and rows change the selected key, and the parts drawn after them read it. A
 * hire leaves as a request for the caller to collect, and the hire button stays disabled until
 * ConfirmarContrato, FalharContrato or Abrir clears the pending flag.
 */
#include "client/menus/catalogo_ui.h"

#include <algorithm>

#include "base/text.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/progression_system.h"
#include "client/menus/catalogue_detail.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/content_labels.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"

namespace kvr {
namespace {

using Aba = CatalogoUI::Aba;
using Registro = CatalogoUI::Registro;

// In the order of Aba.
constexpr std::string_view TabKeys[] = {"cat.operadores", "aba.equipamentos", "aba.modulos",
                                        "cat.protocolos"};
constexpr int TabCount = std::ssize(TabKeys);

// The room a group heading adds above its first row. The heading label is 46 high and starts this
// far above the row, which leaves a gap of 8.
constexpr float HeadingPitch = 54;
constexpr float RowGap = 8;
constexpr float ListPadding = 20;  // what a scroll panel takes of its width

std::string NomeAba(Aba tab) {
    return ToUpper(Textos::T(TabKeys[static_cast<int>(tab)]));
}

// Walks the operators lane by lane, so that a lane's rows stay together and get one heading. The
// cost takes no operator as argument, so all locked rows quote the same price.
std::vector<Registro> OperatorRows() {
    std::vector<Registro> rows;
    for (const std::string_view lane : Rotas) {
        for (const OperadorDto* operador : CatalogoStore::OperadoresDa(lane)) {
            rows.push_back(
                {.Key = operador->Id,
                 .Nome = NomeCurto(operador->Nome, "?"),
                 .Resumo = ProgressionSystem::IsHeroUnlocked(operador->Id)
                               ? Textos::T("cat.disponivel")
                               : Textos::T("cat.custo", ProgressionSystem::HeroCostForNext()),
                 .Grupo = NomeDaRota(lane),
                 .Icone = ArtCache::Retrato(operador->ChaveRetrato)});
        }
    }
    return rows;
}

// Keeps the order of the catalogue. Headings depend on neighbouring rows, so items of one category
// must be adjacent there to share a heading.
std::vector<Registro> ItemRows(const Catalogo& catalogo) {
    std::vector<Registro> rows;
    for (const ItemDto& item : catalogo.Itens) {
        rows.push_back({.Key = item.Nome,
                        .Nome = item.Nome,
                        .Resumo = ItemPriceText(item),
                        .Grupo = CommandDeckContentLabels::ItemCategory(item.Categoria),
                        .Icone = ArtCache::IconeItem(item.Chave)});
    }
    return rows;
}

// The key is the module's own name, not the caption shown, because the detail panel looks a module
// up by that name.
std::vector<Registro> ModuleRows() {
    std::vector<Registro> rows;
    for (const ModuleFamily& family : ModuleFamilies) {
        for (const ModuloDto* modulo : CatalogoStore::ModulosDa(family.column)) {
            rows.push_back({.Key = modulo->Nome,
                            .Nome = Caption("module", modulo->Chave, modulo->Nome),
                            .Resumo = CatalogoStore::PorDez(modulo->Efeito),
                            .Grupo = NomeCor(family.column),
                            .Icone = ArtCache::IconeModulo(modulo->Chave)});
        }
    }
    return rows;
}

// Resumo stays empty, so these rows are measured and drawn with the name alone.
std::vector<Registro> ProtocolRows(const Catalogo& catalogo) {
    std::vector<Registro> rows;
    for (const ProtocoloDto& protocolo : catalogo.Protocolos) {
        rows.push_back({.Key = protocolo.Nome,
                        .Nome = protocolo.Nome,
                        .Grupo = Textos::T("cat.protocolos"),
                        .Icone = ArtCache::IconeProtocolo(protocolo.Nome)});
    }
    return rows;
}

// Must agree with DrawRow, which draws what is measured here. The 132 is 118 to the left of the
// words and 14 to the right; the 34 is 12 above the name, 4 between name and summary, and 18
// below.
float AlturaLinha(const Registro& row, float width) {
    const float words = width - 132;
    const float name = deck::ParagraphHeight(words, row.Nome, 30, {.face = Face::Bold});
    return name + (row.Resumo.empty() ? 0 : deck::ParagraphHeight(words, row.Resumo, 24)) + 34;
}

// Compares with the previous row only, so the groups A, A, B, A give three headings. Index 0 is
// tested first, which keeps index - 1 in range.
bool StartsGroup(const std::vector<Registro>& rows, std::size_t index) {
    return index == 0 || rows[index].Grupo != rows[index - 1].Grupo;
}

// True when the player goes back.
bool DrawHeader(const Rect& header, float hit) {
    const AccountStats stats = ProgressionSystem::GetStats();
    deck::Plate(header);
    deck::Label(header.At(234, 8, header.width - 254, 46), Textos::T("menu.catalogo"), 40,
                {.face = Face::Display});
    deck::Label(header.At(234, 56, header.width - 254, 36),
                Textos::T("cat.saldo", stats.Fragments, stats.AccountLevel), 26,
                {.color = DeckArt::Muted});
    return DeckControls::Button(header.At(0, 0, 210, hit), "catalog-back",
                                Textos::T("editor.deck.back"), {.icon = CommandIcon::Arrow});
}

}  // namespace

// Clears a hire request that was not collected and the pending flag, so an earlier visit cannot
// keep the hire button disabled.
void CatalogoUI::Abrir() {
    Aberto = true;
    operadorParaContratar.clear();
    compraPendente = false;
    RotaParaEditar.clear();
    ShowTab(Aba::Operadores);
}

// Ends the wait for a hire. An id that the store does not know is shown in the notice in place of
// the name.
void CatalogoUI::ConfirmarContrato(std::string_view operatorId) {
    const OperadorDto* operador = CatalogoStore::Operador(operatorId);
    compraPendente = false;
    aviso = Textos::T("cat.contratado", NomeCurto(operador ? operador->Nome : operatorId, "?"));
}

// Ends the wait as well, so that the player can press the hire button again.
void CatalogoUI::FalharContrato() {
    compraPendente = false;
    aviso = Textos::T("cat.falhaContrato");
}

// Only 0 to 3 name a tab; -1 or 4 leaves the screen as it is, since the cast itself checks
// nothing.
void CatalogoUI::TrocarAbaParaCaptura(int indice) {
    if (indice >= 0 && indice < TabCount) ShowTab(static_cast<Aba>(indice));
}

// Selects the first locked operator in catalogue order, which need not be the first locked row of
// the list, as that goes by lane. With none locked it falls back to the first row.
void CatalogoUI::MostrarOperadorBloqueadoParaCaptura() {
    aba = Aba::Operadores;
    for (const OperadorDto& operador : CatalogoStore::Atual().Operadores) {
        if (!ProgressionSystem::IsHeroUnlocked(operador.Id)) return SelecionarRegistro(operador.Id);
    }
    SelecionarPrimeiro();
}

void CatalogoUI::RolarDetalheParaCaptura(bool fim) {
    constexpr float PastAnyEnd = 100000;
    scrollDetalhe = {0, fim ? PastAnyEnd : 0};
}

// The store must be refreshed before the rows are built, because OperatorRows and ModuleRows read
// its lookups and not the catalogue itself.
std::vector<Registro> CatalogoUI::Registros() const {
    const Catalogo& catalogo = CatalogoStore::Atual();  // also brings the lookups up to date
    switch (aba) {
        case Aba::Operadores: return OperatorRows();
        case Aba::Itens: return ItemRows(catalogo);
        case Aba::Modulos: return ModuleRows();
        case Aba::Protocolos: return ProtocolRows(catalogo);
    }
    return {};
}

// Sets the tab before it selects, since the first row is taken from the current tab. The notice
// belongs to the tab that is left, so it goes too.
void CatalogoUI::ShowTab(Aba tab) {
    aba = tab;
    aviso.clear();
    SelecionarPrimeiro();
}

void CatalogoUI::SelecionarPrimeiro() {
    const std::vector<Registro> rows = Registros();
    selecionado = rows.empty() ? "" : rows.front().Key;
}

// A newly chosen record is read from its top, not from where the last one was scrolled to.
void CatalogoUI::SelecionarRegistro(std::string_view key) {
    selecionado = key;
    scrollDetalhe = {};
}

bool CatalogoUI::Desenhar() {
    if (!Aberto || !deck.Ready()) return false;
    RotaParaEditar.clear();
    const DeckFrame frame({.referenceStyle = false});
    deck.Begin(frame);

    const float hit = deck.Hit();
    const Rect page = frame.SafeArea().Inset(20, 16);
    const Rect header = page.At(0, 0, page.width, std::max(hit, 112.0f));
    const Rect tabs = page.At(0, header.height + 10, page.width, hit);
    const Rect footer = page.Inset(0, page.height - hit, 0, 0);
    // The 32 is a gap of 16 above the body and 16 below it. The floor of 1 keeps the height
    // positive when header, tabs and footer use up the page.
    const Rect body(page.x, tabs.Bottom() + 16, page.width,
                    std::max(1.0f, footer.y - tabs.Bottom() - 32));
    // A body 1200 wide gives a list of 372; one of 1000 is raised to 350 and one of 1800 is held
    // at 500.
    const Rect list = body.At(0, 0, Clamp(0.31f * body.width, 350, 500), body.height);

    const bool back = DrawHeader(header, hit);
    DesenharAbasCommandDeck(tabs);
    // Fetched after the tabs are drawn, so a click on a tab shows its rows in the same frame.
    // Fetched earlier, the old rows would meet the new selection.
    const std::vector<Registro> rows = Registros();
    DesenharRegistrosCommandDeck(list, rows);
    DesenharRegistroCommandDeck(body.Inset(list.width + 24, 0, 0, 0));
    DesenharRodapeCommandDeck(footer, rows);
    return back;
}

void CatalogoUI::DesenharAbasCommandDeck(const Rect& bar) {
    // The 24 is the three gaps of 8 between four tiles. Another tab changes this number too.
    Rect tile = bar.At(0, 0, (bar.width - 24) / TabCount, bar.height);
    for (int index = 0; index < TabCount; ++index, tile.x += tile.width + 8) {
        const Aba tab = static_cast<Aba>(index);
        const bool current = tab == aba;
        const bool clicked =
            deck::Button(tile, "catalog-tab-" + std::to_string(index), NomeAba(tab),
                         {.primary = current,
                          .caption = {.size = 28, .face = Face::Bold, .overflow = Overflow::Wrap},
                          .ink = current ? DeckArt::SelectedInk : DeckArt::Muted});
        // Clicking the current tab does nothing, which keeps its selection and scroll position.
        if (!clicked || current) continue;
        scrollLista = scrollDetalhe = {};
        ShowTab(tab);
    }
}

// Runs twice over the rows: the scroll panel needs the full height before it opens, so all places
// are worked out first and drawn afterwards. A row is at least as high as the hit size, however
// short its text.
void CatalogoUI::DesenharRegistrosCommandDeck(const Rect& area, const std::vector<Registro>& rows) {
    std::vector<Rect> places;
    const float width = area.width - ListPadding;
    float y = 8;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (StartsGroup(rows, i)) y += HeadingPitch;
        places.emplace_back(0, y, width, std::max(deck.Hit(), AlturaLinha(rows[i], width)));
        y = places.back().Bottom() + RowGap;
    }

    deck.Scroll(area, scrollLista, y + 4, "catalog-list", {.title = NomeAba(aba)});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (StartsGroup(rows, i)) {
            deck::Label(places[i].At(12, -HeadingPitch, width - 24, 46), rows[i].Grupo, 26,
                        {.face = Face::Bold, .color = DeckArt::Muted});
        }
        DrawRow(places[i], rows[i]);
    }
    deck.EndScroll();
}

void CatalogoUI::DrawRow(const Rect& rect, const Registro& row) {
    deck.Plate(rect, row.Key == selecionado);
    deck.Icon(rect.At(14, 12, 90, rect.height - 24), row.Icone);
    const Rect words = rect.At(118, 12, rect.width - 132, 0);
    const float name = deck.Paragraph(words, row.Nome, 30, {.face = Face::Bold});
    if (!row.Resumo.empty()) {
        deck.Paragraph(words.Moved(0, name + 4), row.Resumo, 24, {.color = DeckArt::Muted});
    }
    // The whole row is the click target. A click changes the selection at once, so the detail and
    // footer drawn later in this frame already show the new record.
    if (gui::Button(rect, {.name = "catalog-entry-" + row.Key, .tooltip = row.Nome})) {
        SelecionarRegistro(row.Key);
    }
}

// Only a known operator gets a figure beside the panel; otherwise the detail takes the full area.
void CatalogoUI::DesenharRegistroCommandDeck(const Rect& area) {
    const OperadorDto* operador =
        aba == Aba::Operadores ? CatalogoStore::Operador(selecionado) : nullptr;
    const Rect panel = operador ? DrawFigureBesidePanel(area, *operador) : area;
    const Rect content =
        deck.Scroll(panel, scrollDetalhe, alturaDetalhe, "catalog-detail", {.title = NomeAba(aba)});
    // The height is known only once the detail is drawn, so the scroll panel above works with the
    // height from the previous draw. A key with no record measures 12, and 12 + 20 is raised to
    // 80.
    alturaDetalhe = std::max(80.0f, DrawCatalogueDetail(aba, selecionado, content.width) + 20);
    deck.EndScroll();
}

void CatalogoUI::DesenharRodapeCommandDeck(const Rect& footer, const std::vector<Registro>& rows) {
    deck::Plate(footer);
    if (aba != Aba::Operadores) {
        // Looks the name up by key, as the two differ for modules. If no row has the key, the key
        // itself is shown.
        const auto row = std::ranges::find(rows, selecionado, &Registro::Key);
        deck::Label(footer.Inset(22, 0), row == rows.end() ? selecionado : row->Nome, 28,
                    {.face = Face::Bold, .overflow = Overflow::Ellipsis});
    } else if (const OperadorDto* operador = CatalogoStore::Operador(selecionado)) {
        DrawHiringFooter(footer, *operador);
    }
}

void CatalogoUI::DrawHiringFooter(const Rect& footer, const OperadorDto& operador) {
    const bool unlocked = ProgressionSystem::IsHeroUnlocked(operador.Id);
    const int cost = ProgressionSystem::HeroCostForNext();
    // A footer 1000 wide gives a button of 430; from about 1024 it stays at 440.
    const float buttonWidth = std::min(440.0f, 0.43f * footer.width);
    const Rect button = footer.Inset(footer.width - buttonWidth, 0, 0, 0);
    const Rect words = footer.Inset(22, 0, buttonWidth + 22, 0);

    deck::Label(words.At(0, 8, words.width, 42),
                unlocked ? Textos::T("cat.disponivel") : Textos::T("cat.contrato", cost), 28,
                {.face = Face::Bold});
    if (!aviso.empty()) {
        deck::Label(words.Inset(0, 46, 0, 8), aviso, {24, 20},
                    {.align = Align::UpperLeft, .overflow = Overflow::Wrap});
    }

    // An unlocked operator gets the route button and returns here, so no hire can be asked for it.
    if (unlocked) {
        if (deck.Button(button, "catalog-edit-route", Textos::T("cat.editar"),
                        {.primary = true, .icon = CommandIcon::Edit})) {
            RotaParaEditar = operador.Rota;
        }
        return;
    }
    // A cost of 300 with 120 fragments leaves 180 missing and the button disabled. Zero or less
    // means that the player can pay. A pending hire takes precedence in the caption and disables
    // the button too.
    const int missing = cost - ProgressionSystem::GetStats().Fragments;
    const std::string caption = compraPendente ? Textos::T("cat.sincronizando")
                                : missing > 0  ? Textos::T("cat.faltam", missing)
                                               : Textos::T("cat.contratar");
    if (deck.Button(button, "catalog-hire", caption,
                    {.primary = true, .enabled = missing <= 0 && !compraPendente})) {
        // Set in the same step as the request, so a second press cannot ask again before the
        // caller reports the result.
        compraPendente = true;
        aviso.clear();
        operadorParaContratar = operador.Id;
    }
}

}  // namespace kvr
