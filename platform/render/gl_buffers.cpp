/*
 * Keeps geometry, offscreen pictures and shadow depth in GL objects that are generated on the
 * first upload or bind; a name of 0 marks those not yet made. A geometry is uploaded, which
 * records its buffers and attributes in a vertex array, and then drawn by ranges of its indices. A
 * target is bound, drawn into and then blitted to the framebuffer bound for drawing. A shadow map
 * is bound as a target to receive depth, and afterwards as a texture to be sampled. The GL context
 * holding the names must be current for this, and for destroying an object that has been used.
 */
#include "platform/render/gl_buffers.h"

#include <cstddef>
#include <utility>

#include <GLES3/gl3.h>

namespace kvr {
namespace {

struct Attribute {
    GLint components;
    GLenum type;
    std::size_t offset;
};

// In the order of their locations in the shaders.
constexpr std::array<Attribute, 5> Attributes{{
    {3, GL_FLOAT, offsetof(DrawVertex, position)},
    {3, GL_FLOAT, offsetof(DrawVertex, normal)},
    {2, GL_FLOAT, offsetof(DrawVertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color)},
    {4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, glow)},
}};

const void* BufferOffset(std::size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer
    return reinterpret_cast<const void*>(bytes);
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

}  // namespace

GlGeometry::~GlGeometry() {
    // An object that was never uploaded makes no GL call, so it can be destroyed without a
    // context.
    if (layout == 0) return;
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(2, buffers.data());
}

void GlGeometry::Upload(const Geometry& geometry, Use use) {
    if (layout == 0) {
        glGenVertexArrays(1, &layout);
        glGenBuffers(2, buffers.data());
    }
    // Bound before the buffers, because the vertex array records the index buffer and the source
    // buffer of each attribute. Draw then has to bind nothing else.
    glBindVertexArray(layout);
    const GLenum usage = use == Use::Once ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    Fill(GL_ARRAY_BUFFER, buffers[0], geometry.vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffers[1], geometry.indices, usage);
    for (GLuint location = 0; location < Attributes.size(); ++location) {
        const auto [components, type, offset] = Attributes[location];
        glEnableVertexAttribArray(location);
        // Colour bytes are normalised, so a stored 255 reaches the shader as 1.0; floats pass
        // unchanged.
        glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(DrawVertex),
                              BufferOffset(offset));
    }
}

void GlGeometry::Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    glBindVertexArray(layout);
    // GL wants the start in bytes: a firstIndex of 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

GlTarget::~GlTarget() {
    if (framebuffer == 0) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, buffers.data());
}

void GlTarget::Bind(int width, int height, int samples) {
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(2, buffers.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    const std::array wanted{width, height, samples};
    // The new shape is stored and compared with the former one in one step; equal shapes keep
    // their storage and attachments.
    if (std::exchange(shape, wanted) == wanted) return;

    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void GlTarget::CopyToBound(int targetWidth, int targetHeight) const {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, shape[0], shape[1], 0, 0, targetWidth, targetHeight,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // Reading returns to the framebuffer bound for drawing, which is the former read binding only
    // if the caller had bound both to the same one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
}

GlShadowMap::~GlShadowMap() {
    if (framebuffer == 0) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

void GlShadowMap::BindAsTarget(int texels) {
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
        glGenTextures(1, &texture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, texels, texels);
    if (std::exchange(side, texels) == texels) return;

    // Unit 0 stays active afterwards, with this map bound to it.
    BindAsTexture(0);  // not on the active unit, which may hold another map
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, side, side, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GLES 3 allows linear filtering of a depth texture only with comparison on; without it the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // There is no colour attachment, so colour output is switched off. The framebuffer remembers
    // this, and once is enough.
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
}

void GlShadowMap::BindAsTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace kvr
