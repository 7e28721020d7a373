/*
 * Reads indented text into trees of Statements and answers questions about them. RecipeBook::Read
 * has each line parsed, files the unindented ones under their verb and name, and hangs deeper ones
 * below them as children. Find, Get and All hand out pointers and references into the book, so it
 * must outlive their users. Statement::Fail puts the file and line in front of a problem.
 */
#include "tools/assets/models/recipe.h"

#include <algorithm>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"
#include "tools/assets/models/vocabulary.h"

namespace kvr::assets {
namespace {

Statement ParseLine(std::string place, std::string_view line) {
    Statement statement{.place = std::move(place)};
    for (const std::string& token : Split(line, ' ')) {
        // `mark red 0.2 0.1 0.05 soft=0.01 round` yields the verb mark, the words red and round,
        // three numbers and one option. A lone slash is dropped, so it can set groups of tokens
        // apart.
        if (token.empty() || token == "/") continue;
        if (statement.verb.empty()) {
            statement.verb = token;
        } else if (const std::size_t equals = token.find('='); equals != std::string::npos) {
            statement.options[token.substr(0, equals)] = token.substr(equals + 1);
        } else if (const std::optional<double> number = ParseDouble(token)) {
            statement.numbers.push_back(float(*number));
        } else {
            statement.words.push_back(token);
        }
    }
    CheckVocabulary(statement);
    return statement;
}

}  // namespace

void Statement::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}: {}", place, verb, problem));
}

const std::string& Statement::Subject() const {
    if (words.empty()) Fail("a name is missing");
    return words.front();
}

float Statement::Operand(std::size_t index) const {
    if (index >= numbers.size()) Fail("too few numbers");
    return numbers[index];
}

glm::vec3 Statement::Triple(std::size_t first) const {
    return {Operand(first), Operand(first + 1), Operand(first + 2)};
}

bool Statement::Has(std::string_view key) const {
    // The subject is searched along with the other words, so names should differ from the flags.
    return options.contains(key) || std::find(words.begin(), words.end(), key) != words.end();
}

std::vector<float> Statement::List(std::string_view key) const {
    std::vector<float> values;
    const auto found = options.find(key);
    if (found == options.end()) return values;
    for (const std::string& field : Split(found->second, ',')) {
        const std::optional<double> number = ParseDouble(field);
        if (!number) Fail(fmt::format("{} takes numbers", key));
        values.push_back(float(*number));
    }
    return values;
}

float Statement::Scalar(std::string_view key, float fallback) const {
    const std::vector<float> values = List(key);
    return values.empty() ? fallback : values.front();
}

glm::vec3 Statement::Vector(std::string_view key, glm::vec3 fallback) const {
    const std::vector<float> values = List(key);
    if (values.empty()) return fallback;
    // One number fills all three axes: scale=2 means (2, 2, 2), and at=1 means (1, 1, 1).
    if (values.size() == 1) return glm::vec3(values[0]);
    if (values.size() != 3) Fail(fmt::format("{} takes one number or three", key));
    return {values[0], values[1], values[2]};
}

glm::mat4 Statement::Placement() const {
    const glm::mat4 moved = glm::translate(glm::mat4(1), Vector("at", glm::vec3(0)));
    // A point is scaled first, then turned, then moved, so `at` is measured in the surrounding
    // space.
    return glm::scale(moved * glm::mat4_cast(Turn(Vector("turn", glm::vec3(0)))),
                      Vector("scale", glm::vec3(1)));
}

glm::quat Turn(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    // The rightmost turn acts first: about z, then x, then y.
    return glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) *
           glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
}

void RecipeBook::Read(std::string_view file, std::string_view text) {
    constexpr std::size_t Indent = 2;
    std::vector<Statement*> open;
    int number = 0;
    for (std::string line : Split(text, '\n')) {
        // Blank lines count too, so that the place matches the file.
        ++number;
        // A comment needs a space after its #, so colours such as #ff8000 survive.
        line = TrimEnd(line.substr(0, line.find("# ")));
        if (line.empty() || line == "#") continue;

        Statement statement = ParseLine(fmt::format("{}:{}", file, number), line);
        const std::size_t spaces = line.find_first_not_of(' ');
        // A line may sit at most one level below the line before it: after two spaces, up to four
        // are allowed.
        if (spaces % Indent != 0 || spaces / Indent > open.size())
            statement.Fail("bad indentation");
        // Closes the blocks that this line is not in. That also drops the pointers to earlier
        // siblings, which the next emplace_back may move.
        open.resize(spaces / Indent);
        if (!open.empty()) {
            open.push_back(&open.back()->children.emplace_back(std::move(statement)));
            continue;
        }
        // Stored as a copy, since Fail still needs `statement`. Children are added later through
        // the pointer kept in `open`, so entries must stay where they are.
        const auto [entry, added] =
            definitions.try_emplace({statement.verb, statement.Subject()}, statement);
        if (!added) statement.Fail("already defined at " + entry->second.place);
        open.push_back(&entry->second);
    }
}

void RecipeBook::Read(const Workshop& workshop, std::span<const std::string_view> files) {
    for (const std::string_view file : files) Read(file, workshop.ReadData(file));
}

// Null when there is none; Get is for callers that cannot go on without it.
const Statement* RecipeBook::Find(std::string_view verb, std::string_view name) const {
    const auto found = definitions.find({std::string(verb), std::string(name)});
    return found == definitions.end() ? nullptr : &found->second;
}

const Statement& RecipeBook::Get(std::string_view verb, std::string_view name) const {
    if (const Statement* found = Find(verb, name)) return *found;
    throw DataError(fmt::format("no {} is called \"{}\"", verb, name));
}

std::vector<const Statement*> RecipeBook::All(std::string_view verb) const {
    std::vector<const Statement*> found;
    for (const auto& [key, statement] : definitions) {
        if (key.first == verb) found.push_back(&statement);
    }
    return found;
}

}  // namespace kvr::assets
