// The modules tab: the three families, the modules of one of them, and what a module does.
#include <algorithm>

#include <fmt/core.h>

#include "client/build-editing/build_editor_ui.h"
#include "client/build-editing/editor_kit.h"
#include "client/build-editing/module_slots.h"
#include "client/core/stores/catalogo_store.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/content_labels.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"

namespace kvr {
namespace {

using namespace editor;

// Sets the row height: an area 860 high leaves 720 for four rows of 180.
constexpr int ModulesInView = 4;

// True when it is clicked.
bool DrawFamilyButton(const Rect& button, int index, int filled, bool selected) {
    const ModuleFamily& family = ModuleFamilies[index];
    return deck::Tab(
        button, ControlName("editor-module-family", index),
        fmt::format("{} {}/{}", Textos::T(family.labelKey), filled, SlotsPerModuleFamily), selected,
        {.caption = {.size = {32, 22},
                     .face = Face::Bold,
                     .glyph = static_cast<Glyph>(family.glyph),
                     .markSize = 54,
                     .markLeft = 22,
                     .gap = 14,
                     .margin = 12,
                     .overflow = Overflow::Wrap},
         .highlight = Vec2(12, 4),
         .materialScale = InnerPlateScale});
}

// Points into the store's own list, so use the result at once and do not keep it. Null when no
// module has the name.
const ModuloDto* ModuleNamed(std::string_view name) {
    const std::vector<ModuloDto>& modules = CatalogoStore::Atual().Modulos;
    const auto found = std::ranges::find(modules, name, &ModuloDto::Nome);
    return found == modules.end() ? nullptr : &*found;
}

void DrawNothingRead(const Rect& view) {
    const float side = std::min(0.42f * view.height, 200.0f);
    const Rect mark = Rect::Around({view.Center().x, 0.4f * view.height}, side, side);
    IndustrialGlyph::Draw(mark, Glyph::Burst, {0.28f, 0.3f, 0.28f});
    IndustrialGlyph::Draw(mark, Glyph::Cartridges, {0.08f, 0.09f, 0.08f});
    Hint({0.14f * view.width, mark.Bottom() + 26, 0.72f * view.width, 100},
         "editor.deck.readingHint", {32, 27});
}

// Returns its height.
float DrawModuleSheet(float width, const ModuloDto& module) {
    DeckControls::Icon({24, 26, 110, 110}, ArtCache::IconeModulo(module.Chave));
    EditorText({158, 24, width - 182, 110}, Caption("module", module.Chave, module.Nome), {46, 30},
               {.face = Face::Display});

    const std::string effect = Textos::T("sec.comDez", CatalogoStore::PorDez(module.Efeito));
    const float effectHeight = deck::ParagraphHeight(width - 88, effect, 30);
    // The label is inset by 18 above and below, hence the 36. An effect text 80 high gives a plate
    // of 116; a single short line gets the minimum of 100.
    const Rect plate(24, 170, width - 48, std::max(100.0f, effectHeight + 36));
    deck::Plate(plate, {.materialScale = InnerPlateScale});
    deck::Label(plate.Inset(20, 18), effect, 30,
                {.color = DeckArt::Amber, .overflow = Overflow::Wrap});

    const Rect text = plate.Moved(0, plate.height + 28);
    // The description starts 28 below the plate, and 30 is left under it. With a plate of 116 it
    // starts at 314, so the sheet is 344 plus the description's height.
    return text.y + 30 +
           deck::Paragraph(text, Caption("module", module.Chave, module.Descricao, "desc"), 28);
}

// Where a module's name lies in its row, between the icon and the counter.
constexpr struct {
    float left = 120;
    // The controls take up the last 258 of the row, so a name ends 12 before them.
    float right = 270;
} NameInset{};

// Each name fits its row on its own; a window narrower than 16:9, where many must shrink, gives
// them all the size that the most cramped one needs, so that the rows stay even.
TextSize NameSize(const std::vector<const ModuloDto*>& modules, float width) {
    constexpr TextSize Own{34, 24};
    if (!DeckFrame::Narrow()) return Own;
    constexpr int Smallest = 16;
    // The size carries over from one name to the next and only ever shrinks. If one name fits at
    // 30 and another needs 22, all get 22. At 16 the shrinking stops, even if a name is still too
    // wide.
    int size = Own.preferred;
    for (const ModuloDto* module : modules) {
        const std::string name = Caption("module", module->Chave, module->Nome);
        while (size > Smallest &&
               gui::TextWidth(name, DeckArt::Type(size, {.face = Face::Bold})) > width) {
            --size;
        }
    }
    return size;
}

}  // namespace

void BuildEditorUI::EditorModuloConteudo(const Rect& area, BuildSalvaDto& build) {
    // Must come before the counters below, which read the slots by position and need the full
    // list.
    NormalizarModulos(build);
    const Rect column = area.At(0, 0, 0.53f * area.width - 10, area.height);
    deck::Plate(column);

    // The 36 is two margins of 10 and two gaps of 8. A column 1036 wide gives three buttons of
    // about 333.
    const float buttonWidth = (column.width - 36) / ModuleFamilies.size();
    for (int family = 0; family < std::ssize(ModuleFamilies); ++family) {
        if (DrawFamilyButton(column.At(10 + family * (buttonWidth + 8), 10, buttonWidth, 96),
                             family, ContarNaCor(build, family), family == familiaSelecionada)) {
            // The list below is read after this loop, so it shows the new family in the same draw,
            // from its top.
            familiaSelecionada = family;
            scrollPrincipal = Vec2(0);
        }
    }

    const std::vector<const ModuloDto*> modules =
        CatalogoStore::ModulosDa(ModuleFamilies[familiaSelecionada].column);
    const float pitch = (area.height - 140) / ModulesInView;
    const Rect list =
        deck.Scroll(column.Inset(0, 116, 0, 0), scrollPrincipal, pitch * modules.size(),
                    "editor-modules", {.paging = false, .headerless = true});
    const TextSize names = NameSize(modules, list.width - NameInset.left - NameInset.right);
    for (int i = 0; i < std::ssize(modules); ++i) {
        DrawModuleRow({0, pitch * i + 6, list.width, pitch - 10}, i, *modules[i], names, build);
    }
    deck.EndScroll();

    EditorModuloLeitura(area.Inset(column.width + 20, 0, 0, 0));
}

void BuildEditorUI::DrawModuleRow(const Rect& row, int index, const ModuloDto& module,
                                  TextSize nameSize, BuildSalvaDto& build) {
    // The row is marked when its module is the one open in the reading panel.
    ReadableRow(row, olhando == module.Nome);
    deck.Icon(SquareIn(row, 20, std::min(row.height - 24, 76.0f)),
              ArtCache::IconeModulo(module.Chave));
    EditorText(row.Inset(NameInset.left, 0, NameInset.right, 0),
               Caption("module", module.Chave, module.Nome), nameSize, {.face = Face::Bold});
    // The target stops 258 short of the right edge, so a click on the minus or plus does not also
    // open the module's sheet.
    if (deck.Select(row.Inset(0, 0, 258, 0), ControlName("editor-module-read", index))) {
        Read(ModuleKind, module.Nome);
        scrollDetalhe = Vec2(0);
    }

    // At its largest, 72, the minus ends where the number begins, 186 from the right edge, and the
    // plus ends 12 from that edge.
    const float side = std::min(row.height - 24, 72.0f);
    // Taken before the buttons act, so after a click the number drawn is still the old one until
    // the next draw.
    const int count = ContarModulo(build, familiaSelecionada, module.Nome);
    if (EditorModuloControle(SquareIn(row, row.width - 258, side),
                             ControlName("editor-module-less", index), "−", count > 0)) {
        TirarModulo(build, familiaSelecionada, module.Nome);
        SalvarSeNecessario();
    }
    EditorText(row.At(row.width - 186, 0, 102, row.height), std::to_string(count), {36, 28},
               {.face = Face::Bold, .align = Align::MiddleCenter});
    // The limit is on the family and not on the module: six of one and four of another make ten,
    // and the plus is then disabled in every row.
    if (EditorModuloControle(SquareIn(row, row.width - 84, side),
                             ControlName("editor-module-more", index), "+",
                             ContarNaCor(build, familiaSelecionada) < SlotsPerModuleFamily)) {
        PorModulo(build, familiaSelecionada, module.Nome);
        SalvarSeNecessario();
    }
}

void BuildEditorUI::EditorModuloLeitura(const Rect& area) {
    // The scroll view needs its height before the sheet is drawn, so it uses the height measured
    // at the previous draw. A newly opened module therefore scrolls by the old height for one
    // draw. With nothing open, the height follows the area.
    if (olhando.empty()) alturaDetalhe = area.height - 90;
    const Rect view = deck.Scroll(area, scrollDetalhe, alturaDetalhe, "editor-reading",
                                  {.title = Textos::T("editor.deck.reading"), .titleFont = 34});
    if (olhando.empty()) {
        // If the name is not in the catalogue, the panel stays blank and keeps its last height.
        DrawNothingRead(view);
    } else if (const ModuloDto* module = ModuleNamed(olhando)) {
        alturaDetalhe = DrawModuleSheet(view.width, *module);
    }
    deck.EndScroll();
}

}  // namespace kvr
