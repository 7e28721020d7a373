/*
 * Checks the words and options of a statement against a table that lists what each verb takes.
 * CheckVocabulary looks up the verb, then passes each word and option through Takes, which
 * searches the verb's lists and, for posed verbs, the channels of Pose. The first mismatch ends
 * the check through the statement's Fail.
 */
#include "tools/assets/models/vocabulary.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/text.h"
#include "tools/assets/models/skeleton.h"

namespace kvr::assets {
namespace {

// Options carry their sign here and bare words do not, so `mirror` is accepted but `mirror=` is
// not.
constexpr std::string_view Placing = "at= turn= scale= row= around= mirror";
constexpr std::string_view Details = "fine coarse";
constexpr std::string_view Shaping = "fine coarse keep rough= along-x along-z sideways";
constexpr std::string_view Lofting = "sides= square= arc= hem= top= thick= mesh=";
constexpr std::string_view Building =
    "width= depth= limbs= skull= curves= stance= budget= resource=";

// As a starting index it lies beyond any list of words, so none of them is checked.
constexpr std::size_t AnyNumber = SIZE_MAX;

struct Verb {
    std::string_view name;
    std::array<std::string_view, 3> words;  // each a list, parted by spaces
    std::size_t names = 1;                  // the words at its start that are the author's own
    bool posed = false;                     // it also takes the channels of a pose
};

// Lookup is by name and the first match wins, so the order is free but a name must not occur
// twice.
constexpr Verb Verbs[] = {
    {.name = "model", .words = {"airborne"}},
    {.name = "operator", .words = {Building}, .posed = true},
    {.name = "figure", .words = {Building}, .posed = true},
    {.name = "part"},
    {.name = "paint", .names = 3},
    {.name = "use", .words = {Placing, Details}},
    {.name = "group", .words = {Placing, Details}, .names = 0},
    {.name = "on", .words = {Placing, Details, "edge-first"}},
    {.name = "node", .words = {"at="}},

    {.name = "box", .words = {Placing, Shaping, "bevel= chamfer= corner= crest= taper="}},
    {.name = "prism", .words = {Placing, Shaping, "bevel= chamfer= corner= edge= symmetric"}},
    {.name = "cyl", .words = {Placing, Shaping, "bevel= sides= taper="}},
    {.name = "ring", .words = {Placing, Shaping, "bevel= sides="}},
    {.name = "lathe", .words = {Placing, Shaping, "bevel= sides="}},
    {.name = "loft", .words = {Placing, Shaping, Lofting}},
    {.name = "ball", .words = {Placing, Shaping, Lofting}},
    {.name = "tube", .words = {Placing, Shaping, "sides= girth= ribbed bent"}},
    {.name = "coil", .words = {Placing, Shaping, "sides= girth= ribbed taper="}},
    {.name = "mark", .words = {Placing, "round soft= opacity="}},
    {.name = "push", .words = {"at= size= mirror"}, .names = 0},

    {.name = "pose", .words = {"from="}, .posed = true},
    {.name = "clip", .words = {"loop fps= as="}, .posed = true},
    {.name = "key", .names = 0, .posed = true},
    {.name = "library", .names = 2},
    {.name = "clips", .names = AnyNumber},
};

const Verb* FindVerb(std::string_view name) {
    const Verb* const found = std::ranges::find(Verbs, name, &Verb::name);
    return found == std::end(Verbs) ? nullptr : found;
}

bool SetsChannel(std::string_view word) {
    // `+chest=` is looked up as `chest`, just like `chest=`. Without the sign at its end a word is
    // no channel.
    if (word.starts_with('+')) word.remove_prefix(1);
    return word.ends_with('=') && Pose::HasChannel(word.substr(0, word.size() - 1));
}

}  // namespace

bool Takes(std::string_view name, std::string_view word) {
    const Verb* const verb = FindVerb(name);
    if (!verb) return false;
    return (verb->posed && SetsChannel(word)) ||
           std::ranges::any_of(verb->words, [&](std::string_view list) {
               // The spaces around both make only whole words match: `arc` is not found in a list
               // that holds `arc=`, nor `at=` within a longer word.
               return Contains(fmt::format(" {} ", list), fmt::format(" {} ", word));
           });
}

void CheckVocabulary(const Statement& statement) {
    const Verb* const verb = FindVerb(statement.verb);
    // Fail must not return here, since `verb` is used right after.
    if (!verb) statement.Fail("no such statement");
    const auto require = [&](const std::string& word) {
        if (!Takes(verb->name, word)) statement.Fail("it takes no " + word);
    };
    // Skips the author's own names: `paint` has its words checked from the fourth on, `group` from
    // the first. A statement with fewer words than that passes here.
    for (std::size_t i = verb->names; i < statement.words.size(); ++i) require(statement.words[i]);

    // Its options may also name paints, which are known only where the part is assembled.
    if (verb->name == "use") return;
    // Only the key is checked; the value is left to whoever reads the option.
    for (const auto& [key, value] : statement.options) require(key + "=");
}

}  // namespace kvr::assets
