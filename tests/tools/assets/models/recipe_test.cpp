// The language of model recipes, and the shapes it makes.

#include <gmock/gmock.h>

#include "base/error.h"
#include "tools/assets/models/assembly.h"

namespace kvr::assets {
namespace {

Assembly Made(const std::string& lines, Detail detail = Detail::Coarse) {
    RecipeBook book;
    book.Read("test.txt", "paint red #ff0000 enamel\nmodel thing\n" + lines);
    return Assemble(book, book.Get("model", "thing"), detail);
}

// Negative when the faces point inwards, and off when there is a hole.
float Volume(const TriangleMesh& mesh) {
    float volume = 0;
    for (const auto& [a, b, c] : mesh.triangles) {
        const auto& at = mesh.vertices;
        // The signed volume of the tetrahedron between the triangle and the origin. Over a closed
        // mesh the parts outside the shape cancel out, wherever it stands.
        volume += glm::dot(at[a].position, glm::cross(at[b].position, at[c].position)) / 6;
    }
    return volume;
}

TEST(Recipes, ShapesAreClosedAndFaceOutwardsEvenInAMirror) {
    constexpr float Pi = 3.14159f;
    // Expected volumes come from plain geometry. The prism's outline is a 20 by 20 square less a
    // 10 by 10 corner, so 300 times a depth of 10. The ring runs from radius 6 to 10: 100 - 36 =
    // 64. The loft is an ellipse of 10 by 5 over a length of 20.
    const std::pair<std::string, float> cases[] = {
        {"box red 10 20 30", 6000},
        {"prism red 10 / 0 0 / 0 20 / 10 20 / 10 10 / 20 10 / 20 0", 3000},
        {"cyl red 10 20 sides=32 along-z", Pi * 2000},
        {"ring red 10 4 5 sides=32", Pi * 64 * 5},
        {"loft red 0 10 5 0 / 20 10 5 0 sides=32", Pi * 1000},
        {"tube red 2 / 0 0 0 / 30 0 0 sides=32", Pi * 120},
    };
    for (const auto& [shape, volume] : cases) {
        for (const Detail detail : {Detail::Coarse, Detail::Fine}) {
            // Away from the origin a missing face throws the sum far off. The mirrored copy needs
            // its triangles turned round, or its volume would come out negative.
            const Assembly assembly = Made("  " + shape + " at=40,30,20 mirror", detail);
            ASSERT_EQ(assembly.pieces.size(), 2u);
            for (const Piece& piece : assembly.pieces) {
                // A circle of 32 sides has about 99.4% of the true area, well within the 4%.
                EXPECT_NEAR(Volume(piece.mesh), volume, volume * 0.04f) << shape;
            }
        }
    }
}

TEST(Recipes, ABudgetDropsSmallPiecesFirstAndKeptOnesLast) {
    Assembly assembly = Made("  box red 1 1 1 keep\n  box red 2 2 2\n  box red 3 3 3");
    // At twelve triangles a box, 24 leaves room for two of the three. The smallest is marked keep,
    // so the 2-unit box goes, and 1 + 27 remain.
    assembly.KeepWithin(24);
    ASSERT_EQ(assembly.pieces.size(), 2u);
    EXPECT_FLOAT_EQ(Volume(assembly.pieces[0].mesh) + Volume(assembly.pieces[1].mesh), 1 + 27);
}

TEST(Recipes, AMistakeIsReportedWithItsLine) {
    for (const std::string lines :
         {"  blob red 1", "  box green 1 1 1", "  box red 1 1", "  box red 1 1 1 at=1,2",
          "  lathe red 1 0 / 1", "  use nothing", "    box red 1 1 1", "  paint red #12345",
          "model thing", "modle other", "  box red 1 1 1 mirorr", "  box red 1 1 1 sides=8",
          "  group at", "pose bow chset=9,0,0", "  use bolt rde=red\npart bolt"}) {
        EXPECT_THAT([&] { Made(lines); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith("test.txt:3: ")))
            << lines;
    }
    // A part that uses itself must end in an error and not in endless recursion. Only the type is
    // checked here, not the line.
    EXPECT_THROW(Made("  use ouroboros\npart ouroboros\n  use ouroboros"), DataError);
}

}  // namespace
}  // namespace kvr::assets
