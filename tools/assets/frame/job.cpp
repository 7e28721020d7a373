/*
 * Runs jobs on a pool of threads that draw their numbers from one shared counter, and collects the
 * messages of those that threw.
 */
#include "tools/assets/frame/job.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace kvr::assets {

Job PngJob(std::string resource, std::function<Bitmap()> draw) {
    return {resource, [=](const Workshop& out) { out.WritePng(resource + ".png", draw()); }};
}

std::vector<std::string> RunJobs(const Jobs& jobs, const Workshop& workshop) {
    // One slot per job lets threads write without a lock and keeps messages in job order.
    std::vector<std::string> failures(jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            // An exception that left a thread would end the whole program.
            try {
                jobs[i].run(workshop);
            } catch (const std::exception& error) {
                failures[i] = jobs[i].name + ": " + error.what();
            }
        }
    };

    // The hardware count may be reported as 0.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(cores, jobs.size())) workers.emplace_back(work);
    // Destroying the threads joins them, so this must come before failures is read.
    workers.clear();

    std::erase(failures, "");
    return failures;
}

}  // namespace kvr::assets
