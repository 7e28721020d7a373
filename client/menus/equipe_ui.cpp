/*
 * Draws the squad screen anew on each call and turns clicks into profile changes or requests for
 * the caller. Desenhar counts the ready lanes once, and the header and the footer both use that
 * one result. A doctrine change is written straight into the shared profile. A wish to edit a lane
 * or find a match is left in a public field, and the back click is the return value. Abrir has to
 * come first, because it is what gives the screen a profile to dereference.
 */
#include "client/menus/equipe_ui.h"

#include <algorithm>

#include "base/text.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/menus/squad_detail.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {
namespace {

constexpr int LaneCount = Rotas.size();

// Holds only a view of the missing lane's name, so the string behind it has to last until
// DrawStatus has formatted it.
struct Readiness {
    int ready = 0;
    std::string_view firstMissing;
};

// Walks the lanes in Rotas order. An empty firstMissing doubles as "none found yet", so later gaps
// don't replace the first: with the second and fourth of five lanes unready, ready is 3 and the
// name is the second lane's.
Readiness RotasProntas(const PerfilDto& perfil) {
    Readiness lanes;
    for (const std::string_view rota : Rotas) {
        if (SquadLane(perfil, rota).Ready()) {
            ++lanes.ready;
        } else if (lanes.firstMissing.empty()) {
            lanes.firstMissing = NomeDaRota(rota);
        }
    }
    return lanes;
}

void SelecionarDoutrina(PerfilDto& perfil, const DoutrinaEquipeDto& doctrine) {
    // The default doctrine is stored as an empty id, which DesenharDoutrinaDeEquipe reads back as
    // whichever entry is marked Padrao.
    perfil.DoutrinaDeEquipe = doctrine.Padrao ? "" : doctrine.Id;
    // Compares addresses, not contents: an equal copy of the stored profile is not saved.
    if (&perfil == PerfilStore::Atual().get()) PerfilStore::Salvar();
}

bool DoctrineArrow(const Rect& rect, std::string_view control, std::string_view tooltipKey,
                   DeckArt::Facing facing) {
    DeckArt::Icon(rect.Inset(8), CommandIcon::Arrow,
                  deck::Hot(rect, control) ? DeckArt::Ink : DeckArt::Muted, facing);
    return gui::Button(rect, {.name = control, .tooltip = Textos::T(tooltipKey)});
}

void DesenharDoutrinaDeEquipe(const Rect& rect, PerfilDto& perfil) {
    constexpr float Arrow = 64;
    const std::vector<DoutrinaEquipeDto>& doctrines = CatalogoStore::DoutrinasDeEquipe();
    // An empty catalogue has to stop here, since the wrap below divides by the size and the labels
    // index the list.
    if (doctrines.empty()) return;
    const auto current = std::ranges::find_if(doctrines, [&](const DoutrinaEquipeDto& doctrine) {
        return perfil.DoutrinaDeEquipe.empty() ? doctrine.Padrao
                                               : doctrine.Id == perfil.DoutrinaDeEquipe;
    });
    // An id that the catalogue doesn't have shows the first doctrine, but the profile keeps its
    // old value until an arrow is clicked.
    int index = current == doctrines.end() ? 0 : current - doctrines.begin();

    const bool previous = DoctrineArrow(rect.At(0, 0, Arrow, Arrow), "squad-doctrine-previous",
                                        "equipe.anteriorDoutrina", DeckArt::Facing::Normal);
    const bool next =
        DoctrineArrow(rect.At(rect.width - Arrow, 0, Arrow, Arrow), "squad-doctrine-next",
                      "equipe.proximaDoutrina", DeckArt::Facing::Reverse);
    if (previous || next) {
        // Wraps at both ends: with four doctrines, previous from 0 gives -1 and so 3, and next
        // from 3 gives 4 and so 0. This runs before the labels, so they show the new choice at
        // once.
        index = FloorMod(index + (next ? 1 : -1), doctrines.size());
        SelecionarDoutrina(perfil, doctrines[index]);
    }

    // The text may reach 8 units into each arrow's square, the margin that the arrow icon leaves
    // blank.
    const Rect between = rect.Inset(Arrow - 8, 0);
    deck::Label(between.At(0, -4, between.width, 26), Textos::T("equipe.doutrina"), 21,
                {.color = DeckArt::Muted, .align = Align::MiddleCenter});
    deck::Label(between.At(0, 20, between.width, 30), ToUpper(doctrines[index].Nome), {23, 20},
                {.align = Align::MiddleCenter,
                 .overflow = Overflow::Ellipsis,
                 .tooltip = doctrines[index].Descricao});
}

bool DesenharCabecalho(float width, PerfilDto& perfil, int ready) {
    const bool back =
        DeckArt::Button({28, 18, 224, 76}, "squad-back", Textos::T("equipe.voltarLabel"),
                        {.icon = CommandIcon::Arrow});
    // The brand runs from 252, where the back button ends, to 664, and the right-hand block starts
    // at width - 368. Below a width of 1032 the two would overlap.
    if (width >= squad::WideScreen) {
        const Rect brand(252, 14, 412, 62);
        deck::Plate(brand);
        deck::Label(brand.Inset(28, 0), "KARVU VELLOMAR", {32, 20},
                    {.face = Face::Display, .align = Align::MiddleCenter});
    }

    const Rect block(width - 368, 0, 368, 126);
    deck::Plate(block);
    deck::Label(block.At(30, 8, 204, 56), Textos::T("equipe.titulo"), {46, 20},
                {.face = Face::Display});
    deck::Label(block.At(238, 8, 100, 56), Format("{0} / {1}", ready, LaneCount), {34, 20},
                {.face = Face::Display, .color = DeckArt::Amber, .align = Align::MiddleRight});
    DesenharDoutrinaDeEquipe(block.At(6, 65, 356, 61), perfil);
    return back;
}

// True when it is clicked.
bool DesenharLinha(const Rect& row, const SquadLane& lane, bool selected) {
    const std::string control = std::string("squad-route-").append(lane.rota);
    // Only a selected lane with an operator gets the full ochre plate and the ink meant for it. A
    // selected empty lane has a faint plate, keeps the normal ink and shows its name in amber.
    const bool onOchre = selected && lane.operador;
    const Color ink = onOchre ? DeckArt::SelectedInk : DeckArt::Ink;
    const Color laneInk = onOchre ? ink : selected ? DeckArt::Amber : DeckArt::Muted;
    if (selected) {
        deck::Plate(row, {.ochre = true, .coreExposure = onOchre ? 1 : 0.16f});
    } else {
        deck::Plate(row,
                    {.tint = deck::Hot(row, control) ? Color(1.13f, 1.13f, 1.1f) : Color::White()});
    }

    // The portrait strip stops growing at 200: a row of 400 gives 156, one of 540 gives 200 rather
    // than 210.6. The icon and the text are placed from it, so they move along with it.
    const float strip = std::min(0.39f * row.width, 200.0f);
    if (lane.operador) {
        const Rect picture = row.At(16, 7, strip - 16, 112);
        gui::Fill(picture, Color::Black());
        deck::Portrait(picture, deck::PortraitOf(*lane.operador), deck::Framing::Chest);
    }
    DeckArt::Fit(row.At(strip + 6, 17, 46, 46), ArtCache::IconeRota(lane.rota), ink);

    const Rect lines = row.Inset(strip + 70, 0, 18, 0);
    const std::string& laneName = NomeDaRota(lane.rota);
    deck::Label(lines.At(0, 13, lines.width, 29), ToUpper(laneName), {23, 20},
                {.color = laneInk, .overflow = Overflow::Ellipsis});
    deck::Label(lines.At(0, 40, lines.width, 44), lane.OperatorName(), {34, 25},
                {.face = Face::Display, .color = ink, .overflow = Overflow::Ellipsis});
    deck::Label(lines.At(0, 83, lines.width, 29), lane.NomeDaBuild(), {22, 20},
                {.color = ink, .overflow = Overflow::Ellipsis});
    // Covers the whole row and shares its control name with the hover test above, so the tint and
    // the click belong to the same area.
    return gui::Button(row,
                       {.name = control, .tooltip = Textos::T("equipe.selecionarRota", laneName)});
}

void DrawStatus(const Rect& text, const Readiness& lanes) {
    const Rect mark(97, 831, 83, 83);
    const int missing = LaneCount - lanes.ready;
    if (missing == 0) {
        DeckArt::Icon(mark, CommandIcon::Ready, DeckArt::ReadyInk);
        deck::Label(text, ToUpper(Textos::T("equipe.completa")), 32,
                    {.face = Face::Display, .color = DeckArt::ReadyInk});
        return;
    }
    // With one lane missing the message names it, otherwise it gives the number: four ready passes
    // 4, 5 and the name, three ready passes 3, 5 and 2.
    const std::string status =
        missing == 1 ? Textos::T("equipe.prontas", lanes.ready, LaneCount, lanes.firstMissing)
                     : Textos::T("equipe.prontasPlural", lanes.ready, LaneCount, missing);
    IndustrialGlyph::Draw(mark.Inset(8), Glyph::Squad, DeckArt::Muted);
    deck::Label(text, ToUpper(status), 24, {.face = Face::Display, .overflow = Overflow::Wrap});
}

// True when the player asks for a match.
bool DesenharRodape(float width, const Readiness& lanes) {
    deck::Plate({0, 811, width, 113});
    const float buttonWidth = std::min(0.39f * width, 604.0f);
    const Rect find(width - buttonWidth - 51, 825, buttonWidth, 87);
    // The status ends 30 units before the button. At a width of 1600 the button is 604 wide from
    // 945, so the text runs from 185 to 915.
    DrawStatus({185, 830, find.x - 215, 78}, lanes);
    return deck::Button(
        find, "squad-find-match", Textos::T("menu.buscar"),
        {.primary = true,
         .enabled = lanes.ready == LaneCount,
         .caption = {.size = {width < 1400 ? 35 : 42, 24}, .glyph = Glyph::Squad, .margin = 23},
         .dimming = {.coreExposure = 0.62f, .ink = Color(0.12f, 0.13f, 0.12f)}});
}

}  // namespace

void EquipeUI::Abrir(std::shared_ptr<PerfilDto> perfilAtual) {
    // A null profile is replaced here because Desenhar dereferences perfil without a test.
    perfil = perfilAtual ? std::move(perfilAtual) : std::make_shared<PerfilDto>();
    RotaParaEditar.clear();
    PediuPartida = false;
    Aberto = true;
}

bool EquipeUI::SelecionarRota(std::string_view rota) {
    const auto found = std::ranges::find(Rotas, rota);
    if (found == Rotas.end()) return false;
    // Set only from a position found in Rotas, which keeps RotaSelecionada's index in range.
    selectedRoute = found - Rotas.begin();
    return true;
}

bool EquipeUI::Desenhar() {
    if (!Aberto) return false;
    // Cleared before the art check, so a call that can't draw doesn't repeat an old request.
    RotaParaEditar.clear();
    PediuPartida = false;
    if (!DeckArt::Ready()) return false;

    // Five rows and a footer fill the height exactly, so there is no room to enlarge anything.
    const DeckFrame frame({.interfaceFactor = false});
    const float width = frame.Bounds().width;
    const float listWidth = Clamp(0.3074f * width, 388, 540);
    const Rect stage = frame.Bounds().Inset(listWidth, 0, 0, 0);
    const Readiness lanes = RotasProntas(*perfil);
    // Taken before the rows are drawn. A click on a row changes selectedRoute, but the stage, the
    // detail and RotaParaEditar stay with this lane until the next call.
    const SquadLane selected(*perfil, RotaSelecionada());

    squad::DesenharOperador(stage, selected);
    const bool back = DesenharCabecalho(width, *perfil, lanes.ready);
    for (int i = 0; i < LaneCount; ++i) {
        // Rows start at 119, 255, 391, 527 and 663, and the last ends at 789, above the footer's
        // 811.
        const Rect row(0, 119 + 136 * i, listWidth, 126);
        if (DesenharLinha(row, {*perfil, Rotas[i]}, i == selectedRoute)) selectedRoute = i;
    }
    if (squad::DesenharDetalhe(stage, selected)) RotaParaEditar = selected.rota;
    PediuPartida = DesenharRodape(width, lanes);
    return back;
}

}  // namespace kvr
