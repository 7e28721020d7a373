/*
 * Assembles the supply drone and the extractor container and hands their moving parts to the
 * component that drives them. BuildBody loads the packaged model and fits it to its footprint, or
 * builds a reserve from primitives, and then paints either one. After that PartsNamed collects
 * rotors, turrets and launchers by name. Part names are therefore a contract: renaming one, in a
 * model or a reserve, can change its material or leave it without motion.
 */
#include "client/presentation/units/objective_models.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "client/presentation/units/primitives.h"
#include "client/presentation/units/unit_view_factory.h"
#include "client/presentation/world/surface_materials.h"
#include "platform/app/log.h"
#include "platform/render/model.h"

namespace kvr {
namespace {

constexpr Color Stone = UnitViewFactory::Stone;

struct Objective {
    std::string_view resource;
    std::string_view name;
    float span;  // of its footprint, in the root's units
    // Degrees about the vertical axis. Like the span, it applies to the packaged model only; a
    // reserve is built at its final size.
    float yaw;
    Color accent;
    // Called only when the model cannot be loaded. It returns the new body, a child of the root.
    SceneObject& (*buildReserve)(SceneObject& root);
};

SceneObject& BuildReserveDrone(SceneObject& root) {
    SceneObject& drone = root.AddChild("DroneSuprimentosFallback");
    AddPrimitive(drone, Shape::Cube, Stone,
                 {.position = {0, 2.2f, 0}, .scale = {3.4f, 0.8f, 2.2f}});
    AddPrimitive(drone, Shape::Cube, Stone,
                 {.position = {0, 1.45f, 0}, .scale = {2.1f, 0.7f, 1.3f}});
    for (const float x : {-2.1f, 2.1f}) {
        for (const float z : {-1.5f, 1.5f}) {
            // The name starts with "Rotor_" so that BuildSupplyDrone finds it. Both crossed blades
            // hang from this empty pivot and spin as one.
            SceneObject& rotor = drone.AddChild("Rotor_Fallback", {.position = {x, 2.55f, z}});
            AddPrimitive(rotor, Shape::Cube, Stone, {.scale = {1.4f, 0.08f, 0.12f}});
            AddPrimitive(rotor, Shape::Cube, Stone, {.scale = {0.12f, 0.08f, 1.4f}});
        }
    }
    return drone;
}

SceneObject& BuildReserveContainer(SceneObject& root) {
    SceneObject& container = root.AddChild("ContainerExtratorFallback");
    AddPrimitive(container, Shape::Cube, Stone,
                 {.position = {0, 1.8f, 0}, .scale = {5.5f, 2.7f, 3.4f}});
    for (const float x : {-1.5f, 1.5f}) {
        // The prefix "DefenseTurret_" makes this a turret for BuildExtractorContainer. The barrel
        // is its child and lies along z, so it turns with the turret.
        SceneObject& turret =
            container.AddChild("DefenseTurret_Fallback", {.position = {x, 3.7f, 0}});
        AddPrimitive(turret, Shape::Cube, Stone, {.scale = {1.1f, 0.6f, 0.9f}});
        AddPrimitive(
            turret, Shape::Cylinder, Stone,
            {.position = {0, 0, 0.9f}, .rotation = Euler(90, 0, 0), .scale = {0.12f, 0.9f, 0.12f}});
    }
    return container;
}

constexpr Objective SupplyDrone{.resource = "Models/Objectives/drone-suprimentos",
                                .name = "Drone de Suprimentos",
                                .span = 7.5f,
                                .yaw = 0,
                                .accent = UnitViewFactory::SupplyDroneColor,
                                .buildReserve = BuildReserveDrone};

constexpr Objective ExtractorContainer{.resource = "Models/Objectives/container-extrator",
                                       .name = "Contêiner do Extrator",
                                       .span = 8.5f,
                                       .yaw = 28,
                                       .accent = UnitViewFactory::ExtractorContainerColor,
                                       .buildReserve = BuildReserveContainer};

// Scales the model to its footprint and stands it on the root.
void Fit(SceneObject& model, SceneObject& root, float span) {
    const auto box = MeshBoundsUnder(model, Search::All);
    // Without meshes there is nothing to measure, and the model stays as it was instantiated.
    if (!box) return;
    const float footprint = std::max(box->Size().x, box->Size().z);
    // A footprint of almost nothing is not scaled, as the division would blow it up; the model is
    // still moved into place.
    if (footprint > 0.0001f) {
        const Vec3 rootScale = glm::abs(root.WorldScale());
        // Turns the span from the root's units into world units. With a root scale of 2 and a span
        // of 7.5 the target is 15, so a model 5 wide is scaled by 3. The absolute value allows a
        // mirrored root, and the lower limit keeps the factor above zero.
        const float unit = std::max({rootScale.x, rootScale.z, 0.0001f});
        model.SetLocalScale(model.LocalScale() * (unit * span / footprint));
    }
    // Measured again because scaling has moved the box. Shifting by the difference puts the middle
    // of its underside on the root's position, wherever the model's own origin lies.
    const Vec3 base = MeshBoundsUnder(model, Search::All)->BottomCenter();
    model.SetPosition(model.Position() + root.Position() - base);
}

MaterialRef Steel(std::string name, Color color, float metallic, float glossiness) {
    // The renderer has no reflections; without this trace of the sky dark steel is a black hole.
    constexpr Color Sheen{0.1f, 0.11f, 0.125f};
    return MakeMaterial({.name = std::move(name),
                         .color = color,
                         .emission = Sheen * metallic,
                         .metallic = metallic,
                         .glossiness = glossiness,
                         .texture = LoadTiling("Textures/Superficies/metal"),
                         .textureScale = 0.72f});
}

MaterialRef Signal(std::string name, Color color, float glow, float metallic, float glossiness) {
    return MakeMaterial({.name = std::move(name),
                         .color = color,
                         .emission = color * glow,
                         .metallic = metallic,
                         .glossiness = glossiness});
}

// A tag in a part's name picks its material; the first that matches wins.
void Paint(SceneObject& model, Color accent) {
    // The materials are made once per call and shared by the parts of this model; this one serves
    // the parts without a tag.
    const MaterialRef plain = Steel("Aço industrial", {0.29f, 0.33f, 0.36f}, 0.68f, 0.43f);
    const MaterialRef charred = Steel("Aço carbonizado", {0.055f, 0.07f, 0.085f}, 0.78f, 0.34f);
    const std::pair<std::string_view, MaterialRef> tagged[] = {
        {"cyan_", Signal("Sensor", {0.08f, 0.82f, 1}, 1.8f, 0.18f, 0.22f)},
        {"amber_", Signal("Sinalização", accent, 0.55f, 0.28f, 0.34f)},
        {"red_", Signal("Míssil", {0.62f, 0.055f, 0.035f}, 0, 0.38f, 0.42f)},
        {"light_", Steel("Aço exposto", {0.52f, 0.58f, 0.62f}, 0.62f, 0.34f)},
        {"dark_", charred},
        {"rubber_", charred},
    };
    for (Renderer* renderer : model.FindAll<Renderer>(Search::All)) {
        const auto* match = std::ranges::find_if(tagged, [&](const auto& entry) {
            // The tag may stand anywhere in the name, in upper or lower case. "Amber_Light_01"
            // holds two tags and gets the amber signal, because that row comes before "light_";
            // reordering the table would repaint such parts.
            return ContainsIgnoreCase(renderer->Object().name, entry.first);
        });
        renderer->material = match == std::end(tagged) ? plain : match->second;
    }
}

SceneObject& BuildBody(SceneObject& root, const Objective& objective) {
    const Model* model = Model::Load(objective.resource);
    SceneObject& body = model ? model->Instantiate(&root, {.rotation = Euler(0, objective.yaw, 0)})
                              : objective.buildReserve(root);
    if (model) {
        body.name = objective.name;
        Fit(body, root, objective.span);
    } else {
        // A missing model is logged, but the objective still gets a body, so callers need no null
        // check.
        Log::Error(
            fmt::format("Modelo de objetivo ausente em Resources/{}; usando reserva industrial.",
                        objective.resource));
    }
    Paint(body, objective.accent);
    return body;
}

std::vector<Handle<SceneObject>> PartsNamed(SceneObject& body, std::string_view prefix) {
    std::vector<Handle<SceneObject>> parts;
    for (SceneObject* part : body.Subtree(Search::All)) {
        // Unlike the tags in Paint, the prefix must open the name, though case is ignored here
        // too. Children are tested as well as their parents: a "Rotor_A" with a child
        // "Rotor_A_Blade" gives two entries. No match gives an empty list.
        if (ToLower(part->name).starts_with(ToLower(prefix))) parts.emplace_back(part);
    }
    return parts;
}

}  // namespace

SupplyDroneMotion& BuildSupplyDrone(SceneObject& root) {
    SceneObject& body = BuildBody(root, SupplyDrone);
    auto& motion = root.Add<SupplyDroneMotion>();
    motion.Visual = body;
    motion.Rotors = PartsNamed(body, "Rotor_");
    const auto turrets = PartsNamed(body, "DefenseTurret");
    // Only the first turret is used. The reserve drone has none, so there the handle keeps its
    // default.
    if (!turrets.empty()) motion.Turret = turrets.front();
    return motion;
}

ExtractorContainerDefense& BuildExtractorContainer(SceneObject& root) {
    SceneObject& body = BuildBody(root, ExtractorContainer);
    auto& defense = root.Add<ExtractorContainerDefense>();
    defense.Turrets = PartsNamed(body, "DefenseTurret_");
    // Empty for the reserve container, which is built with turrets but no launchers.
    defense.Launchers = PartsNamed(body, "MissileLauncher_");
    return defense;
}

}  // namespace kvr
