/*
 * Turns a recipe's tree of statements into a flat list of painted meshes. Follow walks a block
 * line by line and is called again, through Place and AddNode, for the blocks nested in it. What a
 * line inherits travels in a Scope that is copied for each nested block, so changes made inside do
 * not leak out, while pieces and pivots gather in one shared Assembly. KeepWithin is a separate
 * step for the caller, since it reorders and cuts the list.
 */
#include "tools/assets/models/assembly.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "tools/assets/models/vocabulary.h"

namespace kvr::assets {
namespace {

constexpr std::pair<std::string_view, Finish> Finishes[] = {
    {"enamel", Finish::Enamel}, {"hazard", Finish::Hazard}, {"steel", Finish::Steel},
    {"rubber", Finish::Rubber}, {"cloth", Finish::Cloth},   {"leather", Finish::Leather},
    {"skin", Finish::Skin},     {"hair", Finish::Hair},     {"glass", Finish::Glass},
    {"glow", Finish::Glow},
};

// Each nested Follow counts one level, so the 33rd fails. A part that uses itself would otherwise
// recurse without end.
constexpr int DeepestNesting = 32;

const glm::mat4 Mirror = glm::scale(glm::mat4(1), {-1, 1, 1});

// What a statement inherits from those around it.
struct Scope {
    glm::mat4 space{1};
    std::string node;
    std::map<std::string, Coat> coats;
    int depth = 0;

    const Coat& CoatOf(const Statement& user, const std::string& name) const {
        const auto found = coats.find(name);
        if (found == coats.end()) user.Fail("no paint is called " + name);
        return found->second;
    }
};

// `paint NAME #rrggbb [FINISH]`. Without a finish, the paint of that name keeps the one it had.
void DefineCoat(const Statement& paint, Scope& scope) {
    unsigned rgb = 0;
    const std::string_view hex = paint.words.size() > 1 ? paint.words[1] : std::string_view();
    // All six digits must parse: from_chars stops at the first bad one, short of the word's end.
    if (hex.size() != 7 || std::from_chars(&hex[1], hex.end(), rgb, 16).ptr != hex.end()) {
        paint.Fail("expected a name and #rrggbb");
    }
    // A new name starts as a default Coat, so it is enamel when no finish follows.
    Coat& coat = scope.coats[paint.Subject()];
    // For example, #ff8000 splits into 255, 128 and 0, which gives about (1, 0.5, 0).
    coat.colour = Rgb(rgb >> 16, rgb >> 8 & 255, rgb & 255) / 255.0f;
    if (paint.words.size() == 2) return;
    for (const auto& [name, finish] : Finishes) {
        if (name != paint.words[2]) continue;
        coat.finish = finish;
        return;
    }
    paint.Fail("no such finish");
}

// Where the copies that `row`, `around` and `mirror` ask for go.
std::vector<glm::mat4> Copies(const Statement& statement) {
    std::vector<glm::mat4> copies = {statement.Placement()};
    const auto repeat = [&](float count, const glm::mat4& step) {
        // Repeats everything made so far, with the unstepped set as the first. With row=3,1,0,0
        // one placement becomes three, shifted by 0, 1 and 2 in x; around=4 then makes 12 of them,
        // and mirror 24.
        const std::size_t each = copies.size();
        while (copies.size() < each * std::size_t(count)) {
            // The step multiplies from the left, so it acts in the surrounding space, after the
            // statement's own turn and scale.
            copies.push_back(step * copies[copies.size() - each]);
        }
    };
    if (const std::vector<float> row = statement.List("row"); !row.empty()) {
        if (row.size() != 4) statement.Fail("row takes a count and a step");
        repeat(row[0], glm::translate(glm::mat4(1), {row[1], row[2], row[3]}));
    }
    if (const std::vector<float> around = statement.List("around"); !around.empty()) {
        // around=6 spreads the copies evenly, 60 degrees apart; around=3,15 sets them at 0, 15 and
        // 30 degrees.
        const float step = around.size() > 1 ? around[1] : 360 / around[0];
        repeat(around[0], glm::mat4_cast(Turn({0, step, 0})));
    }
    if (statement.Has("mirror")) repeat(2, Mirror);
    return copies;
}

class Assembler {
public:
    Assembler(const RecipeBook& book, Detail detail) : book(book), detail(detail) {}

    Assembly Run(const Statement& recipe) {
        Scope scope;
        // The book's paints come first, so that a `paint` line in the recipe can override them.
        for (const Statement* paint : book.All("paint")) DefineCoat(*paint, scope);
        Follow(recipe, scope);
        assembly.coats = std::move(scope.coats);
        return std::move(assembly);
    }

private:
    void Follow(const Statement& block, Scope& scope) {
        if (++scope.depth > DeepestNesting) block.Fail("it uses itself");
        for (const Statement& statement : block.children) {
            if (statement.Has(detail == Detail::Fine ? "coarse" : "fine")) continue;
            if (statement.verb == "paint") {
                // Changes this block's own scope, so the paint holds from here to the end of the
                // block.
                DefineCoat(statement, scope);
            } else if (statement.verb == "group") {
                Place(statement, statement, scope);
            } else if (statement.verb == "use") {
                Use(statement, scope);
            } else if (statement.verb == "on") {
                Attach(statement, scope);
            } else if (statement.verb == "node") {
                AddNode(statement, scope);
            } else if (statement.verb != "pose") {
                // A `pose` draws nothing and is left to Figure::Posing. Any other verb is taken
                // for a shape.
                AddShape(Expanded(statement), scope);
            }
        }
    }

    // `placing` says where the copies go and `block` what is drawn there; they differ for `use`,
    // whose block is the part.
    void Place(const Statement& placing, const Statement& block, const Scope& outer) {
        for (const glm::mat4& copy : Copies(placing)) {
            Scope scope = outer;
            scope.space *= copy;
            Follow(block, scope);
        }
    }

    // An option that names a paint swaps that paint for another within the part.
    void Use(const Statement& use, const Scope& outer) {
        Scope scope = outer;
        for (const auto& [key, value] : use.options) {
            if (Takes(use.verb, key + "=")) continue;
            if (!outer.coats.contains(key)) use.Fail("no option or paint is called " + key);
            // Looked up in the outer scope, so that red=blue blue=red exchanges the two instead of
            // making both one colour.
            scope.coats[key] = outer.CoatOf(use, value);
        }
        Place(use, PartOf(use), scope);
    }

    // Limbs are drawn for the left side; the right one gets the mirror image.
    void Attach(const Statement& on, const Scope& outer) {
        const std::string& name = on.Subject();
        const bool both = name.starts_with("Both");
        for (const std::string& bone :
             both ? std::vector{"Left" + name.substr(4), "Right" + name.substr(4)}
                  : std::vector{name}) {
            Scope scope = outer;
            scope.node = bone;
            // Replaces the inherited space, so placements of groups around the `on` do not carry
            // over to the bone.
            scope.space = bone.starts_with("Right") ? Mirror : glm::mat4(1);
            // A blade shows its flat in a portrait, but must lead with its edge in battle.
            if (on.Has("edge-first") && detail == Detail::Coarse) {
                scope.space *= glm::mat4_cast(Turn({0, -90, 0}));
            }
            Place(on, on, scope);
        }
    }

    void AddNode(const Statement& node, Scope scope) {
        scope.node = node.Subject();
        // The pieces are drawn relative to the pivot: `at` goes to `pivots`, not into the
        // vertices.
        scope.space = glm::mat4(1);
        assembly.pivots[scope.node] = node.Vector("at", glm::vec3(0));
        Follow(node, scope);
    }

    // Below a shape, `use` brings in the marks and pushes of a part.
    Statement Expanded(Statement shape) const {
        // The old lines are moved out first, so the list can be refilled while they are read. A
        // `use` within the part is not expanded in turn.
        for (const Statement& child : std::exchange(shape.children, {})) {
            const std::span lines =
                child.verb == "use" ? std::span(PartOf(child).children) : std::span(&child, 1);
            shape.children.insert(shape.children.end(), lines.begin(), lines.end());
        }
        return shape;
    }

    const Statement& PartOf(const Statement& use) const {
        const Statement* part = book.Find("part", use.Subject());
        if (!part) use.Fail("no part is called " + use.Subject());
        return *part;
    }

    void AddShape(const Statement& shape, const Scope& scope) {
        Piece piece{.mesh = MakeShape(shape, detail),
                    .node = scope.node,
                    .coat = scope.CoatOf(shape, shape.Subject()),
                    .essential = shape.Has("keep")};
        for (const Statement& child : shape.children) {
            if (child.verb == "push") continue;
            if (child.verb != "mark") child.Fail("a shape takes only marks and pushes");
            for (const glm::mat4& copy : Copies(child)) {
                // The mark keeps the inverse of its placement, so no axis may have a scale of 0.
                // Its numbers are whole lengths: 0.4 gives a half size of 0.2.
                piece.marks.push_back({.coat = scope.CoatOf(child, child.Subject()),
                                       .fromShape = glm::inverse(copy),
                                       .halfSize = child.Triple() / 2.0f,
                                       .softness = child.Scalar("soft", 0),
                                       .opacity = child.Scalar("opacity", 1),
                                       .round = child.Has("round")});
            }
        }
        for (const glm::mat4& copy : Copies(shape)) {
            // Copies the finished piece, then moves the copy's mesh, first by its placement and
            // then by the inherited space. The marks still start from the shape's own space.
            assembly.pieces.emplace_back(piece).mesh.Transform(scope.space * copy);
        }
    }

    const RecipeBook& book;
    Detail detail;
    Assembly assembly;
};

// The average area of a triangle, six times as much if it glows: an area of 3 in 12 triangles
// scores 0.25, or 1.5 when glowing.
float Prominence(const Piece& piece) {
    if (piece.essential) return std::numeric_limits<float>::max();
    const float shine = piece.coat.finish == Finish::Glow ? 6 : 1;
    return shine * piece.mesh.Area() / float(piece.mesh.triangles.size());
}

}  // namespace

void Assembly::KeepWithin(std::size_t triangles) {
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return Prominence(a) > Prominence(b); });
    std::size_t kept = 0;
    // Stops at the first piece that does not fit, even if a later one would: with room for 100,
    // pieces of 60, 50 and 10 leave just the 60. Essential pieces sort first but use up the budget
    // as well.
    for (; kept < pieces.size() && pieces[kept].mesh.triangles.size() <= triangles; ++kept) {
        triangles -= pieces[kept].mesh.triangles.size();
    }
    pieces.resize(kept);
}

Assembly Assemble(const RecipeBook& book, const Statement& recipe, Detail detail) {
    return Assembler(book, detail).Run(recipe);
}

}  // namespace kvr::assets
