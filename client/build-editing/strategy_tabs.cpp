// The strategy tab, with the role doctrine and the tactical modules, and the protocol tab.
#include <algorithm>

#include "client/build-editing/build_editor_ui.h"
#include "client/build-editing/editor_kit.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/progression_system.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/content_labels.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {
namespace {

using namespace editor;

// Lets the player choose a role doctrine, equip tactical modules within the operator's unlocked
// slots, and select or clear one protocol. Each click writes into the build passed by reference
// and then calls SalvarSeNecessario. Doctrines and modules share one scrolled page of equal rows
// drawn by DrawOption, while protocol rows vary in height and are measured before the scroll
// opens. Both tabs keep their offset in scrollPrincipal.
constexpr float OptionGap = 16;

// A button with its description beside it. True when it is clicked.
bool DrawOption(const Rect& row, std::string_view id, std::string_view name,
                std::string_view description, const KitButton& state) {
    // The button takes 330 of the row, which leaves a gap of 10 before the description.
    const Rect plate = row.Inset(340, 0, 0, 0);
    deck::Plate(plate);
    EditorText(plate.Inset(14, 8), description, 26);
    return deck::Button(row.At(0, 0, 330, row.height), id, name,
                        {.primary = state.primary,
                         .enabled = state.enabled,
                         .caption = {.size = {28, 20}, .overflow = Overflow::Wrap},
                         .dimming = Dimming::FadedInk()});
}

// With no slot pending, and for an operator that has no mastery yet, every slot counts as open.
std::string SlotProgress(const OperatorMasteryState& mastery) {
    if (mastery.NextSlotXp > 0) return Textos::T("editor.deck.nextSlot", mastery.NextSlotXp);
    return Textos::T("editor.deck.allSlots");
}

// Holds one protocol's texts together with their measured height, so that the heights can be
// summed before anything is drawn. The fields are initialized in the order of their declaration:
// effectWidth reads effect, and height reads effect, lore and effectWidth, so those must stay
// declared before it.
struct ProtocolRow {
    static constexpr int EffectSize = 26;
    static constexpr int LoreSize = 23;
    static constexpr float Gap = 12;

    // The 44 is the top margin of 16, the 10 between the paragraphs and 18 below. An effect 60
    // high with a lore of 30 makes 134 and is raised to 142; an effect of 90 makes 164.
    ProtocolRow(const ProtocoloDto& protocol, float textWidth)
        : name(protocol.Nome),
          effect(CommandDeckContentLabels::ProtocolDescription(protocol.Chave, protocol.Efeito)),
          lore(
              PrimeiraFrase(CommandDeckContentLabels::ProtocolLore(protocol.Chave, protocol.Lore))),
          effectWidth(WidthKeepingTheTail(effect, EffectSize, textWidth)),
          height(std::max(142.0f, deck::ParagraphHeight(effectWidth, effect, EffectSize) +
                                      deck::ParagraphHeight(textWidth, lore, LoreSize) + 44)) {}

    // Needs the same textWidth that the constructor measured with, or the paragraphs would wrap
    // differently and no longer match the height.
    void Draw(const Rect& plate, float nameWidth, float textWidth) const {
        deck::Plate(plate);
        DeckControls::Icon(plate.At(16, 18, 90, 90), ArtCache::IconeProtocolo(name));
        EditorText(plate.At(122, 16, nameWidth - 122, 94), name, 30);
        Rect text = plate.At(nameWidth + 12, 16, textWidth, 0);
        // The effect's drawn height pushes the lore down, so a longer effect never runs into it.
        text.y += deck::Paragraph(text.At(0, 0, effectWidth, 0), effect, EffectSize) + 10;
        deck::Paragraph(text, lore, LoreSize, {.color = DeckArt::Muted});
    }

    std::string name;
    std::string effect;
    std::string lore;
    float effectWidth;
    float height;
};

}  // namespace

void BuildEditorUI::DesenharEstrategia(const Rect& area, BuildSalvaDto& build) {
    const std::vector<const DoutrinaDto*> doctrines = CatalogoStore::DoutrinasDa(rota);
    const float pitch = deck.Hit() + OptionGap;
    const std::size_t options = doctrines.size() + CatalogoStore::ModulosTaticos().size();
    // The 250 covers what is not a row: 58 above the doctrines, 112 above the modules and 80 to
    // spare at the foot. With a hit size of 60, three doctrines and five modules the page is 76 *
    // 8 + 250 = 858 high.
    const Rect page = deck.Scroll(area, scrollPrincipal, pitch * options + 250, "editor-strategy",
                                  {.title = Textos::T("editor.deck.strategy")});

    deck.Label({12, 0, page.width - 24, 48}, Textos::T("editor.deck.doctrine"), 32,
               {.face = Face::Bold});
    Rect row(0, 58, page.width, deck.Hit());
    for (const DoutrinaDto* doctrine : doctrines) {
        // A build that names no doctrine shows the catalogue's default as chosen. The default's id
        // is written to the build only once its button is clicked.
        const bool chosen =
            build.Doutrina.empty() ? doctrine->Padrao : build.Doutrina == doctrine->Id;
        if (DrawOption(row, ControlName("editor-doctrine", doctrine->Id),
                       Caption("doctrine", doctrine->Id, doctrine->Nome),
                       Caption("doctrine", doctrine->Id, doctrine->Descricao, "desc"),
                       {.primary = chosen})) {
            build.Doutrina = doctrine->Id;
            SalvarSeNecessario();
        }
        row.y += pitch;
    }
    // By now row.y has passed the last doctrine, so the modules start below however many there
    // are.
    DrawTacticalModules(page.Inset(0, row.y, 0, 0), build);
    deck.EndScroll();
}

void BuildEditorUI::DrawTacticalModules(const Rect& area, BuildSalvaDto& build) {
    // The slots belong to the current operator's mastery, not to the build, so the same build may
    // meet a different limit.
    const OperatorMasteryState mastery = ProgressionSystem::GetOperatorMastery(operador);
    deck.Label(area.At(12, 0, area.width - 24, 42),
               Textos::T("editor.deck.tactical", mastery.Xp, mastery.UnlockedTacticalSlots), 30,
               {.face = Face::Bold});
    deck.Label(area.At(12, 48, area.width - 24, 40), SlotProgress(mastery), 26,
               {.color = DeckArt::Muted});

    std::vector<std::string>& equipped = build.ModulosTaticos;
    Rect row = area.At(0, 112, area.width, deck.Hit());
    for (const ModuloTaticoDto& module : CatalogoStore::ModulosTaticos()) {
        // Searched again for each module, because an erase or a push_back in an earlier pass
        // invalidates iterators and changes how many slots are taken.
        const auto place = std::ranges::find(equipped, module.Id);
        const bool isEquipped = place != equipped.end();
        const bool slotFree = std::ssize(equipped) < mastery.UnlockedTacticalSlots;
        const std::string_view action = isEquipped ? "editor.deck.remove"
                                        : slotFree ? "editor.deck.equip"
                                                   : "editor.deck.locked";
        // An equipped module stays clickable even with no slot free, otherwise a full set could
        // never be changed. With two slots and two modules equipped, the others show as locked
        // until one is removed.
        if (DrawOption(row, ControlName("editor-tactical", module.Id),
                       Caption("tactical", module.Id, module.Nome) + "\n" + Textos::T(action),
                       Caption("tactical", module.Id, module.Descricao, "desc"),
                       {.primary = isEquipped, .enabled = isEquipped || slotFree})) {
            if (isEquipped) {
                equipped.erase(place);
            } else {
                equipped.push_back(module.Id);
            }
            SalvarSeNecessario();
        }
        // This step must equal the pitch with which DesenharEstrategia sized the page.
        row.y += row.height + OptionGap;
    }
}

void BuildEditorUI::DesenharProtocolos(const Rect& area, BuildSalvaDto& build) {
    const float buttonWidth = std::min(0.21f * area.width, 240.0f);
    const float nameWidth = std::min(0.29f * area.width, 360.0f);
    // What the name, the button and the gaps leave over, but at least 100. An area 1200 wide gives
    // 1200 - 348 - 240 - 56 = 556.
    const float textWidth = std::max(100.0f, area.width - nameWidth - buttonWidth - 56);

    // The rows are built in a first pass because the scroll needs the total height before the
    // first one is drawn. The second pass reuses them rather than measure the texts again.
    std::vector<ProtocolRow> rows;
    float height = 0;
    for (const ProtocoloDto& protocol : CatalogoStore::Atual().Protocolos) {
        height += rows.emplace_back(protocol, textWidth).height + ProtocolRow::Gap;
    }

    Rect plate = deck.Scroll(area, scrollPrincipal, height, "editor-protocols",
                             {.title = Textos::T("aba.protocolo")});
    for (int i = 0; i < std::ssize(rows); ++i) {
        // One rectangle walks down the list: its width stays as the scroll gave it, while its
        // height and top are set for each row.
        plate.height = rows[i].height;
        rows[i].Draw(plate, nameWidth, textWidth);
        // The build stores the protocol's name, so the match is by name and not by position or
        // key.
        const bool chosen = build.Protocolo == rows[i].name;
        // Centred on the row's own height: in a row of 142 with a hit size of 60 the button starts
        // 41 below the top.
        const Rect button = plate.At(plate.width - buttonWidth - 12,
                                     (plate.height - deck.Hit()) / 2, buttonWidth, deck.Hit());
        if (deck.Button(button, ControlName("editor-protocol", i),
                        Textos::T(chosen ? "editor.deck.clear" : "editor.deck.select"),
                        {.primary = chosen})) {
            build.Protocolo = chosen ? "" : rows[i].name;
            SalvarSeNecessario();
        }
        plate.y = plate.Bottom() + ProtocolRow::Gap;
    }
    deck.EndScroll();
}

}  // namespace kvr
