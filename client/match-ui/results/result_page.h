// The panels that the streamed and the local result screens share: the reading of the match, the
// squad and the actions. Each screen places them and gives its own measurements.
#pragma once

#include <array>
#include <map>
#include <span>

#include "client/core/stores/progression_system.h"
#include "client/match-ui/hud/build_readout.h"
#include "client/match-ui/results/result_choice.h"
#include "client/match-ui/results/result_figures.h"
#include "client/ui-toolkit/command-deck/deck_style.h"

namespace kvr::result {

// A figure and, under it, the key of its name.
struct Comparison {
    std::string value;
    std::string_view labelKey;
};

// "3-1"
std::string Versus(Tally tally);

struct Reading {
    std::array<Comparison, 3> columns;
    std::string text;
    std::optional<MatchRewards> reward;
    float rewardHeight = 0;
    std::string_view failure;  // why there is no reward; shown with a button to try again
};

// Offsets count from the team panel's corner, or from a row's.
struct TeamMetrics {
    float headingsTop = 0;
    float kdaRowsTop = 0;
    float rowsTop = 0;  // on the other tabs
    float portraitWidth = 0;
    float emblemLeft = 0;
    Vec2 emblemSize{};
    float nameLeft = 0;
    float nameShare = 0;  // of the panel's width
    float nameMaxWidth = 0;
    float nameTop = 0;
    float nameHeight = 0;
    int nameSize = 0;
    float laneTop = 0;
    float laneHeight = 0;
    int laneSize = 0;
    float dataMargin = 0;  // above and below a row's figures
    bool scoreBesideBuild = false;
    bool kdaFromReadout = false;
    Vec2 badgeSize{};
    int badgeTextSize = 0;
};

class Page {
public:
    Page(const TeamMetrics& metrics, int firstTab) : metrics(metrics), buildTab(firstTab) {}

    void Load(ResultFigures newFigures, std::span<const MatchBuildReadoutUI::Row> readout);

    // For another match: selects the operator to look at. The tab and the reading's scroll stay.
    void StartOver();

    const ResultFigures& Figures() const { return figures; }
    std::string Verdict() const;
    std::string Summary() const;

    // True when the player asks for the reward again.
    bool DrawReading(const Rect& area, const Reading& reading);
    void DrawTabs(const Rect& strip, float gap, int textSize);
    void DrawTeam(const Rect& area);
    EscolhaDeResultado DrawActions(const Rect& area, std::string_view controlPrefix) const;

private:
    // Copied from the readout, whose catalogue records do not outlive a change of language.
    struct ItemSlot {
        std::string name;
        std::string icon;
        int tier = 0;
    };

    struct Operator {
        HeroFigures hero;
        std::string portrait;
        std::string kda;
        std::string modules;
        std::string triggers;
        std::vector<ItemSlot> items;
    };

    void DrawOperator(const Rect& row, const Operator& shown, int position);
    void DrawBuild(const Rect& cell, const Operator& shown, Color ink);
    void DrawItems(const Rect& cell, std::span<const ItemSlot> items) const;
    float NameWidth(float panelWidth) const;
    Rect DataArea(const Rect& row) const;

    TeamMetrics metrics;
    ResultFigures figures;
    std::vector<Operator> squad;  // in lane order

    int buildTab;
    int selectedResultUnit = -1;
    Vec2 readingScroll{};
    std::map<int, Vec2> approvedDetailScrolls;
};

// Whether the player can afford another operator.
bool ContratoDisponivel();

}  // namespace kvr::result
