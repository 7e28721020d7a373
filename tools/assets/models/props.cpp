/*
 * Turns each `model` entry of the recipe files into a job that writes one GLB. When the job runs,
 * BuildProp assembles the coarse pieces, measures them, and merges those of each node into a
 * single mesh with AppendPiece. Paint and ground shade are baked into the vertex colours.
 */
#include "tools/assets/models/props.h"

#include <memory>

#include <fmt/core.h>

namespace kvr::assets {
namespace {

constexpr std::string_view RecipeFiles[] = {"art/models/paints.txt", "art/models/battlefield.txt",
                                            "art/models/machines.txt", "art/models/units.txt"};

constexpr float ShadeAtGround = 0.68f;

// The camera is always above the battlefield.
void DropUndersides(TriangleMesh& mesh) {
    // Judged by the first corner's normal, which must lie within about 18 degrees of straight
    // down. The vertices stay, so the indices of other triangles remain right.
    std::erase_if(mesh.triangles, [&](const std::array<int, 3>& triangle) {
        return mesh.vertices[triangle[0]].normal.y < -0.95f;
    });
}

std::string BuildProp(const RecipeBook& book, const Statement& recipe) {
    Assembly assembly = Assemble(book, recipe, Detail::Coarse);
    float height = 0;
    for (Piece& piece : assembly.pieces) {
        if (!recipe.Has("airborne")) DropUndersides(piece.mesh);
        for (const auto& vertex : piece.mesh.vertices) height = std::max(height, vertex.position.y);
    }
    // This takes a second pass, because the shade depends on the greatest height among all pieces.
    std::map<std::string, GlbMesh> meshes;
    for (const Piece& piece : assembly.pieces) {
        AppendPiece(meshes[piece.node], piece, recipe.Has("airborne") ? 0 : height / 2);
    }

    GlbWriter writer;
    for (const auto& [node, mesh] : meshes) {
        // The root has no entry in `pivots`, so the lookup below adds one at the origin.
        const std::string name = node.empty() ? "Body" : node;
        writer.SetMesh(writer.AddNode(name, GlbWriter::Root, assembly.pivots[node]), mesh);
    }
    return writer.Bytes();
}

}  // namespace

void AppendPiece(GlbMesh& mesh, const Piece& piece, float fullyLitAt) {
    const std::size_t first = mesh.positions.size();
    for (const TriangleMesh::Vertex& vertex : piece.mesh.vertices) {
        const bool shaded = fullyLitAt > 0 && piece.coat.finish != Finish::Glow;
        // With fullyLitAt at 2, a vertex at y = 1 gets half the light, which makes a factor of
        // 0.84. A fullyLitAt of 0 turns the shade off and avoids the division.
        const float light = shaded ? glm::clamp(vertex.position.y / fullyLitAt, 0.0f, 1.0f) : 1;
        mesh.positions.push_back(vertex.position);
        mesh.normals.push_back(vertex.normal);
        mesh.colours.push_back(piece.coat.colour * glm::mix(ShadeAtGround, 1.0f, light));
    }
    for (const auto& triangle : piece.mesh.triangles) {
        // `first` shifts the corners past the vertices already there. A mesh must stay within
        // 65536 vertices for the sum to fit 16 bits.
        for (const int corner : triangle) mesh.indices.push_back(std::uint16_t(first + corner));
    }
}

Jobs PropJobs(const Workshop& workshop) {
    const auto book = std::make_shared<RecipeBook>();
    book->Read(workshop, RecipeFiles);
    Jobs jobs;
    for (const Statement* recipe : book->All("model")) {
        const std::string file = fmt::format("Models/{}.glb", recipe->Subject());
        // The captured shared_ptr keeps the book alive, and with it `recipe`, until the job has
        // run.
        jobs.push_back(
            {file, [=](const Workshop& out) { out.Write(file, BuildProp(*book, *recipe)); }});
    }
    return jobs;
}

}  // namespace kvr::assets
