/*
 * Draws the detail of one catalogue record as a single column and returns the height it took,
 * which the caller needs for its scroll panel. DrawCatalogueDetail refreshes the store, finds the
 * record by key and passes it to the function for its tab. Those functions share a DetailColumn,
 * whose y moves down with each block, so the order of calls is the order on screen. A record that
 * is not found draws nothing.
 */
#include "client/menus/catalogue_detail.h"

#include <algorithm>

#include "base/text.h"
#include "client/core/stores/catalogo_store.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/content_labels.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"

namespace kvr {
namespace {

// Sets blocks one below the other.
struct DetailColumn {
    static constexpr float Margin = 16;
    static constexpr float Top = 12;

    float width = 0;
    float y = Top;

    // Empty text takes no room, not even the gap of 12, so callers can pass optional fields
    // unchecked.
    void Text(std::string_view text, int size = 28, const deck::ParagraphStyle& style = {}) {
        if (!text.empty()) y += deck::Paragraph({Margin, y, width, 0}, text, size, style) + 12;
    }

    void Name(std::string_view text, int size) { Text(text, size, {.face = Face::Bold}); }
    void Facts(std::string_view text) { Text(text, 26, {.color = DeckArt::Muted}); }

    // The 20 comes on top of the 12 that the text before it left, so a heading stands 32 below it.
    void Heading(std::string_view key) {
        y += 20;
        Text(ToUpper(Textos::T(key)), 28, {.face = Face::Bold, .color = DeckArt::Muted});
    }

    // Left out when it has nothing to say.
    void Section(std::string_view key, const std::vector<std::string>& lines) {
        // Also true for an empty list, so a record without lines gets no heading. When only some
        // lines are empty, Text skips those.
        if (std::ranges::all_of(lines, &std::string::empty)) return;
        Heading(key);
        for (const std::string& line : lines) Text(line);
    }

    // Moves down by 116 whatever the icon: 100 for the picture and 16 below it.
    void Icon(const Texture* icon) {
        DeckArt::Fit({Margin, y, 100, 100}, icon);
        y += 116;
    }
};

// The pointer leads into the store's own list, so use it at once and do not keep it across a
// change of the catalogue.
const ProtocoloDto* ProtocolNamed(std::string_view name) {
    const std::vector<ProtocoloDto>& protocols = CatalogoStore::Atual().Protocolos;
    const auto found = std::ranges::find(protocols, name, &ProtocoloDto::Nome);
    return found == protocols.end() ? nullptr : &*found;
}

// The families in the order of the list, so that a name that two share shows the one listed first.
const ModuloDto* ModuleNamed(std::string_view name) {
    for (const ModuleFamily& family : ModuleFamilies) {
        for (const ModuloDto* modulo : CatalogoStore::ModulosDa(family.column)) {
            if (modulo->Nome == name) return modulo;
        }
    }
    return nullptr;
}

void DetalheOperadorCommandDeck(DetailColumn& column, const OperadorDto* operador) {
    if (!operador) return;
    column.Name(operador->Nome, 44);
    column.Facts(Format("{0} · {1} · {2}", operador->Corporacao, operador->Subtipo,
                        NomeDaRota(operador->Rota)));
    column.Text(operador->Funcao);

    constexpr float RowPitch = 62;
    // Two cells with a gap of 16 fill the column: a width of 598 gives cells of 291, and the
    // second starts 307 further right.
    const float cell = (column.width - 16) / 2;
    column.Heading("sec.atributos");
    deck::AttributeGrid(
        {DetailColumn::Margin, column.y}, *operador,
        {.cell = {cell, 48}, .pitch = {cell + 16, RowPitch}, .valueWidth = 74, .valueSize = 30});
    // The grid does not move the column itself, so its height is added here as three rows of 62,
    // or 186. A change in its number of rows must be matched here, or the next heading lands in
    // the wrong place.
    column.y += 3 * RowPitch;

    column.Section("sec.historia", {operador->Historia});
    column.Heading("sec.kit");
    for (const HabilidadeDto& ability : operador->Kit) {
        column.Icon(ArtCache::IconeHabilidade(ability.Chave));
        column.Name(ability.Ultimate ? Textos::T("hab.ult") + ability.Nome : ability.Nome, 32);
        column.Text(ability.Descricao);
    }
}

void DetalheItemCommandDeck(DetailColumn& column, const ItemDto* item) {
    if (!item) return;
    column.Icon(ArtCache::IconeItem(item->Chave));
    column.Name(item->Nome, 40);
    column.Facts(Format("{0} · tier {1} · {2}",
                        CommandDeckContentLabels::ItemCategory(item->Categoria), item->Tier,
                        ItemPriceText(*item)));
    column.Section("sec.atributos", item->Atributos);
    column.Section("sec.passiva", item->Passivas);
    column.Section("sec.ativo", {item->Ativo});
    // The components become one line, so the section appears or is left out as a whole.
    column.Section("sec.receita", {Join(item->Componentes, " + ")});
}

void DetalheModuloCommandDeck(DetailColumn& column, const ModuloDto* modulo) {
    if (!modulo) return;
    column.Icon(ArtCache::IconeModulo(modulo->Chave));
    column.Name(Caption("module", modulo->Chave, modulo->Nome), 40);
    column.Facts(NomeCor(modulo->Coluna));
    column.Text(Caption("module", modulo->Chave, modulo->Descricao, "desc"));
    column.Heading("sec.comDezTit");
    // The same text as the summary in the list, so row and detail agree.
    column.Text(CatalogoStore::PorDez(modulo->Efeito), 32,
                {.face = Face::Bold, .color = DeckArt::Amber});
    column.Text(Textos::T("sec.porSlot", modulo->Efeito));
}

void DetalheProtocoloCommandDeck(DetailColumn& column, const ProtocoloDto* protocolo) {
    using Labels = CommandDeckContentLabels;
    if (!protocolo) return;
    column.Icon(ArtCache::IconeProtocolo(protocolo->Nome));
    column.Name(protocolo->Nome, 40);
    // Both headings are drawn even if the text below is empty, unlike those set through Section.
    column.Heading("sec.naPartida");
    column.Text(Labels::ProtocolDescription(protocolo->Chave, protocolo->Efeito));
    column.Heading("sec.naFiccao");
    column.Text(Labels::ProtocolLore(protocolo->Chave, protocolo->Lore));
}

}  // namespace

float DrawCatalogueDetail(CatalogoUI::Aba tab, std::string_view key, float width) {
    using enum CatalogoUI::Aba;
    CatalogoStore::Atual();  // brings the lookups up to date with the language
    // Takes the margin off both sides, so a panel 630 wide leaves 598 for the text.
    DetailColumn column{.width = width - 2 * DetailColumn::Margin};
    if (key.empty()) {
        // The hint is set at the top margin, which its height does not count again.
        column.Text(Textos::T("editor.deck.readingHint"));
        // One hint of height h leaves y at 12 + h + 12, so h + 12 is returned.
        return column.y - DetailColumn::Top;
    }
    switch (tab) {
        case Operadores: DetalheOperadorCommandDeck(column, CatalogoStore::Operador(key)); break;
        case Itens: DetalheItemCommandDeck(column, CatalogoStore::Item(key)); break;
        case Modulos: DetalheModuloCommandDeck(column, ModuleNamed(key)); break;
        case Protocolos: DetalheProtocoloCommandDeck(column, ProtocolNamed(key));
    }
    // Includes the top margin and the gap after the last block. With no record found it is just
    // the 12 of the top margin.
    return column.y;
}

// Draws the portrait and returns the part of the area left for the panel. From a width of 1120 the
// panel is 630 wide; below that an area of 800 gives 560, and 600 is the limit. The portrait
// starts left of the panel's right edge, at 460 of 630 in the wide case, so it must be drawn
// before the panel that overlaps it.
Rect DrawFigureBesidePanel(const Rect& area, const OperadorDto& operador) {
    const bool wide = area.width >= 1120;
    const float panel = wide ? 630 : std::min(600.0f, 0.7f * area.width);
    const gui::Group group(area);
    deck::Portrait(
        {wide ? 460 : 0.57f * panel, 50, wide ? 760 : 0.76f * area.width, area.height - 20},
        deck::PortraitOf(operador));
    return area.At(0, 0, panel, area.height);
}

// Shared by the list row and the detail, so both show the price in the same form.
std::string ItemPriceText(const ItemDto& item) {
    return Format("{0} {1}", item.CustoTotal, Textos::T("item.ouro"));
}

}  // namespace kvr
