// The operator laboratory: the view in which the hero codex edits its five drafts.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui-toolkit/command-deck/form_surface.h"
#include "sim/content/team_build.h"

namespace kvr {

// What is chosen for one role. Whatever is left empty follows the role's default.
struct CommandDeckLaboratoryDraft {
    std::string Heroi = {};
    const Rune* Vermelha = nullptr;
    const Rune* Verde = nullptr;
    const Rune* Azul = nullptr;
    std::vector<const Item*> Ordem = {};
    std::optional<HeroPersonality> Personalidade = {};
    std::optional<Ability> Protocolo = {};
};

enum class CommandDeckLaboratoryAction { Nenhuma, Voltar, Limpar, Salvar };

class CommandDeckLaboratoryUI {
public:
    using Draft = CommandDeckLaboratoryDraft;

    static constexpr std::array Routes = {HeroRole::Top, HeroRole::Jungle, HeroRole::Mid,
                                          HeroRole::Bot, HeroRole::Support};

    // Updates the shown role and the inspected hero in place. `build` assembles the team, which
    // can be saved only while it breaks no rule.
    CommandDeckLaboratoryAction Draw(HeroRole& route, const HeroDef*& inspected,
                                     const std::function<Draft&(HeroRole)>& getDraft,
                                     const std::function<TeamBuild()>& build);

    // Back to the top of the first tab.
    void Reset();

    // The role's hero with that id, else its first, else null.
    static const HeroDef* HeroFor(HeroRole role, std::string_view id);

private:
    enum class Tab { Operator, Modules, Gear, Personality, Protocol };

    // True when another role was chosen.
    bool DrawRoutes(const Rect& row, HeroRole& route);
    void DrawTabs(const Rect& row);
    CommandDeckLaboratoryAction DrawFooter(const std::vector<std::string>& problems);

    // laboratory_tabs.cpp
    void DrawOperatorTab(const Rect& area, HeroRole route, const HeroDef*& inspected, Draft& draft);
    bool DrawHeroRow(const Rect& row, const HeroDef& hero, bool inspected);
    void DrawKit(const Rect& area, const HeroDef& hero);
    void DrawRuneColumn(const Rect& area, int column, const Rune*& chosen);
    void DrawItemOrder(const Rect& area, std::vector<const Item*>& order);
    void DrawItemCatalogue(const Rect& area, std::vector<const Item*>& order);
    void DrawModulesTab(const Rect& area, Draft& draft);
    void DrawGearTab(const Rect& area, Draft& draft);
    void DrawPersonalityTab(const Rect& area, HeroRole route, Draft& draft);
    void DrawProtocolTab(const Rect& area, Draft& draft);

    DeckControls& Deck() { return surface.Deck; }

    CommandDeckFormSurface surface;
    Tab tab = Tab::Operator;
    Vec2 scrollList{0};
    Vec2 scrollDetail{0};
    Vec2 queueScroll{0};
    std::array<Vec2, 3> moduleScroll{};
};

}  // namespace kvr
