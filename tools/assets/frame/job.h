// A piece of the generator's work, and the pool that runs many of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assets/frame/workshop.h"

namespace kvr::assets {

// Jobs run in any order on any thread, so they share nothing that they change.
struct Job {
    std::string name;
    std::function<void(const Workshop&)> run;
};

using Jobs = std::vector<Job>;

// The job that writes what `draw` returns as the texture of that resource path.
Job PngJob(std::string resource, std::function<Bitmap()> draw);

// Runs every job, whatever becomes of the others. Returns a message for each one that threw.
std::vector<std::string> RunJobs(const Jobs& jobs, const Workshop& workshop);

}  // namespace kvr::assets
