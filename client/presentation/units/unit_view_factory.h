// Builds the whole view of a unit: model, animator, bars and markers.
#pragma once

#include <string>
#include <vector>

#include "client/presentation/units/team_colors.h"
#include "client/presentation/units/unit_view.h"
#include "platform/math/color.h"
#include "sim/engine/enums.h"

namespace kvr {

class Unit;
struct ReplayUnidade;

class UnitViewFactory {
public:
    static constexpr Color SupplyDroneColor{1, 0.58f, 0.1f};
    static constexpr Color ExtractorContainerColor{0.2f, 0.78f, 0.92f};
    static constexpr Color Stone{0.46f, 0.45f, 0.43f};

    // The view stands at the origin. Broken rig data throws, and leaves nothing in the scene.
    static UnitView& Build(const Unit& unit);
    // The side of `perspective` is shown as Team1.
    static UnitView& Build(const ReplayUnidade& replay, TeamSide perspective);

    // The operators that have a rigged model.
    static std::vector<std::string> OperatorNames();

    static constexpr Color CorDoTime(TeamSide team) { return SideColor(team); }
    static Color TeamColor(const Unit& unit);

    static float ScaleFor(UnitType type);
    static float HeightFor(UnitType type);  // of the bars, before that scale
    static float KindScale(MinionKind kind);
};

}  // namespace kvr
