// The generated models, clips and portraits, read as the game reads them.

#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "contract/catalogo_codec.h"
#include "platform/animation/animation_clip.h"
#include "platform/io/image.h"
#include "platform/io/resources.h"
#include "platform/render/model.h"
#include "sim/content/hero_roster.h"

namespace kvr {
namespace {

using Names = std::vector<std::string>;

const std::string Minion = "Models/Minions/minion-operario";
const std::string ClipRoot = "Animations/Operators/";

// The paths double as keys into the rig profiles and, by their last component, as names of the
// contact clip folders.
Names RiggedModels() {
    Names paths{Minion};
    for (const HeroDef& hero : HeroRoster::Todos()) {
        paths.push_back(hero.Id == "brecha"
                            ? "Models/Heroes/brecha-animado"
                            : fmt::format("Models/Heroes/Operators/{0}/{0}", hero.Id));
    }
    return paths;
}

std::string ContactFolder(const std::string& model) {
    // The slash is kept by the substr: "Models/Heroes/brecha-animado" gives
    // "Animations/Operators/ContactV1/brecha-animado".
    return ClipRoot + "ContactV1" + model.substr(model.rfind('/'));
}

std::map<std::string, ClipRef> ClipsIn(const std::string& folder) {
    std::map<std::string, ClipRef> clips;
    // Keyed by the clip's own name; of two clips with the same name the later one stays. The map
    // also sorts them, which the exact comparison of Brecha's folder relies on.
    for (const ClipRef& clip : AnimationClip::LoadFolder(folder)) clips[clip->name] = clip;
    return clips;
}

std::size_t Triangles(const Model& model) {
    std::size_t count = 0;
    for (const Model::Node& node : model.nodes) {
        // Three indices make a triangle.
        for (const Model::Part& part : node.parts) count += part.mesh->indices.size() / 3;
    }
    return count;
}

// Where each node is in the model's space, at rest or at a moment of a clip.
std::map<std::string, Mat4> Posed(const Model& model, const AnimationClip& clip = {},
                                  float time = 0) {
    // Works in one pass, so a parent must stand before its children in model.nodes: the lookup
    // below would otherwise find no matrix for it and insert an empty one. Names must be unique
    // too, since they are the keys.
    std::map<std::string, Mat4> matrices;
    for (const Model::Node& node : model.nodes) {
        // A copy of the rest placement, which the matching tracks then change. A bone without a
        // track stays at rest, and the default clip, which has no tracks, gives the rest pose of
        // the whole model.
        Placement placement = node.placement;
        for (const BoneTrack& track : clip.tracks) {
            if (track.bone == node.name) track.Sample(time, placement);
        }
        // A negative parent marks a root, which is placed directly in the model's space.
        const Mat4 parent = node.parent < 0 ? Mat4(1) : matrices[model.nodes[node.parent].name];
        matrices[node.name] = parent * placement.Matrix();
    }
    return matrices;
}

TEST(PackagedModels, EveryFigureStandsAsItsRigProfileSays) {
    const auto catalogue =
        nlohmann::json::parse(Resources::Text(ClipRoot + "RigProfilesV1").value());
    std::map<std::string, nlohmann::json> profiles;
    // Profiles are found by the path of the model they describe, the same path that RiggedModels
    // gives.
    for (const auto& profile : catalogue.at("profiles")) profiles[profile.at("resource")] = profile;

    for (const std::string& path : RiggedModels()) {
        SCOPED_TRACE(path);
        const Model* model = Model::Load(path);
        // Checked before the lookup below, because operator[] would quietly add an empty profile.
        ASSERT_TRUE(model && profiles.contains(path));
        EXPECT_LE(Triangles(*model), path == Minion ? 300u : 1200u);
        EXPECT_FALSE(model->FirstMesh()->skin.empty());

        const nlohmann::json& profile = profiles[path];
        const float soleY = profile.at("soleY");
        // Starts one unit above the sole, so a figure that floats higher than that, or has no
        // vertices, still fails the comparison.
        float lowest = soleY + 1;
        for (const Vec3 position : model->FirstMesh()->positions)
            lowest = std::min(lowest, position.y);
        EXPECT_NEAR(lowest, soleY, 0.005f);

        const auto bones = Posed(*model);
        // Column 3 of a matrix is its translation, here where the Head bone begins. The crown has
        // to lie above it.
        EXPECT_GT(profile.at("crownY").get<float>(), bones.at("Head")[3].y);
        ASSERT_GE(profile.at("support").size(), 2u);
        // Each support vertex is given in the space of its bone. The bone's rest matrix carries it
        // to the model's space, where it must touch the sole's height on the side that the profile
        // claims. Only the first bone and its point are used.
        for (const auto& vertex : profile.at("support")) {
            const auto& point = vertex.at("points").at(0);
            // The 1 at the end makes the bone's translation count.
            const glm::vec4 local(point.at("x").get<float>(), point.at("y").get<float>(),
                                  point.at("z").get<float>(), 1);
            const glm::vec4 sole = bones.at(vertex.at("bones").at(0)) * local;
            EXPECT_NEAR(sole.y, soleY, 0.005f);
            EXPECT_EQ(sole.x < 0, vertex.at("left").get<bool>()) << "the game's left is -x";
        }
    }
}

TEST(PackagedModels, EveryFigureHasEveryClip) {
    // One folder is shared by all figures, and each figure has a contact folder besides. Every one
    // must hold the full list, so a new figure needs its own set of clips.
    Names folders{ClipRoot + "NormalizedV1"};
    for (const std::string& model : RiggedModels()) folders.push_back(ContactFolder(model));
    for (const std::string& folder : folders) {
        const auto clips = ClipsIn(folder);
        for (const char* name : {"Idle_02", "Walking", "Shot_in_the_Back_and_Fall", "Aim",
                                 "Melee_Punch", "Attack_Drill", "Spell_Cast", "Lift", "Thrust",
                                 "Throw", "Extend", "Push", "Interact", "Charge", "Plant"}) {
            // The contains comes first, so that a missing clip is reported by name instead of at()
            // throwing.
            EXPECT_TRUE(clips.contains(name) && clips.at(name)->length > 0.5f)
                << folder << '/' << name;
        }
    }
    // Exact: a further clip in this folder fails the test as much as a missing one.
    EXPECT_THAT(ClipsIn(ClipRoot + "Brecha"),
                testing::ElementsAre(testing::Key("Brecha_Drill"), testing::Key("Brecha_Ready")));
}

TEST(PackagedModels, TheWalkLoopsAndItsPlantedFootKeepsPaceWithTheGround) {
    // The speed is in units per second. The other two are moments of the clip, in seconds, between
    // which the left foot is on the ground.
    constexpr float NaturalSpeed = 3, Landed = 0.09f, Leaving = 0.17f;
    for (const std::string& path : RiggedModels()) {
        SCOPED_TRACE(path);
        const Model& model = *Model::Load(path);
        const AnimationClip& walk = *ClipsIn(ContactFolder(path)).at("Walking");
        const auto last = Posed(model, walk, walk.length);
        // A clip loops cleanly when its last pose is its first one, so each bone must be back
        // within a thousandth of a unit.
        for (const auto& [bone, first] : Posed(model, walk, 0)) {
            EXPECT_LT(glm::distance(first[3], last.at(bone)[3]), 0.001f) << bone;
        }
        // Earlier less later, so a foot that moves towards -z under the body gives a positive
        // slide. At 3 units per second it covers 0.24 units in the 0.08 s; the tolerance of 0.3
        // allows about 0.024 either way. Its height must hardly change meanwhile.
        const glm::vec4 slide = Posed(model, walk, Landed).at("LeftFoot")[3] -
                                Posed(model, walk, Leaving).at("LeftFoot")[3];
        EXPECT_NEAR(slide.z / (Leaving - Landed), NaturalSpeed, 0.3f);
        EXPECT_NEAR(slide.y, 0, 0.02f);
    }
}

TEST(PackagedModels, EveryPropThatTheGameNamesIsThereAndPainted) {
    // The prefix is joined to the name as it stands, with its own slash, dash or underscore:
    // "Projeteis/proj-" and "agulha" make "Models/Projeteis/proj-agulha".
    const std::pair<std::string, Names> families[] = {
        {"Objectives/", {"drone-suprimentos", "container-extrator"}},
        {"Projeteis/proj-", {"bloco", "agulha", "nucleo", "capsula", "forquilha"}},
        {"Vantor/vantor-",
         {"torre-corpo",
          "torre-canhao",
          "inibidor-nucleo",
          "nexus-motor",
          "nexus-plataforma",
          "muro-terminal",
          "muro-reto",
          "deposito-buff",
          "base-reabastecimento",
          "piso-reto",
          "piso-curva",
          "piso-juncao",
          "landmark-escavadeira",
          "anteparo-ocultacao",
          "arena-parede-segmento",
          "chamine-exaustao",
          "berco-reabastecimento",
          "esteira-minerio",
          "unidade-refrigeracao",
          "guindaste-patio"}},
        {"Vantor/global-cobertura-",
         {"paletes-lona", "maquinas-mortas", "caixas-carga", "feixe-tubos"}},
        {"Vantor/global-maquina-",
         {"extrator-oscilante", "separador-magnetico", "transformador-aletas"}},
        {"Vantor/global-detrito-", {"carro-servico", "esteira-quebrada", "carreteis-cabo"}},
        {"Vantor/global-bloqueador-", {"grupo-rochas", "monolito-escoria"}},
        {"Vantor/maquina_abandonada-",
         {"britador", "moega", "ventilador-axial", "guincho", "perfuratriz"}},
    };
    for (const auto& [prefix, names] : families) {
        for (const std::string& name : names) {
            const Model* model = Model::Load("Models/" + prefix + name);
            ASSERT_TRUE(model && model->FirstMesh()) << prefix << name;
            // The paint is in the vertex colours, so a mesh without them counts as unpainted.
            EXPECT_FALSE(model->FirstMesh()->colors.empty()) << name;
            EXPECT_LE(Triangles(*model), 800u) << name;
        }
    }
}

TEST(PackagedPortraits, EveryOperatorHasABustAndACutOutWithItsHeadWhereScreensCrop) {
    const Catalogo catalogue =
        CatalogoCodec::Desserializar(Resources::Read("catalogo", ".bin").value());
    // Without this, an operator missing from the packaged catalogue would merely be skipped by the
    // loop.
    ASSERT_EQ(catalogue.Operadores.size(), HeroRoster::Todos().size());
    for (const OperadorDto& hero : catalogue.Operadores) {
        SCOPED_TRACE(hero.Id);
        const std::optional<Bytes> bust = Resources::Read("Retratos/" + hero.ChaveRetrato, ".png");
        EXPECT_TRUE(bust && PeekImageSize(*bust));

        const std::optional<Bytes> png =
            Resources::Read("UI/CommandDeck/Portraits/" + hero.Id, ".png");
        ASSERT_TRUE(png);
        const Image figure = DecodeImage(*png).value();
        // The widest solid run at the height of the eyes is the head; a tool is narrower.
        int run = 0, widest = 0;
        // Scans one row, 28% down from the top, over the middle of the picture: at a width of 500,
        // from x = 60 to 439. A pixel that is not fully opaque resets the run, so soft edges and
        // gaps split what they separate.
        for (int x = figure.width * 12 / 100; x < figure.width * 88 / 100; ++x) {
            run = figure.FromTop(x, figure.height * 28 / 100).a == 255 ? run + 1 : 0;
            widest = std::max(widest, run);
        }
        // At a width of 500 the run must be at least 63 pixels.
        EXPECT_GT(widest, figure.width / 8);
        // A point near the top right corner must be fully transparent, which a picture with its
        // background left in would fail.
        EXPECT_EQ(figure.FromTop(figure.width - 8, 8).a, 0);
    }
}

}  // namespace
}  // namespace kvr
