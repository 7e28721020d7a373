/*
 * Puts together a unit's scene object: a scaled root, the model with its animator, then bars and
 * markers, and last the UnitView that holds handles to them. A replay record takes the same path
 * by way of a temporary Unit, whose side has already been turned to suit the watcher. Sizes come
 * from one table, in which heights are measured before the root's scale is applied.
 */
#include "client/presentation/units/unit_view_factory.h"

#include <algorithm>

#include <fmt/core.h>

#include "client/presentation/units/character_models.h"
#include "client/presentation/units/objective_models.h"
#include "client/presentation/units/unit_markers.h"
#include "client/presentation/world/map_model_builder.h"
#include "contract/replay.h"
#include "platform/scene/scene.h"
#include "sim/content/hero_roster.h"
#include "sim/engine/enum_names.h"
#include "sim/engine/unit.h"

namespace kvr {
namespace {

struct Size {
    float scale;
    float height;
};

// The root's scale also acts on the height: a tower's bars hang at (9.5 + 1.2) * 0.7 = 7.49 world
// units. The last return serves a value that no case names.
constexpr Size SizeOf(UnitType type) {
    switch (type) {
        case UnitType::Minion: return {.scale = 0.35f, .height = 3.2f};
        case UnitType::Tower: return {.scale = 0.7f, .height = 9.5f};
        case UnitType::Inhibitor: return {.scale = 0.48f, .height = 6.5f};
        case UnitType::Nexus: return {.scale = 0.95f, .height = 8};
        case UnitType::Dragon: return {.scale = 0.95f, .height = 11};
        case UnitType::Demon: return {.scale = 0.95f, .height = 13};
        case UnitType::Hero: return {.scale = 0.36f, .height = 5.5f};
        case UnitType::JungleCamp: return {.scale = 1.15f, .height = 3.4f};
        case UnitType::Buff: return {.scale = 0.95f, .height = 5};
    }
    return {.scale = 0.4f, .height = 3};
}

constexpr std::string_view NameOf(TeamSide side) {
    if (side == TeamSide::Neutral) return "Neutral";
    return side == TeamSide::Team1 ? "Team1" : "Team2";
}

// Turns a recorded side number into the side to draw. Neutral has to be tested first, or it would
// fall to one of the teams. A recorded 1 means Team2, which is shown as Team1 when Team2 watches
// and as Team2 when Team1 does.
TeamSide ShownSide(int time, TeamSide perspective) {
    if (time == static_cast<int>(TeamSide::Neutral)) return TeamSide::Neutral;
    const TeamSide side = time == 1 ? TeamSide::Team2 : TeamSide::Team1;
    return side == perspective ? TeamSide::Team1 : TeamSide::Team2;
}

// The result may be null, as UnitViewParts allows; the view then skips its animator calls.
// Builders that take no colour choose their own.
UnitAnimator* BuildModel(SceneObject& root, const Unit& unit, Color color) {
    switch (unit.Type) {
        case UnitType::Minion: return &BuildMinion(root, unit.Kind, color);
        case UnitType::Tower: return &MapModelBuilder::BuildTower(root, color);
        case UnitType::Inhibitor: return &MapModelBuilder::BuildInhibitor(root, color);
        case UnitType::Nexus: return &MapModelBuilder::BuildNexus(root, color);
        case UnitType::Dragon: return &BuildSupplyDrone(root);
        case UnitType::Demon: return &BuildExtractorContainer(root);
        case UnitType::Hero: return BuildRiggedHero(root, unit.HeroName);
        case UnitType::JungleCamp: return &MapModelBuilder::BuildJungleCamp(root);
        case UnitType::Buff: return &MapModelBuilder::BuildBuff(root, unit.Reward);
    }
    return nullptr;
}

UnitViewParts BuildParts(SceneObject& root, const Unit& unit) {
    const Color color = UnitViewFactory::TeamColor(unit);
    const float height = SizeOf(unit.Type).height;

    UnitViewParts parts{.anim = BuildModel(root, unit, color)};
    // The height goes in unscaled, since bars and markers are children of the scaled root. The
    // charge bar depends on IsHero, but the selection ring below on the type.
    const BarFills fills = BuildBars(root, height, unit.IsHero);
    parts.barFill = fills.health;
    parts.manaFill = fills.charge;
    if (IsStructure(unit.Type)) parts.shield = BuildProtectionField(root, height, color);
    if (unit.Type == UnitType::Hero) parts.selectionMarker = BuildSelectionRing(root);
    return parts;
}

}  // namespace

UnitView& UnitViewFactory::Build(const Unit& unit) {
    // The kind counts for minions alone: a cannon minion gets 0.35 * 1.45 = 0.5075, while other
    // types keep their table scale.
    const float kindScale = unit.Type == UnitType::Minion ? KindScale(unit.Kind) : 1;
    SceneObject& root =
        Scene::Create(fmt::format("{}_{}_{}", ToString(unit.Type), NameOf(unit.Team), unit.Id),
                      nullptr, {.scale = Vec3(ScaleFor(unit.Type) * kindScale)});
    try {
        // The parts are built before the view component exists, so a failure among them leaves
        // just the root, with whatever already hangs from it, to be destroyed.
        return root.Add<UnitView>(unit.Id, unit.Type, unit.Team, BuildParts(root, unit));
    } catch (...) {
        root.Destroy();
        throw;
    }
}

UnitView& UnitViewFactory::Build(const ReplayUnidade& replay, TeamSide perspective) {
    // A type name that cannot be parsed is shown as a minion instead of stopping the replay.
    const UnitType type = ParseUnitType(replay.Tipo).value_or(UnitType::Minion);
    Unit standIn(replay.Id, type, ShownSide(replay.Time, perspective), SimVec2{},
                 std::max(replay.MaxHp, 1), /*damage=*/0, /*atkPeriod=*/30, Fix::Zero, Fix::Zero,
                 Fix::Zero);
    // Must agree with the type, because BuildParts reads this flag to decide on the charge bar.
    standIn.IsHero = type == UnitType::Hero;
    standIn.HeroName = replay.Nome;
    return Build(standIn);
}

std::vector<std::string> UnitViewFactory::OperatorNames() {
    std::vector<std::string> names;
    for (const HeroDef& hero : HeroRoster::Todos()) names.push_back(hero.Name);
    return names;
}

// The two big objectives have colours of their own, whatever side they are on.
Color UnitViewFactory::TeamColor(const Unit& unit) {
    if (unit.Type == UnitType::Demon) return ExtractorContainerColor;
    return unit.Type == UnitType::Dragon ? SupplyDroneColor : CorDoTime(unit.Team);
}

float UnitViewFactory::ScaleFor(UnitType type) {
    return SizeOf(type).scale;
}

// Multiply by ScaleFor to get world units: a nexus has 8 * 0.95 = 7.6.
float UnitViewFactory::HeightFor(UnitType type) {
    return SizeOf(type).height;
}

// A factor on top of ScaleFor, not a scale by itself.
float UnitViewFactory::KindScale(MinionKind kind) {
    switch (kind) {
        case MinionKind::Caster: return 0.85f;
        case MinionKind::Cannon: return 1.45f;
        case MinionKind::Super: return 1.5f;
        default: return 1;
    }
}

}  // namespace kvr
