/*
 * Draws the battlefield as layers: panel, fog, corner ticks, lane guides, then the units as glows
 * and square markers. DrawMinimap asks the HudSource for the markers, and MinimapPoint turns map
 * positions into places in the drawing area for the viewer's side. Visibility is not judged here:
 * what Markers returns is drawn. The glow texture is the one thing kept between passes.
 */
#include "client/match-ui/hud/minimap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "client/match-ui/hud/hud_kit.h"
#include "platform/render/texture.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr Color Fog{0.015f, 0.022f, 0.035f, 0.94f};
constexpr Color GuideColor{0.30f, 0.38f, 0.48f, 0.42f};
constexpr float LineThickness = 1.2f;
constexpr float GlowSide = 34;

// For a replay shown without its battlefield.
constexpr float UsualMapSize = 150;

// Takes fractions of the area with `up` counted from the bottom, whereas y on the screen grows
// downwards.
Vec2 Ponto(const Rect& area, float across, float up) {
    return {area.x + area.width * across, area.Bottom() - area.height * up};
}

Image GlowImage() {
    constexpr int Side = 64;
    constexpr float Radius = Side / 2.0f;
    Image image(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // The opacity is the square of the closeness to the centre: halfway out it is 0.25,
            // and from the rim to the corners 0. Adding 0.5 measures from the middle of the pixel,
            // which keeps the disc symmetrical.
            const float a = Clamp01(1 - std::hypot(x + 0.5f - Radius, y + 0.5f - Radius) / Radius);
            image.At(x, y) = ToColor32(Color::Gray(1, a * a));
        }
    }
    return image;
}

const Texture& VisionTexture() {
    // Made on first use and then kept. DrawMinimap returns early outside painting, so that first
    // use falls within a painting pass.
    static const Texture glow(GlowImage());
    return glow;
}

void DrawCornerTicks(const Rect& area) {
    constexpr float Reach = 8;
    for (const auto& [x, dx] : {std::pair(area.x, Reach), std::pair(area.Right(), -Reach)}) {
        for (const auto& [y, dy] : {std::pair(area.y, Reach), std::pair(area.Bottom(), -Reach)}) {
            // Cuts across the corner: with the top left at (10, 20), the line runs from (10, 28)
            // to (18, 20). The signs of dx and dy point it inwards at the other corners.
            gui::Line({x, y + dy}, {x + dx, y}, LineThickness, HudKit::Ally.WithAlpha(0.72f));
        }
    }
}

Vec2 PlaceOf(const Rect& area, Vec2 position, const HudSource::Facts& facts) {
    const Match* const battlefield = facts.battlefield;
    const float size =
        battlefield ? static_cast<float>(battlefield->Map().Size.ToDouble()) : UsualMapSize;
    return MinimapPoint(area, position, size, facts.side);
}

// The same guides on every map and for either side, in fractions of the drawing area.
void DrawLaneGuides(const Rect& area, bool middle) {
    // The two lanes mirror each other across the diagonal. Turning the view for Team2 would send
    // (0.09, 0.55) to (0.45, 0.91), next to the following point, so one set serves both sides.
    constexpr std::array<Vec2, 4> Left{
        {{0.08f, 0.08f}, {0.09f, 0.55f}, {0.46f, 0.91f}, {0.92f, 0.92f}}};
    constexpr std::array<Vec2, 4> Right{
        {{0.08f, 0.08f}, {0.55f, 0.09f}, {0.91f, 0.46f}, {0.92f, 0.92f}}};
    const auto place = [&](Vec2 point) { return Ponto(area, point.x, point.y); };
    if (middle) gui::Line(place(Left.front()), place(Left.back()), LineThickness, GuideColor);
    for (const auto& lane : {Left, Right}) {
        for (std::size_t i = 1; i < lane.size(); ++i) {
            gui::Line(place(lane[i - 1]), place(lane[i]), LineThickness, GuideColor);
        }
    }
}

Color MarkerColor(TeamSide team, TeamSide viewer) {
    if (team == viewer) return HudKit::Ally;
    return team == TeamSide::Neutral ? HudKit::Neutral : HudKit::Enemy;
}

}  // namespace

void DrawMinimap(const Rect& frame, const HudSource& source, const MinimapOptions& options) {
    if (!gui::Painting()) return;
    HudKit::Panel(frame);
    const Rect area = HudKit::Inside(frame, 9);
    MM_ComponentCore::Solid(area, Fog);
    DrawCornerTicks(area);
    DrawLaneGuides(area, options.middleGuide);

    const TeamSide viewer = source.facts.side;
    const auto squareAt = [&](const HudMarker& marker, float side) {
        return Rect::Around(PlaceOf(area, marker.position, source.facts), side, side);
    };
    const auto drawGlow = [&](const HudMarker& marker) {
        if (!marker.hero || marker.team != viewer) return;
        gui::DrawTexture(squareAt(marker, GlowSide), &VisionTexture(),
                         HudKit::Ally.WithAlpha(0.16f));
    };
    const auto drawMarker = [&](const HudMarker& marker) {
        const Rect square = squareAt(marker, marker.size);
        MM_ComponentCore::Solid(square, MarkerColor(marker.team, viewer));
        if (marker.id != options.selected) return;
        // Two bars, one unit clear of the marker above and below. For a size of 5.5 they lie at -2
        // and 6.5 and are 9.5 wide.
        for (const float y : {-2.0f, marker.size + 1}) {
            MM_ComponentCore::Solid(square.At(-2, y, marker.size + 4, 1), HudKit::Amber);
        }
    };
    const std::vector<HudMarker> markers = source.Markers();
    if (options.glowsFirst) {
        std::ranges::for_each(markers, drawGlow);
        std::ranges::for_each(markers, drawMarker);
        return;
    }
    for (const HudMarker& marker : markers) {
        drawGlow(marker);
        drawMarker(marker);
    }
}

Vec2 MinimapPoint(const Rect& area, Vec2 position, float mapSize, TeamSide viewer) {
    const float across = Clamp01(position.x / std::max(1.0f, mapSize));
    const float up = Clamp01(position.y / std::max(1.0f, mapSize));
    // Team2 sees the map mirrored across the diagonal from top left to bottom right, which brings
    // its far corner to the bottom left. In an area of 100 by 100 at the origin and a map of 150,
    // (30, 60) lies at (20, 60) for Team1 and at (60, 20) for Team2.
    return viewer == TeamSide::Team2 ? Ponto(area, 1 - up, 1 - across) : Ponto(area, across, up);
}

}  // namespace kvr
