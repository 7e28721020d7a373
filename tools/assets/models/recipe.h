// The small language in which models, poses and clips are written. See docs/models.md.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "tools/assets/frame/workshop.h"

namespace kvr::assets {

// One line, such as `box steel 2 1 2 at=0,.5,0 mirror`, and the lines indented below it.
struct Statement {
    std::string place;  // file and line, for messages
    std::string verb;
    std::vector<std::string> words;
    std::vector<float> numbers;
    std::map<std::string, std::string, std::less<>> options;
    std::vector<Statement> children;

    [[noreturn]] void Fail(std::string_view problem) const;

    // The first word: the name of a definition, the paint of a shape.
    const std::string& Subject() const;
    float Operand(std::size_t index) const;
    glm::vec3 Triple(std::size_t first = 0) const;

    // True for a bare word as well as for an option.
    bool Has(std::string_view key) const;
    std::vector<float> List(std::string_view key) const;
    float Scalar(std::string_view key, float fallback) const;
    // A single number stands for all three.
    glm::vec3 Vector(std::string_view key, glm::vec3 fallback) const;

    // From the options `at`, `turn` and `scale`.
    glm::mat4 Placement() const;
};

// Degrees about z, then x, then y: roll, pitch, heading.
glm::quat Turn(glm::vec3 degrees);

class RecipeBook {
public:
    // Adds the definitions of a text. Throws when it is malformed or repeats a name.
    void Read(std::string_view file, std::string_view text);
    void Read(const Workshop& workshop, std::span<const std::string_view> files);

    const Statement* Find(std::string_view verb, std::string_view name) const;
    const Statement& Get(std::string_view verb, std::string_view name) const;
    std::vector<const Statement*> All(std::string_view verb) const;

private:
    std::map<std::pair<std::string, std::string>, Statement> definitions;
};

}  // namespace kvr::assets
