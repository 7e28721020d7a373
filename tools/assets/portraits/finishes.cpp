/*
 * Works out how one point of a surface looks. The Inspector's constructor takes the coat's colour
 * and lays the marks over it, then Finished runs the method for the piece's finish, so marks are
 * worn along with the coat beneath them. These steps all rewrite one shared `spot`, which makes
 * their order matter. Wear comes from smooth lattice noise looked up by place, so neighbouring
 * points agree.
 */
#include "tools/assets/portraits/finishes.h"

#include "tools/assets/paint/noise.h"

namespace kvr::assets {
namespace {

// These constants are used as they stand, in linear light, whereas coat colours go through
// ToLinear first.
constexpr Rgb BareSteel{0.42f, 0.42f, 0.40f};
constexpr Rgb Primer{0.045f, 0.028f, 0.02f};
constexpr Rgb Grime{0.44f, 0.36f, 0.29f};
constexpr Rgb Dust{1.1f, 0.98f, 0.85f};
constexpr Rgb Luminance{0.3f, 0.59f, 0.11f};
constexpr Rgb HazardBlack{0.014f, 0.014f, 0.014f};
// Measured along the weighted sum of the local coordinates, not straight across a stripe.
constexpr float HazardPitch = 5.5f;

// Smooth noise in [0, 1] with one blotch to the unit.
float Blotches(glm::vec3 at) {
    // A power of two, so that the mask can wrap coordinates; the pattern repeats every 32 units.
    constexpr int Side = 32, Mask = Side - 1;
    // Filled once, on first use. The cube lies flat in the grid: cell (3, 2, 1) is column 2 * 32 +
    // 3 = 67 of row 1.
    static const Grid<float> lattice = [] {
        Grid<float> values(Side * Side, Side);
        for (int i = 0; i < Side * Side * Side; ++i) values.texels[i] = Scatter(i, 0, 0);
        return values;
    }();
    // The cast cuts towards zero, so coordinates are first made positive: -0.25 becomes 1023.75,
    // cell 1023 and fraction 0.75. As a multiple of 32, the shift leaves the pattern where it was.
    // Coordinates below -1024 would break this.
    at += 1024.0f;
    const glm::ivec3 cell(at);
    glm::vec3 t = at - glm::vec3(cell);
    // Eases the fraction so that the slope is zero at cell borders, where creases would show
    // otherwise.
    t = t * t * (3.0f - 2.0f * t);
    const auto row = [&](int y, int z) {
        const float* values = &lattice((y & Mask) * Side, z & Mask);
        return glm::mix(values[cell.x & Mask], values[(cell.x + 1) & Mask], t.x);
    };
    return glm::mix(glm::mix(row(cell.y, cell.z), row(cell.y + 1, cell.z), t.y),
                    glm::mix(row(cell.y, cell.z + 1), row(cell.y + 1, cell.z + 1), t.y), t.z);
}

float Coverage(const Mark& mark, glm::vec3 local, float pixel) {
    const glm::vec3 at = mark.fromShape * glm::vec4(local, 1);
    const float blur = mark.softness + pixel * 0.6f;
    const glm::vec3 beyond = glm::abs(at) - mark.halfSize;
    // Distance beyond the nearest face of the mark's box, negative inside. A round mark fits
    // within its box, so the early return serves both kinds.
    float outside = std::max({beyond.x, beyond.y, beyond.z});
    if (outside > blur) return 0;
    if (mark.round) {
        // The tiny offset keeps both lengths above zero at the mark's centre.
        const glm::vec3 unit = at / mark.halfSize + 1e-6f;
        const float radius = glm::length(unit);
        // Estimates the distance to the ellipsoid, and is exact for a sphere: with half size 2 and
        // a point 3 away, radius is 1.5 and the result 0.5 * 1.5 / 0.75 = 1.
        outside = std::max(outside, (radius - 1) * radius / glm::length(unit / mark.halfSize));
    }
    // The reversed edges make this fall from full at -blur, through half on the border, to nothing
    // at blur.
    return mark.opacity * glm::smoothstep(blur, -blur, outside);
}

Rgb ColourOf(const Coat& coat, glm::vec3 local, float pixel) {
    if (coat.finish != Finish::Hazard) return ToLinear(coat.colour);
    const float phase = glm::fract((local.x + local.y + local.z * 0.3f) / HazardPitch);
    // Signed distance from the stripe's edge, positive in the black half of the pitch: phase 0
    // gives 1.375 and phase 0.5 gives -1.375.
    const float stripe = (std::abs(phase - 0.5f) - 0.25f) * HazardPitch;
    return glm::mix(ToLinear(coat.colour), HazardBlack, glm::smoothstep(-pixel, pixel, stripe));
}

class Inspector {
public:
    Inspector(const Subject::Triangle& triangle, const TriangleMesh::Vertex& at, float pixel)
        : at(at),
          grain(triangle.piece->mesh.grain),
          finish(triangle.piece->coat.finish),
          edge(glm::smoothstep(0.25f, 0.9f, triangle.curvature)),
          spot{.normal = at.normal, .albedo = ColourOf(triangle.piece->coat, at.local, pixel)} {
        // Marks are laid in list order, so a later one covers those before it.
        for (const Mark& mark : triangle.piece->marks) {
            const float coverage = Coverage(mark, at.local, pixel);
            if (coverage <= 0) continue;
            const Rgb colour = ColourOf(mark.coat, at.local, pixel);
            if (mark.coat.finish == Finish::Glow) {
                spot.emission = glm::mix(spot.emission, colour * 2.0f, coverage);
                // Light and paint displace each other: a glowing mark darkens the paint below it,
                // and a painted mark dims the glow below it.
                spot.albedo *= 1 - coverage;
            } else {
                spot.albedo = glm::mix(spot.albedo, colour, coverage);
                spot.emission *= 1 - coverage;
            }
        }
    }

    // To be called once, since the finishes alter `spot` in place and a second run would wear it
    // twice.
    Spot Finished() {
        switch (finish) {
            case Finish::Enamel:
            case Finish::Hazard: Enamel(); break;
            case Finish::Steel: Steel(); break;
            case Finish::Rubber: Hide(0.66f, 0.5f); break;
            case Finish::Leather: Hide(0.52f, 1); break;
            case Finish::Cloth: Cloth(); break;
            case Finish::Skin: Skin(); break;
            case Finish::Hair: Hair(); break;
            case Finish::Glass: Glass(); break;
            case Finish::Glow: Glow(); break;
        }
        return spot;
    }

private:
    float Noise(glm::vec3 frequency) const { return Blotches(at.position * frequency); }
    float Noise(float frequency) const {
        // Askew, so that the lattice does not show on upright plates.
        static const glm::mat3 askew = glm::mat3_cast(Turn({33, 27, 41}));
        return Blotches(askew * at.position * frequency);
    }
    void Tilt(glm::vec3 by) { spot.normal = Direction(spot.normal + by); }

    // Hairlines, each kind running its own way.
    float Scratches() const {
        static const glm::mat3 ways[] = {glm::mat3_cast(Turn({10, 20, 35})),
                                         glm::mat3_cast(Turn({-20, -10, -62}))};
        float deepest = 0;
        for (const glm::mat3& way : ways) {
            // The stretched noise gives streaks about four units long and a quarter wide, of which
            // only the highest peaks are kept.
            deepest = std::max(deepest, Blotches(way * at.position * glm::vec3(0.24f, 4.2f, 0.4f)));
        }
        return glm::smoothstep(0.9f, 0.97f, deepest);
    }

    // Nothing in the yards has kept the colour that it was bought in.
    void Fade() {
        // Dust has a luminance of about 1, so this shifts the hue and hardly changes the
        // brightness.
        spot.albedo = glm::mix(spot.albedo, Dust * glm::dot(spot.albedo, Luminance), 0.16f);
    }

    void Enamel() {
        const float broad = Noise(0.16f), medium = Noise(0.7f), fine = Noise(2.6f);
        const float streaks = Noise({0.8f, 0.08f, 0.8f});
        const float dirt = glm::smoothstep(
            0.36f, 0.85f, broad * 0.42f + streaks * 0.3f + medium * 0.16f + fine * 0.12f);
        Fade();
        spot.albedo *= glm::mix(Rgb(1), Grime, dirt * 0.85f) * (0.93f + 0.12f * fine + 0.3f * edge);
        Tilt(grain * ((broad - 0.5f) * 0.1f));

        // The three noises weigh 1 together and an edge adds to them, so edges chip first: noise
        // of 0.6 leaves a flat part whole, but on a full edge it reaches 0.82 and bares the steel.
        const float wear = broad * 0.36f + medium * 0.4f + fine * 0.24f + edge * 0.22f;
        const float chipped = glm::smoothstep(0.73f, 0.75f, wear);
        // Steel starts at a higher wear than chipping does, which leaves a rim of primer round
        // each bare patch. At 0.76 primer alone shows, unless a scratch runs there.
        const float bare = std::max(glm::smoothstep(0.77f, 0.79f, wear), Scratches() * broad);
        spot.albedo = glm::mix(glm::mix(spot.albedo, Primer, chipped * 0.8f), BareSteel, bare);
        spot.metal = bare * 0.6f;
        spot.roughness = 0.44f + 0.2f * dirt + 0.08f * fine;
        spot.polish = 0.2f;
    }

    void Steel() {
        const float broad = Noise(0.22f), medium = Noise(0.9f), fine = Noise(3.2f);
        const float tarnish =
            glm::smoothstep(0.35f, 0.85f, broad * 0.55f + medium * 0.3f + fine * 0.15f);
        spot.albedo *= glm::mix(Rgb(1), Grime, tarnish * 0.9f);
        spot.albedo *= 0.72f + 0.18f * fine + 0.5f * edge + 0.6f * Scratches();
        spot.metal = 0.8f;
        spot.roughness = 0.5f + 0.1f * tarnish;
        spot.polish = 0.6f;
    }

    void Hide(float roughness, float scuffing) {
        const float broad = Noise(0.3f), fine = Noise(2.8f);
        Fade();
        // `scuffing` scales both the blotches and the folds. With middling noise a flat part is
        // multiplied by 0.9, and a full edge at scuffing 1 by 1.4.
        spot.albedo *=
            0.9f + scuffing * (0.4f * (broad - 0.5f) + 0.3f * (fine - 0.5f) + 0.5f * edge);
        Crease(0.24f * scuffing, broad);
        spot.roughness = roughness + 0.1f * fine;
    }

    // Folds run round a limb, across its grain.
    void Crease(float depth, float patchiness) {
        const float along = glm::dot(at.position, grain) * 0.17f + patchiness * 0.5f;
        // Noise from 0 to 1 times 11 takes the sine through not quite two waves, which become the
        // folds. Only the normal leans; the surface itself does not move.
        const float fold = std::sin(Blotches(at.position * 0.06f + grain * along) * 11);
        Tilt(grain * (fold * depth * (0.25f + patchiness)));
    }

    void Cloth() {
        const float broad = Noise(0.12f), stains = Noise(0.55f), weave = Noise(4.5f);
        Fade();
        Crease(0.5f, broad);
        spot.albedo *= glm::mix(Rgb(1), Grime,
                                glm::smoothstep(0.45f, 0.9f, broad * 0.6f + stains * 0.4f) * 0.7f);
        spot.albedo *= 0.76f + 0.34f * weave + 0.25f * edge;
        spot.roughness = 0.85f;
        spot.translucency = 0.1f;
    }

    // The division by luminance compresses the range: 0.15 stays as it is, while 0.65 falls to
    // about 0.43.
    void Skin() {
        spot.albedo *= 0.76f + 0.1f * Noise(0.5f) + 0.07f * Noise(5.0f);
        // The fairest faces would burn out under the key light.
        spot.albedo /= 0.85f + glm::dot(spot.albedo, Luminance);
        spot.albedo.r *= 0.95f;
        spot.roughness = 0.6f;
        spot.translucency = 1;
    }

    void Hair() {
        const float strands = Blotches(at.local * glm::vec3(2.6f, 0.2f, 1.2f));
        spot.albedo *= 0.55f + 0.9f * strands;
        // Leans the normal sideways, across both the grain and the surface normal, so that strands
        // catch the light separately.
        Tilt(glm::cross(grain, at.normal) * ((strands - 0.5f) * 0.7f));
        spot.roughness = 0.62f;
        spot.translucency = 0.2f;
    }

    void Glass() {
        spot.roughness = 0.2f;
        spot.polish = 1.6f;
    }

    void Glow() {
        // Must read the albedo before the next line darkens it. This also replaces any emission
        // that marks have left.
        spot.emission = spot.albedo * (1.1f + 2.0f * Noise(0.45f));
        spot.albedo *= 0.05f;
        Glass();
    }

    // A reference, so the vertex must outlive the inspector; Inspect uses it up within one
    // expression.
    const TriangleMesh::Vertex& at;
    glm::vec3 grain;
    Finish finish;
    // 0 up to a curvature of 0.25 and 1 from 0.9.
    float edge;
    Spot spot;
};

}  // namespace

Spot Inspect(const Subject::Triangle& triangle, const TriangleMesh::Vertex& at, float pixel) {
    return Inspector(triangle, at, pixel).Finished();
}

}  // namespace kvr::assets
