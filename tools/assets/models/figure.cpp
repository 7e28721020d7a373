/*
 * Hangs an assembled recipe on the skeleton and works out the joints for stances, portraits and
 * clips. The constructor fixes the build and the stance; the posing methods layer statements over
 * a Pose and let Solve turn the result into Joints. Dress takes such Joints and carries each piece
 * from its bone's space into the figure's. Playing pads a clip's keys at both ends, because
 * Interpolate reads one key beyond each side of the span it blends.
 */
#include "tools/assets/models/figure.h"

#include "base/error.h"

namespace kvr::assets {
namespace {

constexpr std::string_view RecipeFiles[] = {
    "art/models/paints.txt",
    "art/figures/poses.txt",
    "art/figures/clips.txt",
    "art/figures/bodies.txt",
    "art/figures/heads.txt",
    "art/figures/gear.txt",
    "art/figures/operators-top.txt",
    "art/figures/operators-mid.txt",
    "art/figures/operators-bot.txt",
    "art/figures/operators-support.txt",
    "art/figures/operators-jungle.txt",
};

constexpr float TriangleBudget = 1200;

// A figure is some 65 pixels tall in battle. It is made stockier there, and its tool larger.
constexpr float FarTrunk = 1.12f;
constexpr float FarLimbs = 1.25f;
constexpr float FarTools = 1.25f;

struct Key {
    float time;
    Pose pose;
};

// The slope at a key. It is level where the motion turns round, so that nothing overshoots and a
// planted foot stays on the floor.
glm::vec3 Slope(const Key& before, const Key& key, const Key& after, int channel) {
    const glm::vec3 value = key.pose.channels[channel];
    const glm::vec3 in = (value - before.pose.channels[channel]) / (key.time - before.time);
    const glm::vec3 out = (after.pose.channels[channel] - value) / (after.time - key.time);
    glm::vec3 slope(0);
    for (int axis = 0; axis < 3; ++axis) {
        // The harmonic mean of the slopes on both sides, which leans to the gentler one: 1 and 3
        // give 1.5. Opposite signs or a level side leave 0.
        const float product = in[axis] * out[axis];
        if (product > 0) slope[axis] = 2 * product / (in[axis] + out[axis]);
    }
    return slope;
}

// The first and the last key only shape the curve.
Pose Interpolate(const std::vector<Key>& keys, float time) {
    // Needs at least four keys. `i` stays between 1 and size - 3, so that keys[i - 1] and keys[i +
    // 2] exist. For times outside the inner keys, the clamp below holds the end poses.
    std::size_t i = 1;
    while (i + 3 < keys.size() && keys[i + 1].time < time) ++i;
    const Key &from = keys[i], &to = keys[i + 1];
    const float span = to.time - from.time;
    const float t = glm::clamp((time - from.time) / span, 0.0f, 1.0f);
    Pose pose;
    for (int channel = 0; channel < Pose::ChannelCount; ++channel) {
        // The curve is a cubic Hermite one. Slopes are per second while t runs from 0 to 1, hence
        // the factor `span`.
        const glm::vec3 leaving = Slope(keys[i - 1], from, to, channel) * span;
        const glm::vec3 arriving = Slope(from, to, keys[i + 2], channel) * span;
        pose.channels[channel] =
            glm::mix(from.pose.channels[channel], to.pose.channels[channel], t * t * (3 - 2 * t)) +
            (leaving * (1 - t) - arriving * t) * (t * (1 - t));
    }
    return pose;
}

}  // namespace

std::shared_ptr<const RecipeBook> ReadFigureBook(const Workshop& workshop) {
    auto book = std::make_shared<RecipeBook>();
    book->Read(workshop, RecipeFiles);
    return book;
}

int BoneOf(const Piece& piece) {
    for (int bone = 0; bone < BoneCount; ++bone) {
        if (BoneName(bone) == piece.node) return bone;
    }
    throw DataError("no bone is called \"" + piece.node + "\"");
}

// Depth and limbs follow the width unless given: width=1.2 alone sets all three to 1.2. `stance`
// is built from `stanceName`, which must stay declared before it.
Figure::Figure(const RecipeBook& book, const Statement& recipe)
    : book(book),
      recipe(recipe),
      build{.width = recipe.Scalar("width", 1),
            .depth = recipe.Scalar("depth", recipe.Scalar("width", 1)),
            .limbs = recipe.Scalar("limbs", recipe.Scalar("width", 1)),
            .head = recipe.Scalar("skull", 1),
            .curves = recipe.Scalar("curves", 0)},
      stanceName(recipe.Has("stance") ? recipe.options.at("stance") : "tool"),
      stance(Pose::Named(book, stanceName).With(recipe)) {}

Assembly Figure::Dress(const Joints& joints, Detail detail) const {
    Assembly assembly = Assemble(book, recipe, detail);
    // A copy, so that the coarse proportions do not reach the poses, which are solved with
    // `build`.
    Build worn = build;
    if (detail == Detail::Coarse) {
        worn.width *= FarTrunk;
        worn.depth *= FarTrunk;
        worn.limbs *= FarLimbs;
        worn.head *= FarTrunk;
        worn.hands *= FarTools;
        // Cut before fitting, so the ranking goes by the sizes as drawn.
        assembly.KeepWithin(std::size_t(recipe.Scalar("budget", TriangleBudget)));
    }
    for (Piece& piece : assembly.pieces) {
        const int bone = BoneOf(piece);
        // Fit comes first, while the mesh is still in its bone's space.
        worn.Fit(piece.mesh, bone);
        piece.mesh.Transform(joints[bone].Matrix());
    }
    return assembly;
}

Joints Figure::Posing() const {
    for (const Statement& child : recipe.children) {
        if (child.verb != "pose") continue;
        return Solve(Pose::Named(book, child.Subject()).With(recipe).With(child), build);
    }
    return Standing();
}

const Statement& Figure::Clip(const std::string& name) const {
    const Statement* own = book.Find("clip", name + "/" + stanceName);
    const Statement& clip = own ? *own : book.Get("clip", name);
    // `as` borrows another clip by exactly that name, and is followed just once.
    return clip.Has("as") ? book.Get("clip", clip.options.at("as")) : clip;
}

Joints Figure::Playing(const Statement& clip, float seconds) const {
    const float length = clip.Operand(0);
    const Pose base = stance.With(clip);
    std::vector<Key> keys;
    for (const Statement& key : clip.children) {
        if (!keys.empty() && key.Operand(0) <= keys.back().time) key.Fail("out of order");
        // Each key is laid over the base, not over the key before it, so nothing carries on from
        // key to key.
        keys.push_back({key.Operand(0), base.With(key)});
    }
    if (keys.size() < 2) clip.Fail("too few keys");

    if (clip.Has("loop")) {
        // With a length of 1.5, keys at 0, 0.5 and 1 become -0.5, 0, 0.5, 1, 1.5 and 2. The last
        // key must lie less than a length after the first, or two would share a time and Slope
        // would divide by zero.
        keys.insert(keys.begin(), {keys.back().time - length, keys.back().pose});
        for (const int i : {1, 2}) keys.push_back({keys[i].time + length, keys[i].pose});
    } else {
        // A gesture leaves from the stance and, unless it has a key at its end, returns to it.
        keys.insert(keys.begin(), {{-1, stance}, {0, stance}});
        if (keys.back().time < length) keys.push_back({length, stance});
        // Repeating the pose levels the curve at the end, as the key at -1 does at the start. The
        // gesture's own keys must come after 0.
        keys.push_back({length + 1, keys.back().pose});
    }
    return Solve(Interpolate(keys, seconds), build);
}

}  // namespace kvr::assets
