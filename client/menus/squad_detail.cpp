/*
 * Draws the right side of the squad screen from a `SquadLane` alone and keeps no state between
 * passes. `DesenharOperador` paints the portrait, and `DesenharDetalhe` draws either the
 * operator's dossier or the prompt to choose one on the same stage. The portrait has to come
 * first, because the dossier darkens what lies beneath its text. Both layouts end in the same edit
 * button, whose result goes back to the caller.
 */
#include "client/menus/squad_detail.h"

#include <algorithm>

#include "base/text.h"
#include "client/core/stores/catalogo_store.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"

namespace kvr::squad {
namespace {

constexpr Color Shade{0.012f, 0.015f, 0.014f, 0.94f};
constexpr std::size_t ModulesShown = 3;

// Prefers the lore, then what follows the first comma of the name, then the subtype: "Vulcan,
// Keeper of the Forge" without lore gives "Keeper of the Forge".
std::string SubtitleOf(const OperadorDto& operador) {
    if (!IsBlank(operador.Lore)) return operador.Lore;
    const std::size_t comma = operador.Nome.find(',');
    return comma == std::string::npos ? operador.Subtipo : Trim(operador.Nome.substr(comma + 1));
}

// A build names its modules but the icons go by `Chave`, so this searches the catalogue family by
// family and takes the first match. An unknown name gives null.
const Texture* IconeModulo(std::string_view nome) {
    for (const ModuleFamily& family : ModuleFamilies) {
        for (const ModuloDto* modulo : CatalogoStore::ModulosDa(family.column)) {
            if (modulo->Nome == nome) return ArtCache::IconeModulo(modulo->Chave);
        }
    }
    return nullptr;
}

void DesenharModulos(const Rect& strip, const SquadLane& lane) {
    const std::string summary = Textos::T("equipe.perfilResumo", lane.PerfilDaPersonalidade());
    const std::vector<std::string> names = lane.DistinctModules();
    if (names.empty()) {
        deck::Label(strip, Textos::T("equipe.modulosAdaptativos"), {24, 20},
                    {.color = DeckArt::Muted, .overflow = Overflow::Ellipsis, .tooltip = summary});
    }
    // With no names this runs zero times, so the label above stands alone. Names past the third
    // get neither icon nor tooltip.
    for (std::size_t i = 0; i < std::min(names.size(), ModulesShown); ++i) {
        const Rect square = strip.At(49 * i, 0, 39, 39);
        DeckArt::Fit(square, IconeModulo(names[i]));
        gui::Tooltip(square, names[i] + " · " + summary);
    }
}

bool EditButton(const Rect& rect, float fontSize) {
    return DeckArt::Button(rect, "squad-edit", Textos::T("equipe.editarBuild"),
                           {.icon = CommandIcon::Edit, .fontSize = fontSize});
}

// `lane.operador` must not be null here; `DesenharDetalhe` checks it.
bool DrawDossier(const Rect& column, const SquadLane& lane) {
    const OperadorDto& operador = *lane.operador;
    const float width = column.width;
    const LabelStyle heading{.face = Face::Display, .overflow = Overflow::Ellipsis};
    IndustrialGlyph::Draw(column.At(-36, 370, width + 170, 440), Glyph::ReadingShade, Shade);

    deck::Label(column.At(0, 400, width, 76), ToUpper(lane.OperatorName()), {64, 36}, heading);
    deck::Label(column.At(0, 471, width, 38), ToUpper(SubtitleOf(operador)), {29, 23},
                {.overflow = Overflow::Ellipsis, .tooltip = operador.Lore});
    deck::Rule(column.At(0, 514, width, 2));

    DeckArt::Fit(column.At(0, 526, 42, 46), ArtCache::IconeRota(lane.rota), DeckArt::Ink);
    deck::Label(column.At(56, 526, width - 56, 46), ToUpper(operador.Subtipo), 29,
                {.face = Face::Bold, .overflow = Overflow::Ellipsis, .tooltip = operador.Funcao});
    deck::AttributeGrid({column.x, 586}, operador,
                        {.cell = {210, 31},
                         .pitch = {250, 33},
                         .valueWidth = 50,
                         .labelSize = {24, 20},
                         .valueSize = 26,
                         .capitals = true,
                         .downFirst = true});
    // Cells are 210 wide at a pitch of 250, so the gap runs from 210 to 250 and this line stands
    // in its middle.
    deck::Rule(column.At(230, 586, 2, 98));
    deck::Rule(column.At(0, 692, width, 2));

    deck::Label(column.At(0, 707, width - 272, 34), lane.NomeDaBuild(), {26, 22}, heading);
    DesenharModulos(column.At(0, 744, width - 272, 39), lane);
    return EditButton(column.At(width - 252, 711, 252, 78), 27);
}

bool DrawVacancy(float centre, const SquadLane& lane) {
    const auto centred = [centre](float y, float width, float height) {
        return Rect(centre - width / 2, y, width, height);
    };
    IndustrialGlyph::Draw(centred(510, 740, 278), Glyph::ReadingShade, Shade.WithAlpha(0.78f));

    const Rect frame = centred(258, 260, 260);
    deck::Plate(frame, {.materialScale = 0.45f});
    IndustrialGlyph::Draw(frame.Inset(22), Glyph::Brackets, DeckArt::Muted);
    IndustrialGlyph::Draw(frame.Inset(58), Glyph::Bust, {0.36f, 0.37f, 0.35f});
    IndustrialGlyph::Draw(frame.At(166, 58, 40, 40), Glyph::Plus, DeckArt::Amber);

    deck::Label(centred(530, 640, 74), ToUpper(Textos::T("equipe.escolher")), {64, 34},
                {.face = Face::Display, .align = Align::MiddleCenter});
    deck::Label(centred(604, 560, 88), Textos::T("equipe.escolherRotaAjuda", NomeDaRota(lane.rota)),
                27, {.align = Align::MiddleCenter, .overflow = Overflow::Wrap});
    return EditButton(centred(710, 310, 78), 29);
}

}  // namespace

void DesenharOperador(const Rect& stage, const SquadLane& lane) {
    if (!lane.operador) return;
    const deck::PortraitArt art = deck::PortraitOf(*lane.operador);
    // The stage starts after the lane list, so its right edge, not its width, tells how wide the
    // screen is.
    if (stage.Right() >= WideScreen) {
        deck::Portrait(art.isFigure ? stage.At(190, 3, 830, 808) : stage.At(190, 130, 830, 650),
                       art);
    } else {
        // Keeps 20 free on the right: a stage 900 wide gives a width of 670 at x 210, one 600 wide
        // gives 536 at x 44.
        const float width = std::min(stage.width - 64, 670.0f);
        deck::Portrait(stage.At(stage.width - width - 20, 130, width, 681), art);
    }
}

bool DesenharDetalhe(const Rect& stage, const SquadLane& lane) {
    // Also taken when an operator is chosen but the catalogue doesn't know it. The centre stops
    // moving at 390, reached at a stage width of about 929.
    if (!lane.operador) return DrawVacancy(stage.x + std::min(0.42f * stage.width, 390.0f), lane);
    return DrawDossier(stage.At(42, 0, std::min(stage.width - 70, 560.0f), stage.height), lane);
}

}  // namespace kvr::squad
