/*
 * Turns figure recipes into GLB files and a JSON file of rig data. RiggedJobs reads the recipe
 * book once and returns jobs that share it; the files are written when those jobs run. Models and
 * clips both add their bones first and in bone order, so a bone's number serves as its node index
 * in tracks and skins. Figures are worked out in centimetres and scaled to metres on the way out.
 */
#include "tools/assets/models/rigged.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "tools/assets/models/figure.h"
#include "tools/assets/models/props.h"

namespace kvr::assets {
namespace {

using nlohmann::json;

constexpr float Metres = 0.01f;
constexpr float FramesPerSecond = 30;
constexpr float FullyLitHeight = 0.6f;

constexpr std::string_view ClipRoot = "Animations/Operators";

// Heel and toe, from the ankle.
constexpr glm::vec3 SolePoints[] = {{0, -AnkleHeight, -7}, {0, -AnkleHeight, 19}};

// Without a `resource` option, the subject `minion` gives `Models/Heroes/Operators/minion/minion`.
// WriteFigure cuts this at its last slash, so an explicit resource needs one too.
std::string ResourceOf(const Statement& recipe) {
    if (recipe.Has("resource")) return recipe.options.at("resource");
    return fmt::format("Models/Heroes/Operators/{0}/{0}", recipe.Subject());
}

Joints InMetres(Joints joints) {
    for (Joint& joint : joints) joint.position *= Metres;
    return joints;
}

// Takes joints in world space and stores them relative to their parents. It must run before any
// other node is added, or bone numbers and node indices part ways.
void AddBones(GlbWriter& writer, const Joints& joints) {
    const Joints local = Locally(joints);
    for (int bone = 0; bone < BoneCount; ++bone) {
        writer.AddNode(BoneName(bone), ParentOf(bone), local[bone].position, local[bone].rotation);
    }
}

// Paints that look worn in a portrait would be mud at the size of the battle.
Rgb Vivid(Rgb colour) {
    constexpr float Lift = 0.62f, Saturation = 1.15f;
    // The floor of 0.01 keeps black from dividing by zero. A peak of 0.25 is lifted to about 0.42,
    // while a channel at half the peak drops to about 0.45 of it.
    const float peak = std::max({colour.r, colour.g, colour.b, 0.01f});
    return glm::pow(colour / peak, Rgb(Saturation)) * std::pow(peak, Lift);
}

// It is bound in its stance, so that it looks right even before any clip plays.
std::string SkinnedModel(const Figure& figure) {
    GlbMesh mesh;
    for (Piece& piece : figure.Dress(figure.Standing(), Detail::Coarse).pieces) {
        piece.mesh.Transform(glm::mat3(Metres));
        piece.coat.colour = Vivid(piece.coat.colour);
        AppendPiece(mesh, piece, FullyLitHeight);
        // Resizing fills just the vertices that this piece appended, so a piece follows a single
        // bone rigidly.
        mesh.bones.resize(mesh.positions.size(), BoneOf(piece));
    }
    const Joints joints = InMetres(figure.Standing());
    // The world origin as seen from a joint is the inverse of that joint's matrix. The joints are
    // in metres here, like the mesh.
    std::vector<glm::mat4> inverseBindPoses;
    for (const Joint& joint : joints)
        inverseBindPoses.push_back(Joint().RelativeTo(joint).Matrix());

    GlbWriter writer;
    AddBones(writer, joints);
    const int body = writer.AddNode("Body");
    writer.SetMesh(body, mesh);
    writer.SetSkin(body, inverseBindPoses);
    return writer.Bytes();
}

std::string BakedClip(const Figure& figure, const std::string& name) {
    const Statement& clip = figure.Clip(name);
    const float length = clip.Operand(0);
    // Rounds up to whole intervals and keys both ends: 1.25 seconds at 30 gives 38 intervals and
    // 39 keys. The length must be above zero, as `frames` is a divisor below.
    const int frames = int(std::ceil(length * clip.Scalar("fps", FramesPerSecond)));
    std::vector<float> times;
    std::vector<GlbTrack> tracks(BoneCount);
    for (int frame = 0; frame <= frames; ++frame) {
        times.push_back(length * float(frame) / float(frames));
        const Joints local = Locally(InMetres(figure.Playing(clip, times.back())));
        // Bones keep their lengths, so the hips alone need position keys; the other offsets come
        // from the standing pose in the nodes.
        tracks[Hips].positions.push_back(local[Hips].position);
        for (int bone = 0; bone < BoneCount; ++bone) {
            tracks[bone].node = bone;
            tracks[bone].rotations.push_back(local[bone].rotation);
        }
    }
    GlbWriter writer;
    AddBones(writer, InMetres(figure.Standing()));
    writer.AddClip(name, times, tracks);
    return writer.Bytes();
}

void WriteClips(const Workshop& out, std::string_view folder, const Figure& figure,
                const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        out.Write(fmt::format("{}/{}/{}.glb", ClipRoot, folder, name), BakedClip(figure, name));
    }
}

// Every figure gets the whole library again, played with its own tool in its own hands.
void WriteFigure(const Workshop& out, const RecipeBook& book, const Statement& recipe) {
    const Figure figure(book, recipe);
    const std::string resource = ResourceOf(recipe);
    out.Write(resource + ".glb", SkinnedModel(figure));
    // The last part of the resource, slash included, names the folder: `/minion` gives
    // `ContactV1/minion`.
    WriteClips(out, "ContactV1" + resource.substr(resource.rfind('/')), figure,
               book.Get("library", "NormalizedV1").children.at(0).words);
}

// The game's x axis is the opposite of glTF's.
json GamePoint(glm::vec3 centimetres) {
    const glm::vec3 point = centimetres * Metres;
    // Subtracting from 0 instead of negating keeps a zero x from becoming -0 in the JSON.
    return {{"x", 0 - point.x}, {"y", point.y}, {"z", point.z}};
}

json RigProfile(const RecipeBook& book, const Statement& recipe) {
    constexpr std::size_t Influences = 4;
    json support = json::array();
    for (const Bone foot : {LeftFoot, RightFoot}) {
        for (const glm::vec3 point : SolePoints) {
            // All the weight lies on the first influence; the other three repeat the same foot and
            // point to fill the four places.
            support.push_back({{"left", foot == LeftFoot},
                               {"bones", std::vector(Influences, BoneName(foot))},
                               {"points", std::vector(Influences, GamePoint(point))},
                               {"weights", {1, 0, 0, 0}}});
        }
    }
    return {{"resource", ResourceOf(recipe)},
            {"soleY", 0},
            {"crownY", CrownHeight * Metres},
            {"hips", GamePoint(Figure(book, recipe).Standing()[Hips].position)},
            {"support", support}};
}

}  // namespace

Jobs RiggedJobs(const Workshop& workshop) {
    const std::shared_ptr<const RecipeBook> book = ReadFigureBook(workshop);
    std::vector<const Statement*> recipes = book->All("operator");
    recipes.push_back(&book->Get("figure", "minion"));

    Jobs jobs;
    // The recipes are bare pointers into the book. The jobs copy the shared pointer as well, which
    // keeps the statements alive until they run.
    for (const Statement* recipe : recipes) {
        jobs.push_back(
            {ResourceOf(*recipe), [=](const Workshop& out) { WriteFigure(out, *book, *recipe); }});
    }
    for (const Statement* library : book->All("library")) {
        jobs.push_back({library->Subject(), [=](const Workshop& out) {
                            // The library's second word names the operator who plays its clips. It
                            // is looked up when the job runs, so a wrong name fails there.
                            const Statement& player = book->Get("operator", library->words.at(1));
                            WriteClips(out, library->Subject(), Figure(*book, player),
                                       library->children.at(0).words);
                        }});
    }
    jobs.push_back({"rig profiles", [=](const Workshop& out) {
                        json profiles = json::array();
                        for (const Statement* recipe : recipes) {
                            profiles.push_back(RigProfile(*book, *recipe));
                        }
                        out.Write(fmt::format("{}/RigProfilesV1.json", ClipRoot),
                                  json{{"profiles", profiles}}.dump());
                    }});
    return jobs;
}

}  // namespace kvr::assets
