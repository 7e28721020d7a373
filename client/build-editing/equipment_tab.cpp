// The equipment tab: the build's purchase queue, the item catalogue, and what an item does.
#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "client/build-editing/build_editor_ui.h"
#include "client/build-editing/editor_kit.h"
#include "client/core/stores/catalogo_store.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/textos.h"
#include "contract/inventario.h"

namespace kvr {
namespace {

using namespace editor;

// From this width the catalogue and the reading panel stand side by side.
constexpr float WideArea = 1500;
// The catalogue's row pitch is a third of its view, so paging by one view height moves by exactly
// this many rows.
constexpr int ItemsInView = 3;

// The position in this array is also the button's place from the left, which DrawQueueEntry passes
// as 0, 1 and 2.
constexpr std::array<std::string_view, 3> EntryActionKeys = {"editor.deck.up", "editor.deck.down",
                                                             "editor.deck.remove"};

// Half-open: end is one past the last row to draw.
struct RowRange {
    int first;
    int end;
};

// A queue may hold thousands of entries, so only the rows that reach into the view are drawn.
RowRange RowsInView(float scroll, float pitch, int rowsInView, int count) {
    // Without the slack, a scroll of exactly two rows that divides to 1.9999 would also draw row
    // 1, and one that divides to 2.0001 would draw a row too many below.
    constexpr float RoundingSlack = 0.01f;
    const float top = scroll / pitch;
    // With a pitch of 146 and three rows in view, a scroll of 73 gives a top of 0.5, so rows 0 to
    // 3 are drawn, the first and last of them in part. A count of 0 makes end 0, and nothing is
    // drawn.
    return {std::max(0, FloorToInt(top + RoundingSlack)),
            Clamp(CeilToInt(top + rowsInView - RoundingSlack), 0, count)};
}

void DrawItemIcon(const Rect& rect, std::string_view name) {
    if (const ItemDto* item = CatalogoStore::Item(name)) {
        DeckControls::Icon(rect, ArtCache::IconeItem(item->Chave));
    }
}

void DrawPlaceholderMark(const Rect& view, Glyph glyph) {
    const float side = std::min(128.0f, 0.36f * view.height);
    IndustrialGlyph::Draw({view.Center().x - side / 2, 0.2f * view.height, side, side}, glyph,
                          {0.3f, 0.31f, 0.28f});
}

// Returns the height that the row of bought items takes.
float DrawQueueSummary(const Rect& area, const std::vector<std::string>& queue) {
    // The queue lists purchases, while this is the inventory that they lead to, so the two sizes
    // can differ.
    const std::vector<std::string> bought = CatalogoStore::ResultadoDaFila(queue);
    const std::string cost = QueueCost(queue);
    const Rect inner = area.Inset(24, 0);
    EditorText(inner.At(0, 12, inner.width, 54), Textos::T("sec.fila", queue.size()), {40, 28},
               {.face = Face::Bold});
    EditorText(inner.At(0, 72, inner.width, 44),
               Textos::T("editor.deck.queueCost", cost, bought.size(), Inventario::Slots), {27, 22},
               {.color = DeckArt::Muted});
    for (int i = 0; i < std::ssize(bought); ++i) {
        DrawItemIcon(inner.At(58 * i, 124, 50, 50), bought[i]);
    }
    // The icons end at 174. With these 62 the queue panel starts at 126 + 62 = 188, and without
    // icons it moves up to 126.
    return bought.empty() ? 0 : 62;
}

void DrawEmptyQueue(const Rect& view) {
    deck::Plate(view.Inset(0, 4, 0, 8), {.materialScale = InnerPlateScale, .coreExposure = 0.42f});
    DrawPlaceholderMark(view, Glyph::Cart);
    Hint({30, 0.56f * view.height, view.width - 60, 0.36f * view.height},
         "editor.filaVaziaManualExplica", {30, 22});
}

// Fills the 90 that the caller keeps free below an empty queue. The 40 taken off are two margins
// of 12 and two gaps of 8: an area 640 wide gives three buttons of 200 at 12, 220 and 428.
void DrawIdleEntryActions(const Rect& area) {
    const float width = (area.width - 40) / EntryActionKeys.size();
    for (int i = 0; i < std::ssize(EntryActionKeys); ++i) {
        EditorEquipamentoControle(area.At(12 + i * (width + 8), area.height - 68, width, 54),
                                  ControlName("editor-queue-empty", i),
                                  Textos::T(EntryActionKeys[i]), /*enabled=*/false);
    }
}

// Returns its height.
float DrawItemSheet(float width, const ItemDto& item) {
    DeckControls::Icon({20, 20, 90, 90}, ArtCache::IconeItem(item.Chave));
    EditorText({130, 20, width - 150, 90}, item.Nome, {40, 26}, {.face = Face::Display});

    // text.y is the running bottom of the sheet: each paragraph adds its height and a gap, so a
    // missing active effect leaves no hole.
    Rect text(20, 132, width - 40, 0);
    text.y += deck::Paragraph(text, Price(item.CustoTotal), 30, {.color = DeckArt::Amber}) + 24;
    for (const std::string& line : item.Atributos) text.y += deck::Paragraph(text, line, 27) + 12;
    if (!item.Ativo.empty()) {
        text.y += deck::Paragraph(text, Textos::T("sec.ativoLinha") + item.Ativo, 27) + 24;
    }
    for (const std::string& line : item.Passivas) text.y += deck::Paragraph(text, line, 27) + 24;
    return text.y + 24;
}

}  // namespace

// At a width of 1500 the queue takes 525, and the other 959 are split into about 509 for the
// catalogue and 434 for the reading panel, with a gap of 16. Below that width, one place beside
// the queue serves both panels in turn.
void BuildEditorUI::EditorEquipamentoConteudo(const Rect& area, const BuildSalvaDto& build) {
    const bool wide = area.width >= WideArea;
    const Rect queue = area.At(0, 0, (wide ? 0.35f : 0.43f) * area.width, area.height);
    const Rect rest = area.Inset(queue.width + 16, 0, 0, 0);
    EditorEquipamentoFila(queue, build);
    if (wide) {
        const Rect catalogue = rest.At(0, 0, 0.54f * (rest.width - 16), rest.height);
        EditorEquipamentoCatalogo(catalogue);
        EditorEquipamentoLeitura(rest.Inset(catalogue.width + 16, 0, 0, 0), /*back=*/false);
    } else if (tipoOlhado == ItemKind && !olhando.empty()) {
        EditorEquipamentoLeitura(rest, /*back=*/true);
    } else {
        EditorEquipamentoCatalogo(rest);
    }
}

void BuildEditorUI::EditorEquipamentoFila(const Rect& area, const BuildSalvaDto& build) {
    deck::Plate(area);
    const int count = build.OrdemDeCompra.size();
    const float boughtHeight = DrawQueueSummary(area, build.OrdemDeCompra);
    const Rect panel = area.Inset(12, 126 + boughtHeight, 12, count == 0 ? 90 : 12);
    // The floor of 1 keeps pitch above zero, since RowsInView divides by it.
    const float viewHeight = std::max(1.0f, panel.height - 24);
    // Rows are stretched to fill the view: a height of 400 holds two of 200, 500 holds three of
    // about 167, and a height under 146 still shows one.
    const int rowsInView = Clamp(FloorToInt(viewHeight / 146), 1, 3);
    const float pitch = viewHeight / rowsInView;

    // An empty order is as high as the view, which has nothing more to show.
    const Rect list =
        deck.Scroll(panel, scrollFila, count == 0 ? viewHeight : pitch * count, "editor-queue",
                    {.paging = false, .headerless = true, .rowPitch = pitch});
    if (count == 0) DrawEmptyQueue(list);
    const RowRange rows = RowsInView(scrollFila.y, pitch, rowsInView, count);
    for (int i = rows.first; i < rows.end; ++i) {
        // Stop after a change: the count and the row range were worked out for the old queue, and
        // after a removal the last index would lie past its end.
        if (DrawQueueEntry({0, pitch * i + 6, list.width, pitch - 10}, i, build)) {
            SalvarSeNecessario();
            break;
        }
    }
    deck.EndScroll();
    if (count == 0) DrawIdleEntryActions(area);
}

// True when it has changed the queue.
bool BuildEditorUI::DrawQueueEntry(const Rect& row, int index, const BuildSalvaDto& build) {
    const std::string& name = build.OrdemDeCompra[index];
    deck::Plate(row, {.materialScale = InnerPlateScale});
    const float icon = std::min(0.38f * row.height, 58.0f);
    DrawItemIcon(row.At(16, 12, icon, icon), name);
    EditorText(row.At(88, 6, row.width - 104, icon + 12), fmt::format("{}. {}", index + 1, name),
               {28, 22}, {.face = Face::Bold});

    const float width = (row.width - 32) / EntryActionKeys.size();
    // The height grows as the deck's scale falls: a scale of 0.5 gives 88, and from about 0.79
    // upwards the 56 holds.
    const float height = std::max(56.0f, 44 / deck.Scale());
    const auto action = [&](int place, std::string_view group, bool enabled) {
        return EditorEquipamentoControle(
            row.At(8 + place * (width + 8), row.height - height - 8, width, height),
            ControlName(group, index), Textos::T(EntryActionKeys[place]), enabled);
    };
    // All three are called before a result is used, because a call also draws its button; chaining
    // them with || would leave out those after a pressed one.
    const bool up = action(0, "editor-queue-up", index > 0);
    const bool down = action(1, "editor-queue-down", index + 1 < std::ssize(build.OrdemDeCompra));
    const bool remove = action(2, "editor-queue-remove", /*enabled=*/true);

    std::string ignored;
    // A removal wins over a move. The error text is dropped, as the returned bool is what tells
    // the caller to save.
    if (remove) return perfil->RemoveItem(build.Id, index, &CatalogoStore::Atual(), ignored);
    return (up || down) && perfil->MoveItem(build.Id, index, up ? -1 : 1, ignored);
}

void BuildEditorUI::EditorEquipamentoCatalogo(const Rect& area) {
    using Page = DeckControls::Page;
    deck::Plate(area);
    EditorText(area.At(20, 12, area.width - 40, 58), Textos::T("sec.catalogo"), {32, 22},
               {.face = Face::Bold});

    const std::vector<ItemDto>& items = CatalogoStore::Atual().Itens;
    const float viewHeight = std::max(1.0f, area.height - 184);
    const float pitch = viewHeight / ItemsInView;
    const Rect list =
        deck.Scroll(area.Inset(4, 80), scrollPrincipal, pitch * items.size(), "editor-item-catalog",
                    {.paging = false, .headerless = true, .rowPitch = pitch});
    const RowRange rows = RowsInView(scrollPrincipal.y, pitch, ItemsInView, items.size());
    for (int i = rows.first; i < rows.end; ++i) {
        DrawCatalogueItem({0, pitch * i + 6, list.width, pitch - 12}, i, items[i]);
    }
    deck.EndScroll();

    const Rect previous = area.At(20, area.height - 70, 60, 60);
    if (deck.Paging(previous, "editor-item-catalog-previous", Page::Previous,
                    scrollPrincipal.y > 0)) {
        // The rows of this pass are drawn already, so the new position shows in the next one.
        scrollPrincipal.y -= viewHeight;
    }
    // Of eight items, a first row of 4 still leaves the eighth to reach, as 4 + 3 < 8; at 5 the
    // button is off.
    if (deck.Paging(previous.Moved(area.width - 100, 0), "editor-item-catalog-next", Page::Next,
                    rows.first + ItemsInView < std::ssize(items))) {
        scrollPrincipal.y += viewHeight;
    }
}

void BuildEditorUI::DrawCatalogueItem(const Rect& row, int index, const ItemDto& item) {
    const float plus = std::min(row.height - 24, 72.0f);
    ReadableRow(row, olhando == item.Nome);
    deck.Icon(SquareIn(row, 18, std::min(row.height - 32, 84.0f)), ArtCache::IconeItem(item.Chave));
    const Rect lines = row.Inset(118, 0, plus + 16, 0);
    EditorText(lines.At(0, 12, lines.width, 0.52f * row.height), item.Nome, {34, 24},
               {.face = Face::Bold});
    EditorText(lines.At(0, 0.57f * row.height, lines.width, 0.32f * row.height),
               Price(item.CustoTotal), {28, 22}, {.color = DeckArt::Muted});

    // The selectable part ends before the plus button, so that a press on the plus does not count
    // as a selection too.
    if (deck.Select(row.Inset(0, 0, plus + 12, 0), ControlName("editor-item-read", index))) {
        Read(ItemKind, item.Nome);
        scrollDetalhe = Vec2(0);
    }
    if (EditorModuloControle(SquareIn(row, row.width - plus - 10, plus),
                             ControlName("editor-item-add", index), "+", /*enabled=*/true)) {
        Read(ItemKind, item.Nome);
        AdicionarAFila(item.Nome);
    }
}

void BuildEditorUI::EditorEquipamentoLeitura(const Rect& area, bool back) {
    // Null while something other than an item is being read, or when the catalogue lacks the name;
    // the panel then shows the hint.
    const ItemDto* item = tipoOlhado == ItemKind ? CatalogoStore::Item(olhando) : nullptr;
    // A narrow window gives the caption a wider margin, so that it shrinks clear of the
    // plate's rim rather than run up to it.
    constexpr float WideMargin = 16;
    constexpr float NarrowMargin = 28;
    const float margin = DeckFrame::Narrow() ? NarrowMargin : WideMargin;
    if (back &&
        deck::Button(
            area.At(0, 0, area.width, 60), "editor-item-catalog-back", Textos::T("sec.catalogo"),
            {.caption = {.size = {28, 24}, .icon = CommandIcon::Arrow, .margin = margin}})) {
        StopReading();
    }

    // 70 is the back button's 60 and a gap of 10; 82 is the add button's 70 and a gap of 12.
    const Rect panel = area.Inset(0, back ? 70 : 0, 0, item ? 82 : 0);
    if (!item) alturaDetalhe = panel.height - 90;
    const Rect view = deck.Scroll(panel, scrollDetalhe, alturaDetalhe, "editor-reading",
                                  {.title = Textos::T("editor.deck.reading"), .titleFont = 36});
    if (item) {
        // The height is known only once the sheet is drawn, so the next pass hands it to Scroll;
        // this one used the height left from before.
        alturaDetalhe = DrawItemSheet(view.width, *item);
    } else {
        DrawPlaceholderMark(view, Glyph::Page);
        Hint({30, 0.57f * view.height, view.width - 60, 120}, "editor.deck.readingHint", {30, 24});
    }
    deck.EndScroll();

    if (item && deck.Button(area.Inset(0, area.height - 70, 0, 0), "editor-item-detail-add",
                            Textos::T("editor.adicionarFila"), {.primary = true})) {
        AdicionarAFila(item->Nome);
    }
}

}  // namespace kvr
