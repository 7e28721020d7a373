// A linked shader program, for the renderers inside platform/.
#pragma once

#include <string_view>

namespace kvr {

class GlProgram {
public:
    // The sources carry no version line. The prelude (#defines, shared functions) goes before both.
    // Raises StateError with the compiler's log.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
              std::string_view prelude = "");
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;

    // -1 when the program has no such uniform. Look it up once and keep it.
    int Uniform(const char* name) const;
    unsigned Id() const { return id; }

private:
    unsigned id = 0;
};

}  // namespace kvr
