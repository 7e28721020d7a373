/*
 * Builds a shader program from two sources and owns its GL name. Both stages are compiled under
 * the same header and prelude, and success is judged by the link alone, since a stage that failed
 * to compile makes the link fail too. Locations can be looked up as soon as the constructor
 * returns, but Use must come before glUniform calls set values.
 */
#include "platform/render/gl_program.h"

#include <array>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "base/error.h"

namespace kvr {
namespace {

using InfoLog = std::array<char, 2048>;

// Gives the compiler's complaints, if any.
std::string Attach(GLuint program, GLenum stage, std::string_view prelude,
                   std::string_view source) {
    // The version must stand on the first line. Restarting the count after the prelude makes the
    // logs number lines within the source itself.
    const std::string text =
        fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", prelude, source);
    const char* const start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on with the program
    return log.data();
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
                     std::string_view prelude)
    : id(glCreateProgram()) {
    const std::string vertexLog = Attach(id, GL_VERTEX_SHADER, prelude, vertexSource);
    const std::string fragmentLog = Attach(id, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;

    InfoLog log{};
    glGetProgramInfoLog(id, log.size(), nullptr, log.data());
    // A constructor that throws never gets its destructor run, so the program is deleted here.
    glDeleteProgram(id);
    throw StateError(fmt::format("Shader inválido.\nvertex: {}\nfragment: {}\nlink: {}", vertexLog,
                                 fragmentLog, log.data()));
}

GlProgram::~GlProgram() {
    glDeleteProgram(id);
}

void GlProgram::Use() const {
    glUseProgram(id);
}

int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(id, name);
}

}  // namespace kvr
