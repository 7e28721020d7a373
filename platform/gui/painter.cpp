/*
 * Collects triangles in a list and sends them to OpenGL in one draw call per run of equal brushes.
 * Shapes pass through Triangles into the list, and Flush uploads and draws it with whatever state
 * the last Use set. Begin and End frame the paint pass: the vertex array and buffer bound in Begin
 * must stay bound until End, since Flush does not bind them again.
 */
#include "platform/gui/painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include <GLES3/gl3.h>

#include "base/embedded_file.h"
#include "base/error.h"
#include "base/string_map.h"
#include "platform/app/screen.h"
#include "platform/render/gl_program.h"
#include "platform/render/texture.h"

namespace kvr {
std::span<const EmbeddedFile> GuiShaderFiles();
}

namespace kvr::gui {
namespace {

std::string_view ShaderSource(const std::string& name) {
    for (const EmbeddedFile& file : GuiShaderFiles()) {
        if (file.name == name) return file.text;
    }
    throw StateError("Shader de interface ausente: " + name);
}

// The fragment shader is inputs.glsl followed by the named file, so what the first declares is
// there for every shape. The uniform locations are looked up once, here.
struct Program {
    explicit Program(std::string_view name)
        : gl(ShaderSource("shape.vert"), std::string(ShaderSource("inputs.glsl"))
                                             .append(ShaderSource(std::string(name) + ".frag"))),
          screenSize(gl.Uniform("screenSize")),
          values(gl.Uniform("values")) {}

    GlProgram gl;
    int screenSize;
    int values;
};

GLuint MakeSampler(GLint filter) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

// The attribute reads from the buffer bound at the time of this call, in steps of one whole
// Vertex.
void Describe(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // GL takes the offset into the bound buffer as a pointer.
    const void* start = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), start);
}

// Like the graphics context, its objects last as long as the process.
struct Batch {
    // Both objects must be bound before Describe, which stores the attributes in the bound vertex
    // array. The shader finds position, uv, color and extra at locations 0 to 3.
    Batch() {
        glGenVertexArrays(1, &layout);
        glGenBuffers(1, &buffer);
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        Describe(0, 2, offsetof(Vertex, position));
        Describe(1, 2, offsetof(Vertex, uv));
        Describe(2, 4, offsetof(Vertex, color));
        Describe(3, 2, offsetof(Vertex, extra));
    }

    const Program& ProgramOf(std::string_view name) {
        const auto found = programs.find(name);
        if (found != programs.end()) return found->second;
        // Compiles a shader on its first use and keeps it for later frames.
        return programs.try_emplace(std::string(name), name).first->second;
    }

    GLuint layout = 0;
    GLuint buffer = 0;
    // Indexed by Sampling, so the order must follow that enum. Sampler 0 means none in OpenGL,
    // which leaves the texture's own settings in force.
    std::array<GLuint, 3> samplers{0, MakeSampler(GL_LINEAR), MakeSampler(GL_NEAREST)};
    StringMap<Program> programs;

    std::optional<Brush> brush;
    std::vector<Vertex> vertices;
    PaintStats stats;
};

// Kept apart from the batch, so that SetEnabled can run before there is a graphics context.
bool drawing = true;

Batch& TheBatch() {
    // The first call creates OpenGL objects, so a context must be current by then.
    static Batch batch;
    return batch;
}

// OpenGL counts from the bottom: on a screen 1000 high, a clip at y 100 with height 50 becomes a
// scissor at 850. Edges are rounded rather than sizes, so clips that touch still meet. A negative
// size would be an OpenGL error, hence the zero.
void Scissor(const Rect& clip) {
    const int left = RoundToInt(clip.x);
    const int bottom = RoundToInt(clip.Bottom());
    glScissor(left, Screen::Height() - bottom, std::max(0, RoundToInt(clip.Right()) - left),
              std::max(0, bottom - RoundToInt(clip.y)));
}

}  // namespace

void Painter::Begin() {
    Batch& batch = TheBatch();
    batch.stats = {};
    Screen::BindAsTarget();
    glBindVertexArray(batch.layout);
    glBindBuffer(GL_ARRAY_BUFFER, batch.buffer);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);

    // The surface stays opaque, or a compositor would show the desktop through the text.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter::End() {
    Flush();
    // Without this, a first brush equal to the last one would make Use return early in the next
    // frame, before it sets the program, texture and scissor that other rendering may have
    // changed.
    TheBatch().brush.reset();
    // A sampler left on the unit would override the settings of any texture bound there later.
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void Painter::Use(const Brush& brush) {
    Batch& batch = TheBatch();
    if (batch.brush == brush) return;
    // The waiting shapes belong to the old brush and must be drawn before any state changes.
    Flush();

    // This can throw for a missing shader, so it comes before the new brush is stored; otherwise
    // the next equal Use would return early with the old program still in place.
    const Program& program = batch.ProgramOf(brush.shader);
    batch.brush = brush;
    program.gl.Use();
    glUniform2f(program.screenSize, Screen::Width(), Screen::Height());
    glUniform4fv(program.values, brush.values.size(), &brush.values[0].x);
    if (brush.texture) {
        brush.texture->Bind(0);
        glBindSampler(0, batch.samplers[static_cast<int>(brush.sampling)]);
    }
    brush.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    Scissor(brush.clip);
}

void Painter::Triangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
    std::vector<Vertex>& batched = TheBatch().vertices;
    // Indices count within this call's vertices and are resolved here, so no index buffer is
    // needed: a quad's four corners become six vertices.
    for (const std::uint16_t index : indices) batched.push_back(vertices[index]);
}

void Painter::Quad(const std::array<Vec2, 4>& corners, const Rect& uv, Color color) {
    static constexpr std::uint16_t Indices[] = {0, 1, 2, 0, 2, 3};
    const Vertex vertices[] = {{corners[0], {uv.x, uv.y}, color},
                               {corners[1], {uv.Right(), uv.y}, color},
                               {corners[2], {uv.Right(), uv.Bottom()}, color},
                               {corners[3], {uv.x, uv.Bottom()}, color}};
    Triangles(vertices, Indices);
}

void Painter::Quad(const Rect& rect, const Rect& uv, Color color) {
    Quad({rect.Position(), Vec2(rect.Right(), rect.y), Vec2(rect.Right(), rect.Bottom()),
          Vec2(rect.x, rect.Bottom())},
         uv, color);
}

void Painter::Flush() {
    Batch& batch = TheBatch();
    // Shapes are dropped here rather than in Triangles, so brushes and glyphs are prepared as
    // usual while the counts stay at zero.
    if (!drawing) batch.vertices.clear();
    if (batch.vertices.empty()) return;
    glBufferData(GL_ARRAY_BUFFER, batch.vertices.size() * sizeof(Vertex), batch.vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, batch.vertices.size());
    ++batch.stats.drawCalls;
    batch.stats.triangles += batch.vertices.size() / 3;
    batch.vertices.clear();
}

void Painter::SetEnabled(bool enabled) {
    drawing = enabled;
}

PaintStats Painter::Stats() {
    // Begin clears the counts, so they hold from one paint pass to the start of the next.
    return TheBatch().stats;
}

Rect SnapToPixels(const Rect& rect) {
    Vec2 start = rect.Position();
    Vec2 size = rect.Size();
    for (const int axis : {0, 1}) {
        // A thin rule keeps one thickness wherever it lies; larger shapes keep their shared edges.
        const float end = std::round(start[axis] + size[axis]);
        start[axis] = std::round(start[axis]);
        // The end was rounded from the unrounded start. A shape from 10.4 with size 20.4 runs from
        // 10 to 31, and a neighbour that starts at 30.8 also begins at 31. A rule of size 1.4 is 1
        // pixel thick anywhere.
        size[axis] = size[axis] < 3 ? std::max(1.0f, std::round(size[axis])) : end - start[axis];
    }
    return {start.x, start.y, size.x, size.y};
}

}  // namespace kvr::gui
