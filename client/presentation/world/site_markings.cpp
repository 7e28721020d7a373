/*
 * Draws the ground markings of the site: channel banks, kerbs, paint, drains, footings and hazard
 * stripes. MarkSite walks the layout and the match's structures, and the methods of Markings only
 * add shapes to nine shared meshes. Place then turns those meshes into scene objects, so it has to
 * come last. As a mesh has one height, the choice of mesh decides what a shape covers and what
 * covers it.
 */
#include "client/presentation/world/site_markings.h"

#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/world/facet_mesh.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr Color Ochre{0.8f, 0.58f, 0.18f};
constexpr Color Graphite{0.2f, 0.2f, 0.2f};
constexpr Color Steel{0.4f, 0.41f, 0.41f};
constexpr Color Slot{0.12f, 0.12f, 0.12f};
constexpr Color Bone{0.84f, 0.81f, 0.7f};
constexpr Color Kerb{0.47f, 0.45f, 0.41f};
constexpr Color Bank{0.29f, 0.29f, 0.28f};
constexpr Color Slab{0.56f, 0.54f, 0.48f};

constexpr float KerbWidth = 0.4f;

// A regular polygon with each side cut into pieces, so that a band around it can be striped.
Outline Plate(Vec3 center, float radius, int sides, int piecesPerSide = 1) {
    // Starting half a step in turns a flat side, not a corner, towards angle 0. Eight sides run
    // from 22.5 to 337.5, and the next angle, 382.5, ends the loop. The radius reaches the
    // corners, so the sides lie closer in.
    const float step = 360.0f / static_cast<float>(sides);
    Outline outline;
    for (float angle = step / 2; angle < 360; angle += step) {
        for (int piece = 0; piece < piecesPerSide; ++piece) {
            outline.push_back(center +
                              Lerp(OnCircle(angle, radius), OnCircle(angle + step, radius),
                                   static_cast<float>(piece) / static_cast<float>(piecesPerSide)));
        }
    }
    return outline;
}

void HazardBand(FacetMesh& into, const Outline& inner, const Outline& outer) {
    into.Band(inner, outer, Ochre, Graphite);
}

// Steps of `step` along the segment, keeping `margin` from both ends.
template <class Visit>
void Along(const Segment& axis, float margin, float step, Visit visit) {
    // The remainder is split between both ends, which centres the row. A length of 20 with margin
    // 3 and step 5 leaves 14, so the visits fall at 5, 10 and 15. A segment shorter than its two
    // margins makes this negative, and nothing is visited.
    const float usable = axis.Length() - 2 * margin;
    for (float at = std::fmod(usable, step) / 2; at >= 0 && at <= usable; at += step) {
        visit(axis.a + axis.Direction() * (margin + at));
    }
}

// Each mesh lies at one height, between those of the site's own layers.
class Markings {
public:
    explicit Markings(const SiteLayout& site) : site(site) {}

    void Channel() {
        const Segment axis{{0, 0, site.span}, {site.span, 0, 0}};
        const Vec3 along = axis.Direction();
        const Segment inside{axis.a + along * site.channelHalfWidth,
                             axis.b - along * site.channelHalfWidth};
        banks.Bar(inside, 2 * (site.channelHalfWidth + KerbWidth), Bank);
        for (const Vec3 center : site.sediment) {
            banks.Fill(CircleOutline(center, SiteLayout::SedimentRadius + KerbWidth, 40), Bank);
        }
        // The cross joints stop 0.6 short of the channel's edge on both sides.
        Along(axis, 4, 4, [&](Vec3 at) {
            const Vec3 across = LeftOf(along) * (site.channelHalfWidth - 0.6f);
            seams.Bar({at - across, at + across}, 0.09f, Bank);
        });
        seams.Bar(inside, 1.5f, Bank);
        // Slots of 0.18 every 0.4, on a mesh just above the bar that they seem to cut. They are
        // 1.1 wide against its 1.5, so 0.2 of the bar stays visible at either side.
        Along(inside, 0.3f, 0.4f, [&](Vec3 at) {
            gutter.Bar({at, at + along * 0.18f}, 1.1f, Slot);
        });
    }

    void Road(const Segment& lane) {
        kerbs.Fill(StadiumOutline(lane.a, lane.b, SiteLayout::RoadRadius + KerbWidth), Kerb);
        const Vec3 along = lane.Direction();
        // The direction has length 1, so a dash is 2 long with a gap of 3.
        Along(lane, 3, 5, [&](Vec3 at) { roadPaint.Bar({at - along, at + along}, 0.16f, Bone); });
        float side = 1;
        Along(lane, 6, 10,
              [&](Vec3 at) { Drain(at + LeftOf(along) * (3 * (side = -side)), along); });
    }

    void Yard(const Segment& access) {
        const Vec3 center = access.a;
        const float radius = SiteLayout::YardRadius;
        kerbs.Fill(CircleOutline(center, radius + KerbWidth, 40), Kerb);
        kerbs.Fill(StadiumOutline(center, access.b, SiteLayout::AccessRadius + KerbWidth), Kerb);
        roadPaint.Band(CircleOutline(center, 6.4f, 48), CircleOutline(center, 6.6f, 48), Bone,
                       Bone);
        HazardBand(padPaint, CircleOutline(access.b, 5.2f, 64), CircleOutline(access.b, 5.7f, 64));

        const Vec3 out = -access.Direction();
        // A row of arrowheads pointing from the fountain to the base. It starts 7.9 from the
        // fountain and ends 7.1 from the base, clear of the striped band at 5.7 and the painted
        // ring at 6.6.
        Along({access.b + out * 7.9f, center - out * 7.1f}, 0, 1.6f, [&](Vec3 at) {
            for (const float side : {-1.3f, 1.3f}) {
                const Vec3 tail = at - out * 0.9f + LeftOf(out) * side;
                // The extra 0.07 makes the two arms overlap at the tip.
                roadPaint.Bar({tail, at + Normalized(at - tail) * 0.07f}, 0.36f, Ochre);
            }
        });
    }

    // It stays when the structure falls, and marks where it stood.
    void Footing(Vec3 center, float radius) {
        // An even number lets each of the eight sides begin with the same colour. A radius of 4.4
        // gives 8 pieces for a side, and 2.3 gives 4.
        const int pieces = 2 * RoundToInt(radius * 0.9f);
        pads.Fill(Plate(center, radius, 8), Steel);
        HazardBand(padPaint, Plate(center, radius - 0.36f, 8, pieces),
                   Plate(center, radius - 0.08f, 8, pieces));
    }

    void Arena(Vec3 center) {
        const float radius = SiteLayout::ArenaRadius;
        kerbs.Fill(Plate(center, radius + 1.4f, 5), Kerb);
        // The size is that of the corners: at 8 from the centre, the five sides come as near as 8
        // * cos(36) = 6.47.
        courts.Fill(Plate(center, radius + 0.9f, 5), Slab);
        Footing(center, 4.6f);
    }

    void Camp(Vec3 center) {
        kerbs.Fill(Plate(center, SiteLayout::CampRadius + KerbWidth, 6), Kerb);
        courts.Fill(Plate(center, SiteLayout::CampRadius, 6), Slab);
    }

    // Stripes around the edge of a district's floor say that nobody can walk there.
    void District(const WorldWall& wall) {
        // Both outlines are cut by the same wall, so they keep the same number of points and the
        // band pairs them up.
        HazardBand(districtPaint,
                   Striped(StadiumOutline(wall.a, wall.b, wall.halfWidth - 0.3f), wall),
                   Striped(StadiumOutline(wall.a, wall.b, wall.halfWidth), wall));
    }

    // From the banks to the pad paint the heights only rise: roads cover the channel, and drains
    // and footings cover the road paint. The closest two layers are 0.003 apart. District paint is
    // far higher because it lies on the districts' raised floor.
    void Place(SceneObject& root, const MaterialRef& concrete, const MaterialRef& metal) {
        banks.Place("Margem do canal", root, metal, 0.016f);
        seams.Place("Juntas do canal", root, metal, 0.035f);
        gutter.Place("Grelha do canal", root, metal, 0.038f);
        kerbs.Place("Meio-fio", root, concrete, 0.041f);
        courts.Place("Pisos da selva", root, concrete, 0.045f);
        roadPaint.Place("Pintura das rotas", root, concrete, 0.074f);
        pads.Place("Chapas", root, metal, 0.077f);
        padPaint.Place("Pintura das chapas", root, metal, 0.084f);
        districtPaint.Place("Pintura dos distritos", root, concrete,
                            SiteLayout::DistrictFloor + 0.005f);
    }

private:
    void Drain(Vec3 at, Vec3 along) {
        pads.Bar({at - along * 0.62f, at + along * 0.62f}, 0.66f, Steel);
        // Five slots, from -0.5 to 0.5, which leaves 0.12 of steel at both ends of the plate.
        for (float offset = -0.5f; offset < 0.5f; offset += 0.22f) {
            padPaint.Bar({at + along * offset, at + along * (offset + 0.12f)}, 0.46f, Slot);
        }
    }

    // Cuts the two straight sides of a wall's outline into pieces as long as those of its ends.
    static Outline Striped(const Outline& stadium, const WorldWall& wall) {
        const int pieces = 2 * RoundToInt(wall.Length() / 1.6f);
        Outline cut;
        for (std::size_t i = 0; i < stadium.size(); ++i) {
            // The outline holds one rounded end in each half, so the straight sides start at the
            // last point of a half: 19 and 39 of 40. A wall of 8 has them cut into 10 pieces of
            // 0.8.
            const int count = (i + 1) % (stadium.size() / 2) == 0 ? pieces : 1;
            for (int piece = 0; piece < count; ++piece) {
                cut.push_back(Lerp(stadium[i], stadium[(i + 1) % stadium.size()],
                                   static_cast<float>(piece) / static_cast<float>(count)));
            }
        }
        return cut;
    }

    const SiteLayout& site;
    FacetMesh banks, seams, gutter, kerbs, courts, roadPaint, pads, padPaint, districtPaint;
};

float FootingRadius(UnitType structure) {
    return structure == UnitType::Nexus ? 4.4f : structure == UnitType::Tower ? 2.3f : 1.7f;
}

}  // namespace

void MarkSite(const SiteLayout& site, const Match& match, SceneObject& root,
              const Material& concrete, const Material& metal) {
    Markings markings(site);
    markings.Channel();
    for (const Segment& lane : site.lanes) markings.Road(lane);
    for (const Segment& access : site.accesses) markings.Yard(access);
    for (const Vec3 pit : site.pits) markings.Arena(pit);
    for (const Vec3 camp : site.camps) markings.Camp(camp);
    // Perimeter walls get no stripes.
    for (const WorldWall& wall : site.walls) {
        if (site.IsDistrict(wall)) markings.District(wall);
    }
    for (const Unit* structure : match.Structures()) {
        markings.Footing(SimBridge::ToWorld(structure->Pos), FootingRadius(structure->Type));
    }
    // The colours are in the meshes, so two tinted materials serve all nine.
    markings.Place(root, VertexTinted(concrete), VertexTinted(metal));
}

}  // namespace kvr
