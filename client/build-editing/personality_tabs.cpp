// The personality tab, with the build's six weights, and the phases tab, whose phases replace those
// weights while a trigger holds.
#include <algorithm>

#include <fmt/core.h>

#include "client/build-editing/build_editor_ui.h"
#include "client/build-editing/editor_kit.h"
#include "client/core/stores/catalogo_store.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/text/content_labels.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "contract/perfil_limites.h"

namespace kvr {
namespace {

using namespace editor;

// Edits the build's personality weights and its phases, each phase with its own full set of
// weights. Both tabs write straight into the build passed by reference, and a slider change goes
// through EditWeight, which asks for a save only when the value moved. The phases tab draws its
// list first and its settings second, because the list may add, remove or select a phase and the
// settings need the result. faseSelecionada, triggerPickerOpen and scrollDetalhe carry the state
// from one draw to the next.
constexpr int WeightCount = PersonalityTraits.size();
constexpr int NeutralWeight = 50;

std::vector<int> NeutralWeights() {
    return std::vector<int>(WeightCount, NeutralWeight);
}

// Returns a pointer into the catalogue's list, which the caller does not own, or null when the
// phase names a trigger that the catalogue lacks. TriggerName, RotuloDaFase and DrawThreshold each
// handle that null, so such a phase can still be drawn and given another trigger.
const GatilhoFaseDto* TriggerOf(const FasePersonalidadeDto& phase) {
    const std::vector<GatilhoFaseDto>& triggers = CatalogoStore::GatilhosDeFase();
    const auto found = std::ranges::find(triggers, phase.Gatilho, &GatilhoFaseDto::Id);
    return found == triggers.end() ? nullptr : &*found;
}

std::string TriggerName(const GatilhoFaseDto* trigger) {
    return trigger ? Caption("trigger", trigger->Id, trigger->Nome)
                   : Textos::T("editor.deck.invalidTrigger");
}

std::string RotuloDaFase(const FasePersonalidadeDto& phase) {
    const GatilhoFaseDto* trigger = TriggerOf(phase);
    // A trigger whose maximum is 1 leaves no threshold to choose, so its number is left out:
    // maximum 5 with value 3 gives the name followed by 3, maximum 1 gives the name alone.
    const bool counts = trigger && trigger->Maximo >= 2;
    return counts ? fmt::format("{} {}", TriggerName(trigger), phase.Valor) : TriggerName(trigger);
}

}  // namespace

void BuildEditorUI::DesenharPersonalidade(const Rect& area, BuildSalvaDto& build) {
    // A list that is too short is replaced whole, not padded, so the values it had are lost.
    // DesenharPesos needs this done first, since it indexes the weights up to WeightCount without
    // checking the size.
    if (build.Personalidade.size() < WeightCount) build.Personalidade = NeutralWeights();
    DesenharPesos(area, build.Personalidade, "editor-weights", scrollPrincipal);
}

void BuildEditorUI::DesenharPesos(const Rect& area, std::vector<int>& weights,
                                  std::string_view prefix, Vec2& scroll) {
    constexpr float Gutter = 30;
    // A narrow window stacks the weights in one column rather than squeeze each slider to a stub;
    // the panel keeps some of its width for its frame.
    constexpr float PanelFrame = 20;
    const bool squeezed =
        DeckFrame::Narrow() && !deck.WeightSlidesIn((area.width - PanelFrame - Gutter) / 2);
    // Two columns need room for two cells of three hit sizes plus 32 each, and the gutter: with a
    // hit size of 60 that is 212 * 2 + 30 = 454. A squeezed window gets one column even above that
    // width.
    const int columns = area.width >= (deck.Hit() * 3 + 32) * 2 + Gutter && !squeezed ? 2 : 1;
    const float pitch = std::max(170.0f, deck.Hit() + 60);
    // Rounds up: six weights in two columns give (6 + 1) / 2 = 3 rows, and five would give 3 as
    // well.
    const int rows = (WeightCount + columns - 1) / columns;  // a short last row counts
    const Rect grid =
        deck.Scroll(area, scroll, pitch * rows, prefix, {.title = Textos::T("aba.personalidade")});
    const float width = (grid.width - Gutter * (columns - 1)) / columns;
    for (int i = 0; i < WeightCount; ++i) {
        // Fills row by row: with two columns, weight 3 lands in row 1, column 1.
        const int row = i / columns;
        EditWeight({(width + Gutter) * (i % columns), pitch * row, width, pitch - 24}, prefix, i,
                   Textos::T(PersonalityTraits[i].explanationKey), weights[i]);
    }
    deck.EndScroll();
}

void BuildEditorUI::EditWeight(const Rect& row, std::string_view prefix, int index,
                               std::string_view explanation, int& weight) {
    const int value =
        deck.Weight(row, ControlName(prefix, index), Textos::T(PersonalityTraits[index].labelKey),
                    explanation, weight);
    // The slider is drawn on every pass, so without this test every pass would ask for a save.
    if (value == weight) return;
    weight = value;
    SalvarSeNecessario();
}

bool BuildEditorUI::AppendPhase(BuildSalvaDto& build) {
    const std::vector<GatilhoFaseDto>& triggers = CatalogoStore::GatilhosDeFase();
    if (triggers.empty()) return false;
    // The new phase starts from a copy of the build's weights, so it changes nothing in them until
    // it is edited, and later edits to the build do not reach it. A list of any other length than
    // WeightCount gives way to neutral weights. Saving is left to DrawPhaseList.
    const bool complete = build.Personalidade.size() == WeightCount;
    build.Fases.push_back({.Gatilho = triggers.front().Id,
                           .Valor = 1,
                           .Personalidade = complete ? build.Personalidade : NeutralWeights()});
    return true;
}

void BuildEditorUI::DesenharFases(const Rect& area, BuildSalvaDto& build) {
    const Rect list = area.At(0, 0, std::min(0.32f * area.width, 480.0f), area.height);
    const Rect settings = area.Inset(list.width + 24, 0, 0, 0);
    DrawPhaseList(list, build);

    // Counted after the list is drawn, since a click there may have changed the number. With three
    // phases and the last one selected, removing it leaves two and the clamp brings the index from
    // 2 to 1. With none left the index rests at 0 and the empty text is shown instead of indexing
    // the vector.
    const int count = build.Fases.size();
    faseSelecionada = Clamp(faseSelecionada, 0, std::max(count - 1, 0));
    if (count > 0) return DrawPhaseSettings(settings, build.Fases[faseSelecionada]);
    deck.Quiet(settings);
    deck.Paragraph(settings.Inset(18, 20), Textos::T("editor.deck.phaseEmpty"), 30);
}

void BuildEditorUI::DrawPhaseList(const Rect& area, BuildSalvaDto& build) {
    std::vector<FasePersonalidadeDto>& phases = build.Fases;
    const int count = phases.size();
    const float hit = deck.Hit();
    // Holds the title of 68, a gap of 4, the buttons and 8 before the next row. The scroll height
    // counts one row more than there are phases, for the button that adds one.
    const float pitch = hit + 80;
    const Rect list = deck.Scroll(area, scrollFila, pitch * (count + 1), "editor-phases",
                                  {.title = Textos::T("editor.deck.phases")});
    for (int i = 0; i < count; ++i) {
        const Rect title(0, pitch * i, list.width, 68);
        deck.Plate(title, i == faseSelecionada);
        // A narrow window leaves the row short of its one line: the caption shrinks towards it
        // before it wraps, and stands a little further in.
        constexpr TextSize WideCaption{25};
        constexpr TextSize NarrowCaption{25, 20};
        constexpr float WideInset = 12;
        constexpr float NarrowInset = 18;
        const bool narrow = DeckFrame::Narrow();
        deck.Label(title.Inset(narrow ? NarrowInset : WideInset, 2),
                   Textos::T("editor.deck.phase", i + 1) + " · " + RotuloDaFase(phases[i]),
                   narrow ? NarrowCaption : WideCaption, {.overflow = Overflow::Wrap});

        const Rect edit = title.At(0, title.height + 4, (list.width - 8) / 2, hit);
        if (deck.Button(edit, ControlName("editor-phase-select", i),
                        Textos::T("editor.deck.edit"))) {
            faseSelecionada = i;
            // The settings of another phase open at their top, not at the offset left by the
            // previous one.
            scrollDetalhe = Vec2(0);
        }
        if (deck.Button(edit.Moved(edit.width + 8, 0), ControlName("editor-phase-remove", i),
                        Textos::T("editor.deck.remove"))) {
            phases.erase(phases.begin() + i);
            SalvarSeNecessario();
            // The loop runs to the count taken before the removal, so going on would index past
            // the end of the shortened vector.
            break;
        }
    }
    // The order of the tests matters: at the limit the button is not even drawn, and AppendPhase
    // runs only on a click. The count from before the append is the index of the new phase, which
    // becomes the selected one.
    if (phases.size() < PerfilLimites::Fases &&
        deck.Button({0, pitch * count, list.width, hit}, "editor-phase-add",
                    Textos::T("editor.deck.newPhase")) &&
        AppendPhase(build)) {
        faseSelecionada = count;
        SalvarSeNecessario();
    }
    deck.EndScroll();
}

void BuildEditorUI::DrawPhaseSettings(const Rect& area, FasePersonalidadeDto& phase) {
    const float hit = deck.Hit();
    const int listed = triggerPickerOpen ? CatalogoStore::GatilhosDeFase().size() : 0;
    // Must match the steps in DrawTriggerPicker, one button and then a button plus 8 for each
    // trigger, or the rows below would overlap the open list. With a hit size of 60 and five
    // triggers it is 60 + 68 * 5 = 400.
    const float pickerHeight = hit + (hit + 8) * listed;
    // Grows as the scale falls: at scale 1 the floor of 80 beats 66, at 0.5 the row becomes 110
    // high.
    const float weightHeight = std::max(80.0f, 44 / deck.Scale() + 22);
    const Rect inner =
        deck.Scroll(area, scrollDetalhe, pickerHeight + hit + (weightHeight + 8) * WeightCount + 44,
                    "editor-phase-settings",
                    {.title = Textos::T("editor.deck.phase", faseSelecionada + 1)})
            .Inset(12, 0);

    DrawTriggerPicker(inner.At(0, 0, inner.width, hit), phase);
    const Rect threshold = inner.At(0, pickerHeight + 18, inner.width, hit);
    DrawThreshold(threshold, phase);

    // Stricter than the personality tab: a longer list is reset too, not only a shorter one.
    if (phase.Personalidade.size() != WeightCount) phase.Personalidade = NeutralWeights();
    for (int i = 0; i < WeightCount; ++i) {
        EditWeight(threshold.At(0, hit + 18 + (weightHeight + 8) * i, inner.width, weightHeight),
                   "editor-phase-weight", i, "", phase.Personalidade[i]);
    }
    deck.EndScroll();
}

void BuildEditorUI::DrawTriggerPicker(const Rect& button, FasePersonalidadeDto& phase) {
    if (deck.Button(button, "editor-trigger-picker",
                    Textos::T("editor.deck.trigger") + " · " + TriggerName(TriggerOf(phase)))) {
        triggerPickerOpen = !triggerPickerOpen;
    }
    if (!triggerPickerOpen) return;

    Rect row = button;
    for (const GatilhoFaseDto& trigger : CatalogoStore::GatilhosDeFase()) {
        // Moves before drawing, so the first trigger falls below the picker's own button.
        row.y += row.height + 8;
        if (deck.Button(row, ControlName("editor-trigger", trigger.Id), TriggerName(&trigger),
                        {.primary = trigger.Id == phase.Gatilho})) {
            phase.Gatilho = trigger.Id;
            // The old threshold may lie beyond the new trigger's range: a value of 7 under a
            // maximum of 3 becomes 3.
            phase.Valor = Clamp(phase.Valor, 1, trigger.Maximo);
            triggerPickerOpen = false;
            SalvarSeNecessario();
        }
    }
}

void BuildEditorUI::DrawThreshold(const Rect& row, FasePersonalidadeDto& phase) {
    const GatilhoFaseDto* trigger = TriggerOf(phase);
    // With an unknown trigger the threshold cannot be raised, though a value above 1 can still be
    // lowered.
    const int maximum = trigger ? trigger->Maximo : 1;
    const float side = row.height;
    const bool less = deck.Button(SquareIn(row, 0, side), "editor-phase-threshold-less", "-",
                                  {.enabled = phase.Valor > 1});
    const bool more =
        deck.Button(SquareIn(row, row.width - side, side), "editor-phase-threshold-more", "+",
                    {.enabled = phase.Valor < maximum});
    deck.Label(row.Inset(side + 12, 0), RotuloDaFase(phase), 27,
               {.align = Align::MiddleCenter, .overflow = Overflow::Wrap});
    if (!less && !more) return;
    // The step is not clamped here; the range from 1 to the maximum rests on the enabled flags of
    // the two buttons. The label above was drawn with the old value and shows the new one at the
    // next draw.
    phase.Valor += more ? 1 : -1;
    SalvarSeNecessario();
}

}  // namespace kvr
