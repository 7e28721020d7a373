// karvu-match: plays matches without a window and prints one JSON line for each.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"
#include "sim/content/team_build_codec.h"
#include "sim/engine/enum_names.h"
#include "sim/engine/map_library.h"
#include "sim/engine/match.h"
#include "sim/engine/playout.h"

namespace kvr {
namespace {

constexpr int ExitFailed = 1;
constexpr int ExitBadArgument = 2;

constexpr std::string_view Usage =
    "usage: karvu-match --seed N [--count K] [--map ID] [--team1 FILE] [--team2 FILE]\n"
    "Plays the seeds N to N+K-1 and prints one JSON line for each. The files hold team text.\n";

// The map belongs to MapLibrary, and the pointer is never null: it starts at the default, and
// KnownMap returns a reference. A team that is not named stays default-constructed.
struct Options {
    // Optional, so that a missing seed can be told from a seed of 0.
    std::optional<int> seed;
    int count = 1;
    const MapDefinition* map = &MapLibrary::Padrao();
    TeamBuild team1;
    TeamBuild team2;
};

int WholeNumber(std::string_view option, std::string_view text) {
    if (const auto number = ParseInt(text)) return *number;
    throw ArgumentError(fmt::format("{} takes a 32-bit whole number, not '{}'", option, text));
}

const MapDefinition& KnownMap(std::string_view id) {
    if (MapLibrary::Existe(id)) return MapLibrary::Obter(id);
    throw ArgumentError(fmt::format("there is no map '{}'; the maps are {}", id,
                                    Join(MapLibrary::Disponiveis(), ", ")));
}

TeamBuild ReadTeam(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::error_code ignored;
    // On Linux a stream can open a directory and fail only when read, hence the second test. The
    // error_code overload keeps that test from throwing an exception of its own.
    if (!file || std::filesystem::is_directory(path, ignored)) {
        throw ArgumentError(fmt::format("cannot read the team file '{}'", path));
    }
    return TeamBuildCodec::Ler(std::string(std::istreambuf_iterator<char>(file), {}));
}

Options ParseOptions(std::span<const std::string> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Advances the loop's own index, so the loop goes on after the value. `option` still
        // refers to the name, which the error messages need. Whatever follows an option is its
        // value, even if it starts with dashes, and a repeated option overrides the earlier one.
        const auto value = [&]() -> const std::string& {
            if (++i == arguments.size()) throw ArgumentError(option + " needs a value");
            return arguments[i];
        };
        if (option == "--seed") {
            options.seed = WholeNumber(option, value());
        } else if (option == "--count") {
            options.count = WholeNumber(option, value());
        } else if (option == "--map") {
            options.map = &KnownMap(value());
        } else if (option == "--team1") {
            options.team1 = ReadTeam(value());
        } else if (option == "--team2") {
            options.team2 = ReadTeam(value());
        } else {
            throw ArgumentError(fmt::format("unknown option '{}'", option));
        }
    }
    if (!options.seed) throw ArgumentError("--seed is required");
    if (options.count < 1) throw ArgumentError("--count must be at least 1");
    // Added in 64 bits, where the sum cannot overflow. Seed 2147483647 passes with a count of 1
    // and fails with 2. Run relies on this when it adds to the seed in plain int.
    if (std::int64_t{*options.seed} + options.count - 1 > std::numeric_limits<int>::max()) {
        throw ArgumentError("the last seed would not fit in 32 bits");
    }
    return options;
}

// Processor time rather than the wall clock, so that a busy machine hardly skews the figure.
double ThreadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void PlayAndReport(const Options& options, int seed) {
    // Taken before the match is built, so usPerTick includes a share of the setup but none of the
    // printing.
    const double start = ThreadMicros();
    Match match(Match::TicksPerSecond, seed, &options.team1, &options.team2, *options.map);
    const Playout playout = PlayOut(match);
    const double usPerTick = (ThreadMicros() - start) / match.Tick;

    std::vector<std::string> heroes;
    for (const Unit* hero : match.Heroes()) heroes.push_back('"' + hero->HeroId + '"');
    // Doubled braces print as single ones. The hash goes out as a string of 16 digits, since many
    // JSON readers keep numbers as doubles and would round a large one.
    fmt::print(R"({{"seed":{},"outcome":"{}","ticks":{},"peakUnits":{},"heroes":[{}],)"
               R"("hash":"{:016x}","usPerTick":{:.2f}}})"
               "\n",
               seed, ToString(match.Outcome), match.Tick, playout.peakUnits, Join(heroes, ","),
               playout.hash, usPerTick);
    // Flushing after each match lets a reader follow along, and a full disk or closed output ends
    // the run at once.
    if (std::fflush(stdout) != 0) throw IoError("cannot write the results");
}

// Only a bad command line yields the usage text and ExitBadArgument. Exceptions during play pass
// through to main, which returns ExitFailed. Help is recognised only as the sole argument.
int Run(std::span<const std::string> arguments) {
    if (arguments.size() == 1 && arguments[0] == "--help") {
        fmt::print("{}", Usage);
        return 0;
    }
    Options options;
    try {
        options = ParseOptions(arguments);
    } catch (const ArgumentError& error) {
        fmt::print(stderr, "karvu-match: {}\n{}", error.what(), Usage);
        return ExitBadArgument;
    }
    for (int i = 0; i < options.count; ++i) PlayAndReport(options, *options.seed + i);
    return 0;
}

}  // namespace
}  // namespace kvr

int main(int argc, char** argv) {
    try {
        // The temporary vector lives until Run returns, so the span over it stays valid
        // throughout.
        return kvr::Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        fmt::print(stderr, "karvu-match: {}\n", error.what());
        return kvr::ExitFailed;
    }
}
