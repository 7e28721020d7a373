/*
 * Builds the scene's shader programs on demand, one for each combination of shader and defines,
 * and fills in their uniforms. BeginPicture must come first: it keeps a pointer to the frame's
 * view, which has to stay alive while the picture is drawn, and steps a counter. Each of the Use
 * functions then goes through Select, which makes the program current and, at its first use in the
 * picture, uploads the values common to the whole picture. Textures and values that vary between
 * draws are set after that.
 */
#include "platform/render/scene_programs.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "base/embedded_file.h"
#include "base/error.h"
#include "platform/app/screen.h"

namespace kvr {

std::span<const EmbeddedFile> SceneShaders();

namespace {

// A surface looks itself up in the shadow map this many texels above its face.
constexpr float ShadowLift = 1.6f;

std::string_view Source(const std::string& name) {
    for (const EmbeddedFile& file : SceneShaders()) {
        if (file.name == name) return file.text;
    }
    throw StateError("Shader ausente: " + name);
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Like the overloads below, writes to the program in use, whatever `program` says, so the one
// passed must be current. Select sees to that.
void Set(const GlProgram& program, const char* name, float value) {
    glUniform1f(program.Uniform(name), value);
}

void Set(const GlProgram& program, const char* name, Vec3 value) {
    glUniform3fv(program.Uniform(name), 1, glm::value_ptr(value));
}

// No transposing: glm stores matrices by column, as OpenGL expects them.
void Set(const GlProgram& program, const char* name, const Mat4& value) {
    glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

// An empty list has no front element to point at. For the lamps, `lampCount` then tells the shader
// that there are none.
void Set(const GlProgram& program, const char* name, const std::vector<glm::vec4>& values) {
    if (values.empty()) return;
    glUniform4fv(program.Uniform(name), static_cast<GLsizei>(values.size()),
                 glm::value_ptr(values.front()));
}

// The samplers of the shaders, in the order of their texture units.
constexpr std::array Samplers{"baseMap",  "baseRelief",  "pathMap",   "pathRelief",
                              "arenaMap", "arenaRelief", "rockMap",   "rockRelief",
                              "splatMap", "veilMap",     "shadowMap", "spotShadowMap"};
// Ties the table to the unit constants: a sampler added here without moving SpotShadowUnit stops
// the build.
static_assert(Samplers.size() == ScenePrograms::SpotShadowUnit + 1);

// Each layer takes two units, albedo and then relief: base 0 and 1, path 2 and 3, arena 4 and 5,
// rock 6 and 7, with the splat map on 8. This order must match Samplers.
void BindTerrain(const GlProgram& program, const TerrainLayers& terrain) {
    // Made at the first call and shared by later ones. A layer without a map needs something
    // bound, or its unit would keep the texture of an earlier draw.
    static const Texture black(Image(1, 1));
    static const Texture flat(Image(1, 1, {128, 128, 255, 255}));
    int unit = 0;
    for (const TerrainLayer* layer :
         {&terrain.base, &terrain.path, &terrain.arena, &terrain.rock}) {
        (layer->albedo ? *layer->albedo : black).Bind(unit++);
        (layer->relief ? *layer->relief : flat).Bind(unit++);
    }
    (terrain.splat ? *terrain.splat : black).Bind(unit);
    // Turns a distance into a share of the span: with a span of 50 the scale is 0.02.
    Set(program, "splatScale", 1 / terrain.span);
}

}  // namespace

void ScenePrograms::BeginPicture(const FrameView& frameView, const Camera& camera) {
    view = &frameView;
    const Placement flip{.scale = {camera.mirrored ? -1 : 1, 1, 1}};
    // The flip stands on the left, so it acts after the projection and negates x on the screen.
    // That also reverses the winding of the triangles.
    viewProjection = flip.Matrix() * view->viewProjection;
    // Makes the uniforms of all the variants out of date, for Select to renew as each is used.
    ++picture;
}

// The defines are added in a fixed order, because their text is part of the key in `variants`;
// another order would compile the same program twice.
void ScenePrograms::Use(const Surface& surface) {
    std::string defines;
    const auto define = [&](const char* name, bool wanted) {
        if (wanted) defines += std::string("#define ") + name + '\n';
    };
    const bool lit = surface.shading == Shading::Lit || surface.shading == Shading::Terrain;
    define("TEXTURED", surface.texture != nullptr);
    define("SHELL", surface.shading == Shading::Shell);
    define("TERRAIN", surface.terrain != nullptr);
    // Blended surfaces and those without a depth test get none of these, even when lit.
    if (lit && !surface.blended && surface.depthTest) {
        define("SHADOWS", view->HasShadows());
        define("WIDE_SHADOWS", !Screen::IsSoftwareRendered());
        define("VEIL", surface.veiled && view->veil);
        define("FOG", Atmosphere::Current().fogDensity > 0);
    }
    const GlProgram& program = Select(lit ? "lit" : "unlit", defines);
    if (surface.veiled && view->veil) view->veil->mask->Bind(VeilUnit);
    // Unit 0 also belongs to the terrain's base layer, so on a surface with both, the terrain
    // bound afterwards takes the unit.
    if (surface.texture) surface.texture->Bind(0);
    if (surface.terrain) BindTerrain(program, *surface.terrain);
}

// The projection is set at each call, not once a picture, so it may change from one shadow map to
// the next.
void ScenePrograms::UseForShadows(const Mat4& lightProjection) {
    Set(Select("shadow", ""), "lightProjection", lightProjection);
}

void ScenePrograms::UseForLampPools() {
    const std::optional<SpotShadow>& shadow = view->spotShadow;
    const GlProgram& program = Select("pool", shadow ? "#define SPOT_SHADOW\n" : "");
    if (!shadow) return;
    // An index into the view's lamps, which is also the lamp's place in the uniform arrays, as
    // SetLamps keeps that order.
    glUniform1i(program.Uniform("shadowedLamp"), static_cast<GLint>(shadow->lamp));
    Set(program, "spotShadowStrength", view->lamps[shadow->lamp]->shadowStrength);
    Set(program, "spotProjection", shadow->projection);
}

void ScenePrograms::UseForSky(const Texture& sky) {
    Select("sky", "");
    sky.Bind(0);
}

const GlProgram& ScenePrograms::Select(const std::string& shader, const std::string& defines) {
    // The lookup adds an empty entry for a new key. If building the program throws, the entry
    // stays empty and the next use tries again.
    Variant& variant = variants[shader + defines];
    if (!variant.program) {
        variant.program =
            std::make_unique<GlProgram>(Source(shader + ".vert"), Source(shader + ".frag"),
                                        defines + std::string(Source("lamp.glsl")));
    }
    variant.program->Use();
    // Stores the current picture's number and compares the one before. A program keeps its
    // uniforms between uses, so a variant used ten times in a picture uploads them once.
    if (std::exchange(variant.picture, picture) != picture) SetPictureUniforms(*variant.program);
    return *variant.program;
}

void ScenePrograms::SetPictureUniforms(const GlProgram& program) const {
    for (std::size_t unit = 0; unit < Samplers.size(); ++unit) {
        glUniform1i(program.Uniform(Samplers[unit]), static_cast<GLint>(unit));
    }
    Set(program, "viewProjection", viewProjection);
    Set(program, "viewDirection", view->axes.forward);

    const Atmosphere& air = Atmosphere::Current();
    Set(program, "ambientSky", Rgb(air.ambientSky) * air.exposure);
    Set(program, "ambientEquator", Rgb(air.ambientEquator) * air.exposure);
    Set(program, "ambientGround", Rgb(air.ambientGround) * air.exposure);
    Set(program, "fogColor", Rgb(air.fogColor));
    Set(program, "fogDensity", air.fogDensity);
    Set(program, "fogStart", view->nearestGround);

    const Light* sun = view->sun;
    Set(program, "sunDirection", view->sunDirection);
    // Without a sun its colour is black and its shadow strength 0, so the shader needs no separate
    // case.
    Set(program, "sunColor", sun ? Rgb(sun->color) * sun->intensity * air.exposure : Vec3(0));
    Set(program, "shadowStrength", sun ? sun->shadowStrength : 0);
    Set(program, "shadowProjection", view->shadowProjection);
    // From texels to world units: a texel of 0.05 gives a lift of 0.08.
    Set(program, "shadowLift", view->shadowTexel * ShadowLift);
    // Without a veil these keep their old values; Use defines VEIL only when there is one.
    if (view->veil) {
        Set(program, "veilScale", 1 / view->veil->span);
        Set(program, "veilFloor", view->veil->floor);
    }
    SetLamps(program);
}

// Builds three lists in step, so that one index finds a lamp's place, colour and cone.
void ScenePrograms::SetLamps(const GlProgram& program) const {
    std::vector<glm::vec4> places, colors, cones;
    for (const Light* lamp : view->lamps) {
        const bool spot = lamp->kind == LightKind::Spot;
        // The fourth number is the inverse square of the range: 0.04 for a range of 5. Multiplied
        // by the squared distance it reaches 1 just at the range.
        places.emplace_back(lamp->Object().Position(), 1 / (lamp->range * lamp->range));
        colors.emplace_back(Rgb(lamp->color) * lamp->intensity * Atmosphere::Current().exposure, 0);
        // The cone's share is dot(direction, xyz) + w: 0 at its edge, and always 1 for a point.
        const float edge = std::cos(Radians(lamp->coneDegrees / 2));
        // Makes the share reach 1 halfway, in cosine, between edge and axis. A cone of 120 degrees
        // has its edge at 0.5 and a sharpness of 4: a cosine of 0.5 gives 0, 0.75 gives 1, and the
        // axis gives 2.
        const float sharpness = 2 / (1 - edge);
        cones.push_back(spot ? glm::vec4(lamp->Object().Forward(), -edge) * sharpness
                             : glm::vec4(0, 0, 0, 1));
    }
    glUniform1i(program.Uniform("lampCount"), static_cast<GLint>(places.size()));
    Set(program, "lampPlaces", places);
    Set(program, "lampColors", colors);
    Set(program, "lampCones", cones);
}

}  // namespace kvr
