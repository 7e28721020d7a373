// How each operator of a team is built and how it is doing, as far as the viewer may know.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contract/time_dto.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"

namespace kvr {

class Match;
class ReplayPlayback;
struct ItemDto;

class MatchBuildReadoutUI {
public:
    struct Row {
        int Id = -1;
        std::string Name;
        std::string Portrait;
        std::string Stats;
        std::string Kda;
        std::string Modules;
        std::string Triggers;
        std::vector<const ItemDto*> Items;  // the catalogue's; never null
        bool PrivateAvailable = false;      // an empty view means "none" rather than "hidden"
        bool EndLoadout = false;            // the items are those held at the end of the match
        std::vector<std::string> PlannedItems;
        std::vector<FasePersonalidadeDto> Phases;
    };

    // The views of DrawDetails. A bar without the KDA tab numbers its tabs from ItemsTab, as 0.
    static constexpr int KdaTab = 0;
    static constexpr int ItemsTab = 1;
    static constexpr int ModulesTab = 2;
    static constexpr int TriggersTab = 3;
    static constexpr std::array<std::string_view, 4> TabKeys = {
        "approved.build.kda", "approved.build.items", "approved.build.modules",
        "approved.build.triggers"};

    // The rows of `team` as the side `own` sees them.
    static std::vector<Row> Local(const Match& m, int team, int own, bool postGame);
    static std::vector<Row> Replay(const ReplayPlayback& p, int team, int own, bool postGame);

    // Both return the new selection. Their controls are named control + "-" + the tab's number or
    // the row's id.
    [[nodiscard]] static int Tabs(const Rect& r, std::string_view control, int selected, bool kda);
    static int DrawRows(const Rect& viewport, std::string_view control, std::span<const Row> rows,
                        int tab, Vec2& scroll, int selected, bool kda);

    static void DrawDetails(const Rect& r, const Row& row, int tab, Color ink);

    static std::string Trigger(std::string_view id, int value);
    static std::string ModuleSlots(std::span<const std::string> slots, std::string_view fallback);
    static std::string ModuleName(std::string_view name, int color);

    static void Reset();
};

}  // namespace kvr
