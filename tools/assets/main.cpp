// karvu-assets: writes the game's resources from the recipes under data/.

#include <cstdio>
#include <span>

#include <fmt/core.h>

#include "tools/assets/catalogue/catalogue.h"
#include "tools/assets/icons/icons.h"
#include "tools/assets/interface/interface.h"
#include "tools/assets/models/models.h"
#include "tools/assets/packaged/packaged.h"
#include "tools/assets/portraits/portraits.h"
#include "tools/assets/sounds/sounds.h"
#include "tools/assets/textures/textures.h"

namespace kvr::assets {
namespace {

struct Group {
    std::string_view name;
    Jobs (*plan)(const Workshop&);
};

// The order here is the order in which jobs are queued, and the names are what --only accepts.
constexpr Group Groups[] = {
    {.name = "packaged", .plan = PackagedJobs},   {.name = "catalogue", .plan = CatalogueJobs},
    {.name = "interface", .plan = InterfaceJobs}, {.name = "icons", .plan = IconJobs},
    {.name = "textures", .plan = TextureJobs},    {.name = "sounds", .plan = SoundJobs},
    {.name = "models", .plan = ModelJobs},        {.name = "portraits", .plan = PortraitJobs},
};

struct Options {
    std::string data;
    std::string out;
    std::string only;
};

int Usage() {
    fmt::print(stderr, "usage: karvu-assets --data FOLDER --out FOLDER [--only GROUP]\ngroups:");
    for (const Group& group : Groups) fmt::print(stderr, " {}", group.name);
    fmt::print(stderr, "\n");
    return 2;
}

// Plans first and runs afterwards, so an exception while planning means that no job has started.
// Returns 0 when all jobs succeed and 1 when at least one fails.
int Generate(const Options& options) {
    const Workshop workshop(options.data, options.out);
    Jobs jobs;
    for (const Group& group : Groups) {
        if (!options.only.empty() && options.only != group.name) continue;
        for (Job& job : group.plan(workshop)) jobs.push_back(std::move(job));
    }
    // An unknown name after --only matches no group and ends here, where the usage text lists the
    // valid ones.
    if (jobs.empty()) return Usage();

    const std::vector<std::string> failures = RunJobs(jobs, workshop);
    for (const std::string& failure : failures) fmt::print(stderr, "karvu-assets: {}\n", failure);
    return failures.empty() ? 0 : 1;
}

// Takes flags and values in pairs; a repeated flag overrides the earlier one. An odd argument is
// left over after the loop and leads to the usage text, as does an empty --data or --out. An empty
// --only selects every group.
int Run(std::span<char*> arguments) {
    Options options;
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view flag = arguments[0];
        if (flag == "--data") {
            options.data = arguments[1];
        } else if (flag == "--out") {
            options.out = arguments[1];
        } else if (flag == "--only") {
            options.only = arguments[1];
        } else {
            return Usage();
        }
    }
    if (!arguments.empty() || options.data.empty() || options.out.empty()) return Usage();
    return Generate(options);
}

}  // namespace
}  // namespace kvr::assets

int main(int argc, char** argv) {
    try {
        // Skips the program's name, so that the pairs start at the first flag.
        return kvr::assets::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        // Catches what is thrown outside the failures that RunJobs returns, and exits with the
        // same code as those. Wrong usage gives 2 instead.
        fmt::print(stderr, "karvu-assets: {}\n", error.what());
        return 1;
    }
}
