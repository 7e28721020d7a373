/*
 * Finds the configuration that a replay had last applied to an operator by a given tick, and shows
 * it in a modal panel. Consultar produces the reading, DesenharAcesso offers it as a tappable
 * strip and copies it into the file's single state when tapped, and Desenhar then draws the panel
 * on each pass until Fechar clears that copy. Querying the events of another replay also closes
 * the panel. The texts come from the catalogue, with general wording where an id is unknown.
 */
#include "client/match-ui/hud/configuration_panel.h"

#include <algorithm>
#include <vector>

#include "client/core/stores/catalogo_store.h"
#include "client/match-ui/hud/hud_kit.h"
#include "client/match-ui/replay/event_index.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/content_labels.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {
namespace {

using Leitura = ReplayConfiguracaoUI::Leitura;

struct State {
    std::uint64_t source = 0;
    // Holding a value is what "open" means. It is a copy, so the panel keeps showing the tapped
    // reading while the playback moves on.
    std::optional<Leitura> open;
    Vec2 scroll{0};
} state;

struct Section {
    std::string heading;
    std::string body;
};

// Returns a pointer into the vector, valid only as long as that vector is left alone, or null for
// an unknown id.
template <class Record>
const Record* WithId(const std::vector<Record>& records, const std::string& id) {
    const auto found = std::ranges::find(records, id, &Record::Id);
    return found == records.end() ? nullptr : &*found;
}

// The index counts from zero and a negative one means the baseline, so index 0 is shown as phase
// 1.
std::string NomeFase(const ReplayConfiguracao& config) {
    return config.FaseIndice < 0 ? Textos::T("hud.config.baseline")
                                 : Textos::T("hud.config.phase", config.FaseIndice + 1);
}

std::string NomeDoutrina(const std::string& id) {
    const DoutrinaDto* doctrine = WithId(CatalogoStore::Atual().Doutrinas, id);
    return doctrine ? ContentText("doctrine", id, doctrine->Nome)
                    : Textos::T("hud.config.configuration");
}

std::string DoctrineExplanation(const std::string& id) {
    const DoutrinaDto* doctrine = WithId(CatalogoStore::Atual().Doutrinas, id);
    return doctrine ? CommandDeckContentLabels::DoctrineDescription(id, doctrine->Descricao)
                    : Textos::T("hud.config.unavailable");
}

std::string PhaseExplanation(const ReplayConfiguracao& config) {
    // Must come before the search: the baseline has no phase trigger to look up.
    if (config.FaseIndice < 0) return Textos::T("hud.config.baselineExplanation");
    const GatilhoFaseDto* trigger = WithId(CatalogoStore::GatilhosDeFase(), config.Gatilho);
    if (!trigger) return Textos::T("hud.config.unavailable");
    return Textos::T("hud.config.trigger", ContentText("trigger", trigger->Id, trigger->Nome),
                     config.Limiar, trigger->Descricao);
}

// The order here is the order on screen: doctrine, team doctrine, phase, tactical modules and a
// closing note. An unknown team doctrine or module adds no section, whereas the doctrine and the
// phase always have one, with substitute text if needed.
std::vector<Section> Secoes(const ReplayConfiguracao& config) {
    std::vector<Section> sections;
    sections.push_back({NomeDoutrina(config.Doutrina), DoctrineExplanation(config.Doutrina)});
    if (const auto* team = WithId(CatalogoStore::DoutrinasDeEquipe(), config.DoutrinaDeEquipe)) {
        sections.push_back({Textos::T("hud.config.team", team->Nome), team->Descricao});
    }
    sections.push_back({NomeFase(config), PhaseExplanation(config)});
    for (const std::string& id : config.ModulosTaticos) {
        if (const ModuloTaticoDto* tactic = WithId(CatalogoStore::ModulosTaticos(), id)) {
            sections.push_back({ContentText("tactical", id, tactic->Nome),
                                ContentText("tactical", id, tactic->Descricao, "desc")});
        }
    }
    if (config.ModulosTaticos.empty()) {
        sections.push_back({Textos::T("approved.build.modules"), Textos::T("approved.build.none")});
    }
    sections.push_back({Textos::T("hud.config.reading"), Textos::T("hud.config.noCausality")});
    return sections;
}

// Works in two passes, because the scroll view needs the total height before anything is drawn in
// it: first each text is measured and placed, then all are drawn.
void DrawSections(const Rect& viewport, const std::vector<Section>& sections) {
    struct Paragraph {
        Rect rect;
        // A view into the sections, which therefore have to stay alive until the drawing below is
        // done.
        std::string_view text;
        gui::TextStyle style;
    };
    const float width = std::max(60.0f, viewport.width - 18);
    std::vector<Paragraph> paragraphs;
    float y = 0;
    const auto add = [&](std::string_view text, gui::TextStyle style, float gapBelow) {
        // Set before measuring, or the height would be that of unwrapped text. With a heading 16
        // high and a body of 30, the body starts at 18 and the next heading at 59.
        style.wrap = true;
        const float height = gui::TextHeight(text, style, width);
        paragraphs.push_back({{0, y, width, height}, text, style});
        y += height + gapBelow;
    };
    for (const Section& section : sections) {
        add(section.heading, HudKit::Strong(), 2);
        add(section.body, HudKit::Body(), 11);
    }

    const Rect content(0, 0, width, std::max(viewport.height, y));
    state.scroll = gui::BeginScrollView(viewport, state.scroll, content, {.name = "configuration"});
    for (const Paragraph& p : paragraphs) gui::Label(p.rect, p.text, p.style);
    gui::EndScrollView();
}

void DrawHeading(const Rect& inner, const Leitura& reading) {
    // Whole seconds, rounded down: tick 3750 at 30 ticks per second gives 125, shown as 2 minutes
    // and 5 seconds. Consultar keeps Tps at 1 or more, so the division is defined.
    const int seconds = reading.Tique / reading.Tps;
    const std::string applied =
        Textos::T("hud.config.applied", reading.Operador, seconds / 60, seconds % 60);
    // The 100 units left free on the right make room for the close button that Desenhar places
    // there.
    HudKit::Label(inner.At(0, 0, inner.width - 100, 28), Textos::T("hud.config.title"),
                  HudKit::Title());
    HudKit::Label(inner.At(0, 30, inner.width - 100, 18), applied, HudKit::Caption());
    HudKit::Portrait(inner.At(3, 49, 55, 48), ArtCache::Retrato(reading.ChaveRetrato));
    HudKit::Label(inner.At(65, 50, inner.width - 72, 20),
                  NomeDoutrina(reading.Configuracao.Doutrina), HudKit::Strong());
    HudKit::Label(inner.At(65, 72, inner.width - 72, 23), applied, HudKit::Caption());
}

}  // namespace

std::optional<Leitura> ReplayConfiguracaoUI::Consultar(const ReplayEventIndex& eventos, int ator,
                                                       int tique, int tps, std::string_view nome,
                                                       std::string_view chaveRetrato) {
    // Stores the new serial and compares the old one in a single step, so the panel closes once
    // per change of replay and not on every query.
    if (std::exchange(state.source, eventos.Serial()) != eventos.Serial()) Fechar();

    const auto applied = eventos.ByActor(ReplayEventoTipo::Configuracao, ator, tique);
    // Goes from the newest event back and takes the first that can be decoded; an unreadable one
    // gives way to the configuration before it. Nothing after the given tick is considered.
    for (auto event = applied.rbegin(); event != applied.rend(); ++event) {
        if (auto config = ReplayConfiguracaoCodec::Ler(event->Rotulo)) {
            return Leitura{.Configuracao = std::move(*config),
                           .Tique = event->Tique,
                           .Tps = std::max(1, tps),
                           .Operador = std::string(nome),
                           .ChaveRetrato = std::string(chaveRetrato)};
        }
    }
    return std::nullopt;
}

bool ReplayConfiguracaoUI::Aberta() {
    return state.open.has_value();
}

void ReplayConfiguracaoUI::Fechar() {
    state.open.reset();
}

void ReplayConfiguracaoUI::DesenharAcesso(const Rect& rect, const std::optional<Leitura>& leitura) {
    if (!leitura) return;
    const ReplayConfiguracao& config = leitura->Configuracao;
    HudKit::Label(rect.At(16, rect.height - 26, rect.width - 32, 18),
                  Textos::T("hud.config.access", NomeFase(config), NomeDoutrina(config.Doutrina)),
                  HudKit::Type(9, {.color = HudKit::Amber}));
    if (gui::Button(rect, {.name = "hud-configuration", .tooltip = Textos::T("hud.config.open")})) {
        // Copies the reading and starts at the top, so the scroll position of an earlier reading
        // is not carried over.
        state.open = leitura;
        state.scroll = {0, 0};
    }
}

void ReplayConfiguracaoUI::Desenhar() {
    if (!state.open) return;
    HudKit::Veil(0.76f);
    const Rect page = MM_MobileLayout::Page(16);
    const Rect panel =
        Rect::Around(page.Center(), std::min(page.width, 454.0f), std::min(page.height, 286.0f));
    const Rect inner = HudKit::Modal(panel);
    if (HudKit::Button(inner.At(inner.width - 94, -5, 94, 50), "configuration-close",
                       Textos::T("hud.config.close"))) {
        // Has to leave at once: Fechar empties the state that the lines below dereference.
        return Fechar();
    }
    DrawHeading(inner, *state.open);
    // Starts below the heading block, whose portrait ends at 97.
    DrawSections(inner.Inset(0, 102, 0, 0), Secoes(state.open->Configuracao));

    // Comes last so that the close button and the scroll view handle the press first. A press
    // outside the panel closes it, and a press anywhere is then used up, which keeps it from
    // controls that run later in the same pass.
    if (gui::CurrentEvent().kind == gui::EventKind::Press) {
        if (!panel.Contains(gui::Pointer())) Fechar();
        gui::UseEvent();
    }
}

}  // namespace kvr
